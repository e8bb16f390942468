// Drives one applet (VELK_FUZZ_APPLET) through its exports with a sequence
// of calls decoded from the input, on one instance on the simulated board:
// typed sets and gets of the applet's own SDK ids (now and then any id) on
// ports -1 to 2 with every value type, direct CQ and register access, the
// GenICam XML, events, Info, configuration save and load, handed-out
// strings, and injected failures of the simulated board so that rollback
// paths run. Every answer must be 0 or a code of the error table; afterwards
// the instance must close and a new one open. Text values are always valid
// strings: a host that passes anything else where a text is due is outside
// the contract.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "applet_host.h"
#include "fuzz_input.h"
#include "velk_sim.h"

namespace {

using velk::host::AppletApi;

// The input read front to back; zeros once it is used up.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint32_t below(std::uint32_t n) { return n == 0 ? 0 : byte() % n; }
    template <class T>
    T raw() {
        T value{};
        unsigned char bytes[sizeof(T)] = {};
        for (unsigned char& b : bytes) b = byte();
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

AppletApi& api() {
    static AppletApi* loaded = [] {
        auto* a = new AppletApi;
        const std::string path = std::string(VELK_LIB_DIR) + "/" + VELK_FUZZ_APPLET + velk::host::kLibrarySuffix;
        if (!a->load(path)) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), a->error.c_str());
            std::abort();
        }
        return a;
    }();
    return *loaded;
}

int gBoard = 0;

void expectCode(std::int64_t rc, const char* call) {
    if (rc == 0 || velk::host::errorName(static_cast<int>(rc)) != nullptr) return;
    std::fprintf(stderr, "%s answered %lld, not a code of the error table\n", call, static_cast<long long>(rc));
    std::abort();
}

// The applet's own SDK ids, read from its registry once.
const std::vector<std::int32_t>& registryIds(FgHandleCell* cell) {
    static const std::vector<std::int32_t> ids = [cell] {
        std::vector<std::int32_t> out;
        const std::int32_t count = api().Fg_getNrOfParameter(cell);
        for (std::int32_t i = 0; i < count; ++i) out.push_back(api().Fg_getParameterId(cell, i));
        return out;
    }();
    return ids;
}

std::int32_t pickId(Reader& in, FgHandleCell* cell) {
    const auto& ids = registryIds(cell);
    switch (in.below(8)) {
        case 0: return in.raw<std::int32_t>();                          // any id
        case 1: return 2000000 + static_cast<std::int32_t>(in.below(64)) * 7;  // direct CQ access
        case 2: return 1000000 + static_cast<std::int32_t>(in.below(64));      // direct register access
        default: return ids.empty() ? 0 : ids[in.raw<std::uint16_t>() % ids.size()];
    }
}

// Values worth trying: the edges of each width and of doubles, small
// numbers, and whatever the input says.
template <class T>
T pickNumber(Reader& in) {
    using L = std::numeric_limits<T>;
    switch (in.below(12)) {
        case 0: return T(0);
        case 1: return T(1);
        case 2: return static_cast<T>(-1);
        case 3: return L::max();
        case 4: return L::lowest();
        case 5: return L::min();  // the smallest normal double
        case 6:
            if constexpr (L::has_quiet_NaN) return L::quiet_NaN();
            return T(2);
        case 7:
            if constexpr (L::has_infinity) return in.below(2) != 0 ? L::infinity() : -L::infinity();
            return T(3);
        case 8:
            if constexpr (L::has_denorm == std::denorm_present) return L::denorm_min();
            return static_cast<T>(L::max() - 1);
        default: return in.raw<T>();
    }
}

constexpr std::int32_t kTypes[] = {FG_VALUE_TYPE_INT32,    FG_VALUE_TYPE_UINT32,         FG_VALUE_TYPE_INT64,
                                   FG_VALUE_TYPE_UINT64,   FG_VALUE_TYPE_DOUBLE,         FG_VALUE_TYPE_CHAR_PTR,
                                   FG_VALUE_TYPE_FIELD_BLOCK, FG_VALUE_TYPE_FIELD_ENTRY, FG_VALUE_TYPE_STRING_HANDOUT};

std::uint32_t pickPort(Reader& in) {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(in.below(4)) - 1);  // -1 to 2
}

// A value of `type` for a set, kept alive in `storage`.
struct SetValue {
    std::int64_t number = 0;
    double real = 0;
    std::string text;
    std::vector<std::uint64_t> elements;
    FieldAccessBlock block{};
    FieldAccessEntry entry{};
};

