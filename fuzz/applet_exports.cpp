// Drives one applet (VELK_FUZZ_APPLET) through its exports with a sequence
// of calls decoded from the input, on one instance on the simulated board:
// typed sets and gets of the applet's own SDK ids (now and then any id) on
// ports -1 to 2 with every value type, direct CQ and register access, the
// GenICam XML, events, Info, configuration save and load, handed-out
// strings, and injected failures of the simulated board so that rollback
// paths run. Every answer but Info's (mostly a value) must be 0 or a code of
// the error table; afterwards the instance must close and a new one open. The
// harness keeps every promise a host makes (exports_values.h), so that what
// it finds is the applet's.
//
// An input reproduces alone: it starts in an empty directory of the
// harness's own (the files its texts name land there, and none that an
// earlier input left is found), with the ids of the instance it opens.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "../tests/framework/private_directory.h"
#include "applet_host.h"
#include "exports_values.h"
#include "velk_sim.h"

namespace {

using velk::fuzz::Reader;
using velk::fuzz::SetValue;
using velk::host::AppletApi;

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

// The ids of the applet's parameter list, which the switches an instance is
// opened with change (direct CQ access adds the design's parameters): read
// once for each setting of the switches, from the first instance opened with
// it, so that an input picks the same ids whatever ran before it.
std::vector<std::int32_t> gIds[4];
bool gIdsRead[4] = {};

const std::vector<std::int32_t>& registryIds(FgHandleCell* cell, unsigned switches) {
    std::vector<std::int32_t>& ids = gIds[switches];
    if (!gIdsRead[switches]) {
        const std::int32_t count = api().Fg_getNrOfParameter(cell);
        for (std::int32_t i = 0; i < count; ++i) ids.push_back(api().Fg_getParameterId(cell, i));
        gIdsRead[switches] = true;
    }
    return ids;
}

std::int32_t pickId(Reader& in, FgHandleCell* cell, unsigned switches) {
    const auto& ids = registryIds(cell, switches);
    switch (in.below(8)) {
        case 0: return in.raw<std::int32_t>();                          // any id
        case 1: return 2000000 + static_cast<std::int32_t>(in.below(64)) * 7;  // direct CQ access
        case 2: return 1000000 + static_cast<std::int32_t>(in.below(64));      // direct register access
        default: return ids.empty() ? 0 : ids[in.raw<std::uint16_t>() % ids.size()];
    }
}

std::uint32_t pickPort(Reader& in) {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(in.below(4)) - 1);  // -1 to 2
}

constexpr std::int32_t kInjectedCodes[] = {ErrInvalidHandle, ErrUnavailable, ErrBadArgument, ErrOutOfRange,
                                           ErrFailure, ErrFileIo, ErrNotSupported};
constexpr const char* kInjectable[] = {"Fg_setParameterWithType", "Fg_getParameterWithType", "Hw_WriteRegister",
                                       "Hw_ReadRegister", "Fg_saveConfig", "Fg_getParameterInfo"};

