// The hardware-applet runtime's side of the simulated board: loading images
// into designs and answering questions about them.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "backend.h"
#include "board.h"

namespace velk::sim {

namespace {

constexpr size_t kMaxFileBytes = size_t{64} << 20;

// Counts a load and says whether an injected failure refuses it.
bool admitLoad(const char* function) {
    Board& b = board();
    std::lock_guard lock(b.mutex);
    b.countCall(function);
    if (!b.injectedFailure(function, 0)) return true;
    b.lastHapError = "injected failure";
    return false;
}

HapHandle* keepDesign(std::shared_ptr<const Design> design, std::string error) {
    Board& b = board();
    std::lock_guard lock(b.mutex);
    b.lastHapError = std::move(error);
    if (!design) return nullptr;
    b.haps.push_back(std::make_unique<HapObject>(HapObject{std::move(design)}));
    return b.haps.back().get();
}

// A design is parsed once per process: an applet loads the same embedded
// image on every open, and the design is immutable once parsed. Found by its
// text, not by where the text lies; a few images are kept, the most recently
// loaded first, and a refused image is parsed again each time.
std::shared_ptr<const Design> parsedDesign(std::string_view text, std::string& error) {
    struct Parsed {
        std::string text;
        std::shared_ptr<const Design> design;
    };
    constexpr size_t kKept = 16;
    static std::mutex mutex;
    static std::vector<Parsed> kept;
    {
        std::lock_guard lock(mutex);
        for (size_t i = 0; i < kept.size(); ++i) {
            if (kept[i].text != text) continue;
            std::rotate(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(i),
                        kept.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            return kept.front().design;
        }
    }
    auto design = parseHapImage(text, &error);
    if (design) {
        std::lock_guard lock(mutex);
        if (kept.size() == kKept) kept.pop_back();
        kept.insert(kept.begin(), Parsed{std::string(text), design});
    }
    return design;
}

HapHandle* loadText(std::string_view text) {
    std::string error;
    auto design = parsedDesign(text, error);
    return keepDesign(std::move(design), std::move(error));
}

HapHandle* loadFromMemory(const void* image, uint64_t size, int32_t) {
    if (!admitLoad("Hap_LoadFromMemory")) return nullptr;
    if (image == nullptr) return keepDesign(nullptr, "no image");
    return loadText(std::string_view(static_cast<const char*>(image), size));
}

// Where a bare file name is looked for: each directory of VELK_HAP_PATH
// (separated like PATH: ':', on Windows ';'), then the current directory. A
// name with a directory is taken as it is.
std::vector<std::string> candidatePaths(const std::string& name) {
#if defined(_WIN32)
    constexpr char kListSeparator = ';';
    if (name.find_first_of("/\\") != std::string::npos) return {name};
#else
    constexpr char kListSeparator = ':';
    if (name.find('/') != std::string::npos) return {name};
#endif
    std::vector<std::string> paths;
    if (const char* searchPath = std::getenv("VELK_HAP_PATH")) {
        std::string_view rest = searchPath;
        while (!rest.empty()) {
            const size_t colon = std::min(rest.find(kListSeparator), rest.size());
            if (colon > 0) paths.push_back(std::string(rest.substr(0, colon)) + "/" + name);
            rest.remove_prefix(std::min(colon + 1, rest.size()));
        }
    }
    paths.push_back(name);
    return paths;
}

std::optional<std::string> readFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return std::nullopt;
    std::string content;
    char buffer[65536];
    size_t n = 0;
    while (content.size() <= kMaxFileBytes && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        content.append(buffer, n);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return content;
}

HapHandle* loadFromFile(const char* fileName, int32_t magic, int32_t) {
    if (!admitLoad("Hap_LoadFromFile")) return nullptr;
    if (magic != HAP_FILE_LOAD_MAGIC) return keepDesign(nullptr, "wrong magic");
    if (fileName == nullptr || *fileName == '\0') return keepDesign(nullptr, "no file name");
    for (const std::string& path : candidatePaths(fileName)) {
        if (auto content = readFile(path)) return loadText(*content);
    }
    return keepDesign(nullptr, std::string("not found: ") + fileName);
}

// Counts the call and runs query on the design behind hap, if any.
template <class R, class Query>
R onDesign(const char* function, HapHandle* hap, R fallback, Query query) {
    Board& b = board();
    std::lock_guard lock(b.mutex);
    b.countCall(function);
    HapObject* object = b.findHap(hap);
    return object != nullptr ? query(*object->design) : fallback;
}

void release(HapHandle* hap) {
    Board& b = board();
    std::lock_guard lock(b.mutex);
    b.countCall("Hap_Release");
    std::erase_if(b.haps, [&](const auto& h) { return h.get() == hap; });
}

const HapEventRecord* getEvent(HapHandle* hap, uint32_t index) {
    return onDesign("Hap_GetEvent", hap, static_cast<const HapEventRecord*>(nullptr),
                    [&](const Design& d) { return d.event(index); });
}

int32_t getRegisterCount(HapHandle* hap) {
    return onDesign("Hap_GetRegisterCount", hap, 0,
                    [](const Design& d) { return static_cast<int32_t>(d.registers().size()); });
}

const char* getRegisterName(HapHandle* hap, int32_t number) {
    return onDesign("Hap_GetRegisterName", hap, static_cast<const char*>(nullptr), [&](const Design& d) {
        const auto& registers = d.registers();
        return number >= 1 && static_cast<size_t>(number) <= registers.size() ? registers[number - 1].name.c_str()
                                                                                 : nullptr;
    });
}

int32_t getRegisterIndex(HapHandle* hap, const char* name) {
    return onDesign("Hap_GetRegisterIndex", hap, -1, [&](const Design& d) {
        auto position = name != nullptr ? d.registerByName(name) : std::nullopt;
        return position ? static_cast<int32_t>(d.registers()[*position].index) : -1;
    });
}

// The register with that index attribute; null when there is none.
const RegisterDef* registerAt(const Design& d, int32_t index) {
    auto position = index >= 0 ? d.registerByIndex(static_cast<uint32_t>(index)) : std::nullopt;
    return position ? &d.registers()[*position] : nullptr;
}

int32_t getRegisterWidth(HapHandle* hap, int32_t index) {
    return onDesign("Hap_GetRegisterWidth", hap, 0, [&](const Design& d) {
        const RegisterDef* r = registerAt(d, index);
        return r != nullptr ? static_cast<int32_t>(r->width) : 0;
    });
}

int32_t isRegisterWritable(HapHandle* hap, int32_t index) {
    return onDesign("Hap_IsRegisterWritable", hap, 0, [&](const Design& d) {
        const RegisterDef* r = registerAt(d, index);
        return r != nullptr && r->writable ? 1 : 0;
    });
}

constexpr VelkSimDelmora kDelmora = {
    loadFromMemory,   loadFromFile,     release,          getEvent,           getRegisterCount,
    getRegisterName,  getRegisterIndex, getRegisterWidth, isRegisterWritable,
};

}  // namespace

}  // namespace velk::sim

extern "C" const VelkSimDelmora* velk_sim_delmora_backend(void) {
    return &velk::sim::kDelmora;
}