const void* makeSetValue(Reader& in, std::int32_t type, SetValue& v) {
    switch (type) {
        case FG_VALUE_TYPE_INT32: v.number = pickNumber<std::int32_t>(in); return &v.number;
        case FG_VALUE_TYPE_UINT32: v.number = pickNumber<std::uint32_t>(in); return &v.number;
        case FG_VALUE_TYPE_INT64: v.number = pickNumber<std::int64_t>(in); return &v.number;
        case FG_VALUE_TYPE_UINT64: v.number = static_cast<std::int64_t>(pickNumber<std::uint64_t>(in)); return &v.number;
        case FG_VALUE_TYPE_DOUBLE: v.real = pickNumber<double>(in); return &v.real;
        case FG_VALUE_TYPE_FIELD_BLOCK: {
            v.elements.resize(in.below(40));
            for (auto& e : v.elements) e = pickNumber<std::uint64_t>(in);
            v.block.valueType = static_cast<std::int32_t>(1 + in.below(5));
            v.block.firstIndex = in.below(4) == 0 ? in.raw<std::uint32_t>() : in.below(64);
            // Never more elements than the host hands over: the count is the host's promise.
            const std::size_t width = v.block.valueType <= 2 ? 4 : 8;
            v.block.count = static_cast<std::uint32_t>(v.elements.size() * 8 / width);
            v.block.values = v.elements.empty() ? nullptr : v.elements.data();
            return &v.block;
        }
        case FG_VALUE_TYPE_FIELD_ENTRY:
            v.entry.index = in.below(4) == 0 ? in.raw<std::uint32_t>() : in.below(64);
            v.entry.value = pickNumber<std::uint32_t>(in);
            return &v.entry;
        default: {  // a text, valid whatever its length
            const std::size_t length = in.below(4) == 0 ? in.below(255) * 4 : in.below(24);
            for (std::size_t i = 0; i < length; ++i) v.text.push_back(static_cast<char>(1 + in.below(126)));
            return v.text.c_str();
        }
    }
}

constexpr std::int32_t kInjectedCodes[] = {ErrInvalidHandle, ErrUnavailable, ErrBadArgument, ErrOutOfRange,
                                           ErrFailure, ErrFileIo, ErrNotSupported};
constexpr const char* kInjectable[] = {"Fg_setParameterWithType", "Fg_getParameterWithType", "Hw_WriteRegister",
                                       "Hw_ReadRegister", "Fg_saveConfig", "Fg_getParameterInfo"};

void oneCall(Reader& in, FgHandleCell* cell, const std::string& file) {
    AppletApi& a = api();
    switch (in.below(12)) {
        case 0:
        case 1:
        case 2: {  // set
            const std::int32_t id = pickId(in, cell);
            const std::uint32_t port = pickPort(in);
            const std::int32_t type = kTypes[in.below(std::size(kTypes))];
            SetValue v;
            const void* value = makeSetValue(in, type, v);
            expectCode(a.Fg_setParameterWithType(cell, id, value, port, type), "Fg_setParameterWithType");
            break;
        }
        case 3:
        case 4: {  // get
            const std::int32_t id = pickId(in, cell);
            const std::uint32_t port = pickPort(in);
            const std::int32_t type = kTypes[in.below(std::size(kTypes))];
            // Room for any text the applet holds; an array access reads into the block's own elements.
            // A text getter writes its text whatever value type it is given (the export does not
            // carry the buffer's size), so the block and the entry records stand at the start of
            // room as large as the text buffer's too.
            static std::vector<char> buffer(1 << 16);
            static std::vector<std::uint64_t> recordRoom((1 << 16) / sizeof(std::uint64_t));
            std::vector<std::uint64_t> elements(in.below(40));
            auto* block = new (recordRoom.data())
                FieldAccessBlock{static_cast<std::int32_t>(1 + in.below(5)), in.below(64), 0, 0,
                                 elements.empty() ? nullptr : elements.data()};
            block->count = static_cast<std::uint32_t>(elements.size() * 8 / (block->valueType <= 2 ? 4 : 8));
            const std::uint32_t entryIndex = in.below(64);
            void* value = buffer.data();
            if (type == FG_VALUE_TYPE_FIELD_BLOCK) value = block;
            if (type == FG_VALUE_TYPE_FIELD_ENTRY) value = new (recordRoom.data()) FieldAccessEntry{0, entryIndex};
            std::memset(buffer.data(), 0, 16);
            const std::int32_t rc = a.Fg_getParameterWithType(cell, id, value, port, type);
            expectCode(rc, "Fg_getParameterWithType");
            if (rc == 0 && type == FG_VALUE_TYPE_STRING_HANDOUT) {
                char* handed = nullptr;
                std::memcpy(&handed, buffer.data(), sizeof handed);
                expectCode(a.Fg_freeParameterStringWithType(cell, id, handed, port, type),
                           "Fg_freeParameterStringWithType");
            }
            break;
        }
        case 5: {  // the GenICam XML: its size, then the text
            const std::int32_t port = static_cast<std::int32_t>(pickPort(in));
            std::uint64_t size = 0;
            std::int32_t rc = a.Fg_getParameterInfoXML(cell, port, nullptr, &size);
            expectCode(rc, "Fg_getParameterInfoXML");
            if (rc == 0 && size < (std::uint64_t{1} << 24)) {
                std::vector<char> xml(static_cast<std::size_t>(size) + in.below(2));
                std::uint64_t given = xml.size();
                expectCode(a.Fg_getParameterInfoXML(cell, port, xml.data(), &given), "Fg_getParameterInfoXML");
            }
            break;
        }
        case 6: {  // events
            const std::uint64_t mask = in.below(2) != 0 ? std::uint64_t{1} << in.below(64) : in.raw<std::uint64_t>();
            const char* name = a.Fg_getEventName(cell, mask);
            const std::string known = name != nullptr ? name : "";
            SetValue v;
            a.Fg_getEventMask(cell, in.below(2) != 0 ? known.c_str() : static_cast<const char*>(
                                                                          makeSetValue(in, FG_VALUE_TYPE_CHAR_PTR, v)));
            break;
        }
        case 7: {  // Info
            alignas(8) unsigned char out1[64] = {};
            alignas(8) unsigned char out2[64] = {};
            expectCode(a.Info(static_cast<std::int32_t>(in.below(24)) - 2, in.below(4), in.below(4), out1, out2),
                       "Info");
            break;
        }
        case 8:
            expectCode(a.Fg_saveConfig(cell, file.c_str()), "Fg_saveConfig");
            break;
        case 9:
            expectCode(a.Fg_loadConfig(cell, file.c_str()), "Fg_loadConfig");
            break;
        case 10:
            velk_sim_inject_failure(kInjectable[in.below(std::size(kInjectable))], 0, in.below(4),
                                    static_cast<std::int32_t>(in.below(4)) - 1,
                                    kInjectedCodes[in.below(std::size(kInjectedCodes))]);
            break;
        default: {  // the registry by position and name
            const std::int32_t index = static_cast<std::int32_t>(in.raw<std::uint16_t>() % 2048) - 8;
            const char* name = a.Fg_getParameterName(cell, index);
            a.Fg_getParameterIdByName(cell, name != nullptr ? std::string(name).c_str() : "");
            a.Fg_getParameterInfo(cell, static_cast<std::int32_t>(pickPort(in)));
            break;
        }
    }
}