void oneCall(Reader& in, FgHandleCell* cell, unsigned switches, const std::string& file) {
    AppletApi& a = api();
    switch (in.below(12)) {
        case 0:
        case 1:
        case 2: {  // set
            const std::int32_t id = pickId(in, cell, switches);
            const std::uint32_t port = pickPort(in);
            const std::int32_t type = velk::fuzz::kValueTypes[in.below(std::size(velk::fuzz::kValueTypes))];
            SetValue v;
            const void* value = v.make(in, type);
            expectCode(a.Fg_setParameterWithType(cell, id, value, port, type), "Fg_setParameterWithType");
            break;
        }
        case 3:
        case 4: {  // get
            const std::int32_t id = pickId(in, cell, switches);
            const std::uint32_t port = pickPort(in);
            const std::int32_t type = velk::fuzz::kValueTypes[in.below(std::size(velk::fuzz::kValueTypes))];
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
            std::memset(buffer.data(), 0, SetValue::kRoom);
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
                                                                          v.make(in, FG_VALUE_TYPE_CHAR_PTR)));
            break;
        }
        case 7: {  // Info
            alignas(8) unsigned char out1[64] = {};
            alignas(8) unsigned char out2[64] = {};
            // The codes every applet answers, or any small number. 4352 reads out1 as a
            // constant's name: a text, terminated within out1.
            constexpr std::int32_t kCodes[] = {1041, 1042, 1043, 1044, 2176, 2304, 4096, 4112,
                                               4128, 4144, 4160, 4176, 4192, 4208, 4352, 4608};
            const std::int32_t code = in.below(2) != 0 ? kCodes[in.below(std::size(kCodes))]
                                                       : static_cast<std::int32_t>(in.below(24)) - 2;
            if (code == 4352) {
                for (std::size_t i = 0, n = in.below(sizeof out1); i < n; ++i) {
                    out1[i] = static_cast<unsigned char>('A' + in.below(26));
                }
            }
            // Most codes answer a value (a constant, a count, a port's number), not a code.
            a.Info(code, in.below(4), in.below(4), out1, out2);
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

// Each input runs in the harness's own directory, made at start, emptied
// before each input and removed at a normal exit; between inputs the working
// directory is the one the harness was started in, where libFuzzer reads and
// writes its corpus.
std::filesystem::path gHome;
std::filesystem::path gScratch;

void removeScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(gScratch, ignored);
}

void makeScratch() {
    gHome = std::filesystem::current_path();
    gScratch = velk::test::makePrivateDirectory(VELK_FUZZ_APPLET "_exports_fuzz.");
    std::atexit(removeScratch);
}

void enterEmptyScratch() {
    std::filesystem::current_path(gScratch);
    for (const auto& entry : std::filesystem::directory_iterator(gScratch)) std::filesystem::remove_all(entry.path());
}

// An input that fails is written while the working directory is the
// harness's own: unless the command line says where, it goes to the
// directory the harness was started in, as libFuzzer's default would.
void defaultArtifactsHome(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i) {
        const std::string arg = (*argv)[i];
        if (arg.rfind("-artifact_prefix=", 0) == 0 || arg.rfind("-exact_artifact_path=", 0) == 0) return;
    }
    static std::string prefix = "-artifact_prefix=" + (gHome / "").string();
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    args.push_back(prefix.data());
    args.push_back(nullptr);
    *argc += 1;
    *argv = args.data();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    api();
    makeScratch();
    defaultArtifactsHome(argc, argv);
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
    static const std::string file = (gScratch / VELK_FUZZ_APPLET ".wqf").string();
    AppletApi& a = api();
    velk_sim_reset();
    enterEmptyScratch();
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
    const unsigned switches = (how >> 1) & 3u;
    for (int calls = 0; calls < 64 && !in.empty(); ++calls) oneCall(in, &cell, switches, file);

    // Whatever happened, the instance closes and a fresh one opens; a file
    // the instance saved loads into it.
    velk_sim_clear_failures();
    const bool saved = a.Fg_saveConfig(&cell, file.c_str()) == 0;
    if (a.Fg_FreeGrabber(&cell) != 0) {
        std::fprintf(stderr, "Fg_FreeGrabber failed\n");
        std::abort();
    }
    FgHandleCell fresh = a.Std_entry(&gBoard, &code, 0);
    if (fresh == nullptr) {
        std::fprintf(stderr, "Std_entry after the sequence failed with %d\n", code);
        std::abort();
    }
    if (saved && a.Fg_loadConfig(&fresh, file.c_str()) != 0) {
        std::fprintf(stderr, "a file the applet saved does not load into a fresh instance\n");
        std::abort();
    }
    a.Fg_FreeGrabber(&fresh);
    std::filesystem::current_path(gHome);
    return 0;
}