// Direct CQ access (which puts every CQ parameter into the instance's tree,
// the slowest part of an open) and direct register access are switched on
// for the instance an input opens when it asks for them.
void setSwitch(const char* name, bool on) {
#if defined(_WIN32)
    _putenv_s(name, on ? "1" : "");
#else
    if (on) {
        setenv(name, "1", 1);
    } else {
        unsetenv(name);
    }
#endif
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    api();
    // The applet loads the frame-grabber library at each open and unloads it
    // at each close; held here, its coverage counters stay mapped for libFuzzer.
    std::string error;
    if (velk::host::openLibrary(std::string(VELK_LIB_DIR) + "/pentaro" + velk::host::kLibrarySuffix, error) ==
        nullptr) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const velk::fuzz::InputFile file(VELK_FUZZ_APPLET "_exports_fuzz.wqf");
    AppletApi& a = api();
    velk_sim_reset();
    Reader in(data, size);
    const std::uint8_t how = in.byte();  // bit 0: no defaults; bits 1, 2: direct CQ and register access
    setSwitch("VELK_ENABLE_DCQA", (how & 2) != 0);
    setSwitch("VELK_ENABLE_DRA", (how & 4) != 0);
    std::int32_t code = 0;
    FgHandleCell cell = a.Std_entry(&gBoard, &code, how & 1);
    if (cell == nullptr) {
        std::fprintf(stderr, "Std_entry failed with %d\n", code);
        std::abort();
    }
    for (int calls = 0; calls < 64 && !in.empty(); ++calls) oneCall(in, &cell, file.path());

    // Whatever happened, the instance closes and a fresh one opens; a file
    // the instance saved loads into it.
    velk_sim_clear_failures();
    const bool saved = a.Fg_saveConfig(&cell, file.path().c_str()) == 0;
    if (a.Fg_FreeGrabber(&cell) != 0) {
        std::fprintf(stderr, "Fg_FreeGrabber failed\n");
        std::abort();
    }
    FgHandleCell fresh = a.Std_entry(&gBoard, &code, 0);
    if (fresh == nullptr) {
        std::fprintf(stderr, "Std_entry after the sequence failed with %d\n", code);
        std::abort();
    }
    if (saved && a.Fg_loadConfig(&fresh, file.path().c_str()) != 0) {
        std::fprintf(stderr, "a file the applet saved does not load into a fresh instance\n");
        std::abort();
    }
    a.Fg_FreeGrabber(&fresh);
    return 0;
}
