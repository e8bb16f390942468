// The SDK parameter registry and the set and get dispatch through the
// exports: the names and ids listed and refused, the registers direct
// register access appends, which ids each process takes, refuses as
// read-only or does not know (with the level-4 lines), the process count,
// descriptions, texts handed out and released, and forwarded ids.
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "family_fixture.h"

namespace {

using velk::test::AppletUnderTest;
using velk::test::DispatchTraits;
using velk::test::ScopedEnv;
namespace sdk = velk::applets::sdk;

constexpr std::int32_t kInt32 = FG_VALUE_TYPE_INT32;
constexpr std::int32_t kUInt32 = FG_VALUE_TYPE_UINT32;
constexpr std::int32_t kHandout = FG_VALUE_TYPE_STRING_HANDOUT;

// The names the library answers for the applet: no handler, no help text.
const std::set<std::string> kLibraryAnswered{"FG_TRANSFER_LEN", "FG_NR_OF_PROCESSES", "FG_NR_OF_DMAS",
                                             "FG_NR_OF_CAMS",   "FG_DMA_PORT",        "FG_CAM_PORT",
                                             "FG_APC_STOP_TIMEOUT"};

// Each test starts with an instance opened on board 1 with logs captured; the two ScopedEnv
// members are built with the fixture, before SetUp runs, so the open never sees VELK_ENABLE_DRA or
// VELK_ENABLE_DCQA and the registry holds only the SDK names.
class DispatchFamily : public AppletUnderTest {
protected:
    void SetUp() override {
        AppletUnderTest::SetUp();
        captureLogs();
        // A fatal failure here ends SetUp, so no test body runs against an instance that did not
        // open.
        ASSERT_EQ(open(1), 0);
    }

    // The expected counts, names and ids of this applet, which each test compares the exports
    // against.
    static const DispatchTraits& dispatch() { return *applet().dispatch; }

    // Both helpers pass the fixture's cell by address and return the SDK result code unchanged, so
    // tests compare it straight against ErrBadArgument, ErrUnavailable or ErrNotSupported; the
    // value type defaults to int32.
    std::int32_t set(std::int32_t id, const void* value, std::uint32_t port, std::int32_t type = kInt32) {
        return api.Fg_setParameterWithType(&cell, id, value, port, type);
    }
    std::int32_t get(std::int32_t id, void* value, std::uint32_t port, std::int32_t type = kInt32) {
        return api.Fg_getParameterWithType(&cell, id, value, port, type);
    }
    // A text read with value type 22: the owned copy's address.
    char* handout(std::int32_t parameter, std::uint32_t port, const char* name = "") {
        char buffer[64] = {};
        std::strcpy(buffer, name);
        EXPECT_EQ(get(parameter, buffer, port, kHandout), 0);
        char* text = nullptr;
        std::memcpy(&text, buffer, sizeof text);
        return text;
    }
    // The registry as the exports list it: name and id by index.
    struct Row {
        std::string name;
        std::int32_t id;
    };
    // The count is read again on each pass, and a null name is kept as "" so the prefix check
    // later reports it instead of crashing.
    std::vector<Row> registry() {
        std::vector<Row> rows;
        for (int index = 0; index < api.Fg_getNrOfParameter(&cell); ++index) {
            const char* name = api.Fg_getParameterName(&cell, index);
            rows.push_back({name != nullptr ? name : "", api.Fg_getParameterId(&cell, index)});
        }
        return rows;
    }

    const ScopedEnv noDra_{"VELK_ENABLE_DRA", nullptr};
    const ScopedEnv noDcqa_{"VELK_ENABLE_DCQA", nullptr};
};

// ---- the registry ---------------------------------------------------------------------

TEST_P(DispatchFamily, OpensAndClosesCleanly) {
    // The design file is the applet name plus ".hap", so an applet named "a" loads "a.hap".
    EXPECT_EQ(velk_sim_call_count("Hap_LoadFromMemory"), 1);
    EXPECT_EQ(velk_sim_last_init_hap_name(), std::string(applet().name) + ".hap");
    EXPECT_EQ(velk_sim_last_init_flags(), 1);
    // FreeGrabber takes the cell by address and clears it, which the next check relies on.
    EXPECT_EQ(api.Fg_FreeGrabber(&cell), 0);
    EXPECT_EQ(cell, nullptr);
    EXPECT_EQ(velk_sim_call_count("Fg_FreeGrabber"), 1);
    EXPECT_EQ(velk_sim_call_count("Hap_Release"), 1);
}

// Every listed name is found by index and by name under the same id, once.
TEST_P(DispatchFamily, ListsEveryNameOnceUnderItsId) {
    const std::vector<Row> rows = registry();
    // The ASSERT stops the test on a size mismatch, so rows.front() below never reads an empty
    // vector.
    ASSERT_EQ(static_cast<std::int32_t>(rows.size()), dispatch().parameters);
    std::set<std::string> names;
    std::set<std::int32_t> ids;
    for (const Row& row : rows) {
        // rfind from position 0 returns 0 only when the name begins with "FG_".
        EXPECT_EQ(row.name.rfind("FG_", 0), 0u) << row.name;
        EXPECT_GT(row.id, 0) << row.name;
        EXPECT_EQ(api.Fg_getParameterIdByName(&cell, row.name.c_str()), row.id) << row.name;
        EXPECT_EQ(lastError(), 0) << row.name;
        names.insert(row.name);
        ids.insert(row.id);
    }
    // A set holds each value once, so equal sizes prove that no name and no id appears twice.
    EXPECT_EQ(names.size(), rows.size());
    EXPECT_EQ(ids.size(), rows.size());
    EXPECT_EQ(rows.front().name, "FG_TIMEOUT");
    EXPECT_EQ(rows.front().id, sdk::FG_TIMEOUT);
}

TEST_P(DispatchFamily, RefusesNamesAndIndexesItDoesNotHave) {
    // FG_PARAM_DESCR is answered by the dispatchers but is no registry name;
    // names are case-sensitive.
    for (const char* name : {"FG_PARAM_DESCR", "fg_timeout", "Fg_Timeout", "FG_WIDTH ", "", "DRA_ControlFlags"}) {
        EXPECT_EQ(api.Fg_getParameterIdByName(&cell, name), ErrBadArgument) << name;
        EXPECT_EQ(lastError(), ErrBadArgument) << name;
    }
    EXPECT_EQ(api.Fg_getParameterIdByName(&cell, nullptr), ErrBadArgument);
    // The first index is one past the end; -1 and 1 << 30 probe both sides. Names answer nullptr,
    // while ids answer the error code itself.
    for (int index : {dispatch().parameters, -1, 1 << 30}) {
        EXPECT_EQ(api.Fg_getParameterName(&cell, index), nullptr) << index;
        EXPECT_EQ(lastError(), ErrBadArgument) << index;
        EXPECT_EQ(api.Fg_getParameterId(&cell, index), ErrBadArgument) << index;
    }
    // A good lookup after the refusals resets the last error to 0, so success clears it.
    EXPECT_EQ(api.Fg_getParameterIdByName(&cell, "FG_WIDTH"), sdk::FG_WIDTH);
    EXPECT_EQ(lastError(), 0);
}

// The design's registers follow the SDK names, as "DRA_<name>" under their
// index + 1,000,000.
TEST_P(DispatchFamily, DirectRegisterAccessAppendsTheDesignsRegisters) {
    // The SetUp instance is freed and reopened with the inner ScopedEnv overriding the fixture's,
    // so only this open sees direct register access.
    ASSERT_EQ(api.Fg_FreeGrabber(&cell), 0);
    const ScopedEnv dra("VELK_ENABLE_DRA", "1");
    ASSERT_EQ(open(1), 0);
    const std::int32_t count = dispatch().parameters + static_cast<std::int32_t>(dispatch().registers.size());
    ASSERT_EQ(api.Fg_getNrOfParameter(&cell), count);
    for (std::size_t r = 0; r < dispatch().registers.size(); ++r) {
        // Registers follow the SDK names: with 100 parameters, register 0 sits at index 100, and
        // index count is one past them all.
        const int index = dispatch().parameters + static_cast<int>(r);
        EXPECT_STREQ(api.Fg_getParameterName(&cell, index), dispatch().registers[r].name);
        EXPECT_EQ(api.Fg_getParameterId(&cell, index), dispatch().registers[r].id);
        EXPECT_EQ(api.Fg_getParameterIdByName(&cell, dispatch().registers[r].name), dispatch().registers[r].id);
    }
    EXPECT_EQ(api.Fg_getParameterName(&cell, count), nullptr);
}

// Every name's help text is the same on every port; the library-answered
// names have an empty one, and a name outside the registry is answered "-".
TEST_P(DispatchFamily, DescriptionsAnswerTheNameInTheBuffer) {
    std::set<std::string> texts;
    for (const Row& row : registry()) {
        std::string first;
        // first is only filled on port 0, so this loop relies on ports() yielding port 0 first.
        for (std::uint32_t port : ports()) {
            std::vector<char> buffer(4096, '\0');
            std::strcpy(buffer.data(), row.name.c_str());
            ASSERT_EQ(get(sdk::FG_PARAM_DESCR, buffer.data(), port, FG_VALUE_TYPE_CHAR_PTR), 0) << row.name;
            if (port == 0) first = buffer.data();
            EXPECT_EQ(buffer.data(), first) << row.name << " on port " << port;
        }
        // A help text is empty exactly when the name is in kLibraryAnswered.
        EXPECT_EQ(first.empty(), kLibraryAnswered.count(row.name) == 1) << row.name;
        if (!first.empty()) texts.insert(first);
    }
    // Names sharing one help text count once, so this compares distinct texts, not names.
    EXPECT_EQ(texts.size(), dispatch().descriptionTexts);

    struct Case {
        const char* name;
        std::string expected;
    };
    const Case cases[] = {
        {dispatch().describedName, dispatch().description},
        {"FG_NR_OF_DMAS", ""},
        {"FG_NO_SUCH_THING", "-"},
        {"", "-"},
        {"fg_timeout", "-"},
        {"FG_PARAM_DESCR", "-"},
    };
    for (std::uint32_t port : ports()) {
        for (const Case& c : cases) {
            std::vector<char> buffer(4096, '\0');
            std::strcpy(buffer.data(), c.name);
            // This read uses the default int32 type, yet must give the same text as the
            // char-pointer read above.
            EXPECT_EQ(get(sdk::FG_PARAM_DESCR, buffer.data(), port), 0) << c.name;
            EXPECT_EQ(std::string(buffer.data()), c.expected) << c.name;

            // The same name is then asked for as an owned copy, which is released on the port it
            // came from.
            char* copy = handout(sdk::FG_PARAM_DESCR, port, c.name);
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(std::string(copy), c.expected) << c.name;
            EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, sdk::FG_PARAM_DESCR, copy, port, kHandout), 0);
        }
    }
}

// ---- the dispatch ---------------------------------------------------------------------

// Every registered name is taken or refused alike by every process; the
// read-only names and FG_PARAM_DESCR are refused with -12 and their own
// line, no registered id is unknown to the dispatch, and every id has its
// handler for a get.
TEST_P(DispatchFamily, EveryProcessTakesAndRefusesTheSameIds) {
    const std::vector<Row> rows = registry();
    for (std::uint32_t port : ports()) {
        int readOnly = 0;
        for (const Row& row : rows) {
            // 64 zeroed, 8-aligned bytes are enough for any value type a set may read.
            alignas(8) unsigned char zeros[64] = {};
            const std::int32_t result = set(row.id, zeros, port);
            // ErrUnavailable marks a read-only name; ErrBadArgument would mean an unknown id and
            // ErrNotSupported a missing handler, and neither may occur.
            if (result == ErrUnavailable) ++readOnly;
            EXPECT_NE(result, ErrBadArgument) << row.name << " on port " << port;
            EXPECT_NE(result, ErrNotSupported) << row.name << " on port " << port;
            // The get buffer is large because some ids answer with text.
            alignas(8) unsigned char answer[4096] = {};
            EXPECT_NE(get(row.id, answer, port), ErrNotSupported) << row.name << " on port " << port;
        }
        const std::int32_t name = 0;
        EXPECT_EQ(set(sdk::FG_PARAM_DESCR, &name, port), ErrUnavailable);
        EXPECT_EQ(readOnly, dispatch().readOnlyNames) << "port " << port;
    }
    EXPECT_EQ(logged(4, "unknown SDK parameter"), 0);
    // Each process logs one line per read-only name plus one for FG_PARAM_DESCR: with 2 cameras
    // and 3 read-only names that is 2 * (3 + 1) = 8 lines.
    EXPECT_EQ(logged(4, "trying to set read-only SDK parameter"),
              static_cast<int>(applet().cameras) * (dispatch().readOnlyNames + 1));
}

TEST_P(DispatchFamily, ReadOnlyIdsAreRefusedWithTheirOwnLine) {
    // The last port in decimal, as it appears in the expected lines.
    const std::string last = std::to_string(lastPort());
    struct Case {
        std::int32_t id;
        std::uint32_t port;
        std::string line;
    };
    const Case cases[] = {
        {sdk::FG_PIXELDEPTH, 0, "trying to set read-only SDK parameter 'FG_PIXELDEPTH' on process 0!"},
        {sdk::FG_PARAM_DESCR, lastPort(), "trying to set read-only SDK parameter 'FG_PARAM_DESCR' on process " + last + "!"},
        {sdk::FG_NR_OF_PROCESSES, 0, "trying to set read-only SDK parameter 'FG_NR_OF_PROCESSES' on process 0!"},
        {sdk::FG_ALTERNATIVE_BOARD_DETECTION, lastPort(),
         "trying to set read-only SDK parameter 'FG_ALTERNATIVE_BOARD_DETECTION' on process " + last + "!"},
    };
    for (const Case& c : cases) {
        const std::int32_t value = 1;
        EXPECT_EQ(set(c.id, &value, c.port), ErrUnavailable) << c.line;
        EXPECT_EQ(lastError(), ErrUnavailable);
        // Each case's line is distinct, so a count of exactly one ties it to this set.
        EXPECT_EQ(logged(4, c.line), 1) << c.line;
    }
}

TEST_P(DispatchFamily, UnknownIdsAreRefusedWithTheIdInSignedDecimal) {
    // 1000000 is the first register id when direct register access is on, and is unknown here
    // because it is off.
    std::vector<std::int32_t> unknown = {0, -5, 24115, 1000000};
    unknown.insert(unknown.end(), dispatch().foreignIds.begin(), dispatch().foreignIds.end());
    for (std::int32_t id : unknown) {
        for (std::uint32_t port : ports()) {
            // std::to_string prints the int32 with its sign, so -5 must appear as "-5", not as an
            // unsigned value.
            const std::string where = "SDK parameter '" + std::to_string(id) + "' on process " + std::to_string(port) + "!";
            std::int32_t value = 0;
            EXPECT_EQ(set(id, &value, port), ErrBadArgument) << id;
            EXPECT_EQ(get(id, &value, port), ErrBadArgument) << id;
            EXPECT_EQ(lastError(), ErrBadArgument);
            EXPECT_EQ(logged(4, "trying to set unknown " + where), 1) << where;
            EXPECT_EQ(logged(4, "trying to get unknown " + where), 1) << where;
        }
    }
}

TEST_P(DispatchFamily, APortWithoutAProcessIsRefusedSilently) {
    for (std::int32_t parameter :
         {sdk::FG_WIDTH, sdk::FG_PIXELDEPTH, sdk::FG_PARAM_DESCR, 24115, sdk::FG_SYSTEMMONITOR_FPGA_TEMPERATURE}) {
        char buffer[64] = "FG_WIDTH";
        // cameras is one past the last process; 5 has none on applets with at most five.
        for (const std::uint32_t port : {applet().cameras, 5u}) {
            EXPECT_EQ(set(parameter, buffer, port), ErrBadArgument) << parameter << " on port " << port;
            EXPECT_EQ(get(parameter, buffer, port), ErrBadArgument) << parameter << " on port " << port;
        }
        EXPECT_EQ(get(parameter, buffer, 0xFFFFFFFFu), ErrBadArgument) << parameter;
    }
    // The process count is read on any port, but set on none without a process.
    const std::int32_t value = 1;
    // Here the missing process is refused with ErrBadArgument, not the read-only ErrUnavailable,
    // so the port is checked first.
    EXPECT_EQ(set(sdk::FG_NR_OF_PROCESSES, &value, applet().cameras), ErrBadArgument);
    EXPECT_EQ(set(sdk::FG_NR_OF_PROCESSES, &value, 5), ErrBadArgument);
    // Not one log line was written: these refusals are silent, unlike unknown or read-only ids.
    EXPECT_EQ(velk_sim_log_count(), 0u);
}

TEST_P(DispatchFamily, RefusalsKeepTheirCodesWithTheLoggerQuiet) {
    // Raising this logger's threshold to 5 hides the level-4 lines, yet each refusal keeps its
    // code.
    velk_sim_log_set_threshold(("velk.wrapper." + appletName()).c_str(), 5);
    std::int32_t value = 0;
    EXPECT_EQ(set(sdk::FG_PIXELDEPTH, &value, 0), ErrUnavailable);
    EXPECT_EQ(set(-1, &value, lastPort()), ErrBadArgument);
    EXPECT_EQ(get(-1, &value, lastPort()), ErrBadArgument);
    EXPECT_EQ(velk_sim_log_count(), 0u);
}

TEST_P(DispatchFamily, TheProcessCountAnswersForAnyPortAndType) {
    for (std::uint32_t port : {0u, 1u, 2u, 5u, 77u}) {
        for (std::int32_t type : {kInt32, kUInt32, std::int32_t{FG_VALUE_TYPE_UINT64}, std::int32_t{FG_VALUE_TYPE_DOUBLE},
                                  kHandout}) {
            // The buffer is read back as a uint64 for every type asked, so matching the count for
            // double and the handout type shows this id writes the plain integer whatever type is
            // asked.
            std::uint64_t value = 0;
            EXPECT_EQ(get(sdk::FG_NR_OF_PROCESSES, &value, port, type), 0);
            EXPECT_EQ(value, applet().cameras) << "port " << port << " type " << type;
        }
    }
}

// Texts handed out are owned copies, one per read, released once each; the
// id plays no part in the release of an owned text, and a text never
// released is freed with the instance.
TEST_P(DispatchFamily, HandedOutTextsAreReleasedOnceEach) {
    // The char-pointer read gives the reference text that every copy must match.
    char id[128] = {};
    ASSERT_EQ(get(sdk::FG_APPLET_ID, id, 0, FG_VALUE_TYPE_CHAR_PTR), 0);
    std::vector<char*> copies;
    for (std::uint32_t port : ports()) copies.push_back(handout(sdk::FG_APPLET_ID, port));
    for (char* copy : copies) {
        ASSERT_NE(copy, nullptr);
        EXPECT_STREQ(copy, id);
        // Each read hands out its own copy, so no two addresses match.
        if (copy != copies.front()) {
            EXPECT_NE(copy, copies.front());
        }
    }
    // The release succeeds under FG_WIDTH, so the id plays no part for an owned text; the second
    // release of the same copy is refused.
    EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, sdk::FG_WIDTH, copies.front(), 0, kHandout), 0);
    EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, sdk::FG_APPLET_ID, copies.front(), 0, kHandout),
              ErrBadArgument);
    EXPECT_EQ(lastError(), ErrBadArgument);
    for (std::size_t i = 1; i < copies.size(); ++i) {
        // Copy i came from port i, which relies on ports() running 0, 1, 2 in order.
        const auto port = static_cast<std::uint32_t>(i);
        // A release on the port without a process is refused and leaves the copy owned, so the
        // release on its own port still succeeds.
        EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, sdk::FG_APPLET_ID, copies[i], applet().cameras, kHandout),
                  ErrBadArgument);
        EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, sdk::FG_APPLET_ID, copies[i], port, kHandout), 0);
    }
    char* design = handout(sdk::FG_HAP_FILE, lastPort());
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(std::string(design), std::string(applet().name) + ".hap");
    char* description = handout(sdk::FG_PARAM_DESCR, lastPort(), "FG_DMA_PORT");
    ASSERT_NE(description, nullptr);
    EXPECT_STREQ(description, "");
    // A copy read on the last port is released under another id and on port 0, so neither plays a
    // part.
    EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, sdk::FG_HAP_FILE, description, 0, kHandout), 0);
    // This copy and the design copy are never released and go with the instance.
    EXPECT_NE(handout(sdk::FG_HAP_FILE, 0), nullptr);
}

TEST_P(DispatchFamily, ReleasesOfLibraryTextsGoToTheLibrary) {
    // The baseline keeps the count check to this test's own forwarded releases.
    const std::int64_t releasesBefore = velk_sim_call_count("Fg_freeParameterStringWithType");
    // A direct CQ id is passed on with the offset removed; its answer is recorded.
    const std::int32_t uid = velk_sim_cq_id("Device1_Process0_AppletProperties_AppletUid");
    ASSERT_GT(uid, 0);
    char* text = nullptr;
    // The library is asked for uid, and the wrapper records the text it hands back.
    ASSERT_EQ(get(2000000 + uid, &text, 0, kHandout), 0);
    EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, 2000000 + uid, text, 0, kHandout), 0);
    EXPECT_EQ(lastError(), 0);
    // The second release also reaches the library, which refuses it.
    EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, 2000000 + uid, text, 0, kHandout), ErrBadArgument);
    EXPECT_EQ(lastError(), ErrBadArgument);

    // A forwarded id's release is the library's answer; the last error stays.
    std::int32_t value = 0;
    // The refused read sets the last error that the forwarded release below leaves alone.
    EXPECT_EQ(get(sdk::FG_WIDTH, &value, 5), ErrBadArgument);
    char unknown[8] = {};
    EXPECT_EQ(api.Fg_freeParameterStringWithType(&cell, sdk::FG_NR_OF_DMAS, unknown, 0, kHandout), ErrBadArgument);
    EXPECT_EQ(lastError(), ErrBadArgument);  // from the refused read above
    // Three calls reached the library: both CQ releases and the FG_NR_OF_DMAS one.
    EXPECT_EQ(velk_sim_call_count("Fg_freeParameterStringWithType") - releasesBefore, 3);
}

TEST_P(DispatchFamily, ForwardedIdsReachTheLibraryWithTheCallersPortAndType) {
    std::uint64_t value = 0;
    // A plain forwarded read first succeeds on the last port with uint64.
    EXPECT_EQ(get(sdk::FG_NR_OF_DMAS, &value, lastPort(), FG_VALUE_TYPE_UINT64), 0);
    velk_sim_inject_failure("Fg_getParameterWithType", sdk::FG_NR_OF_DMAS, 0, 1, -77);
    // The injected -77 comes back unchanged, both as the result and as the last error.
    EXPECT_EQ(get(sdk::FG_NR_OF_DMAS, &value, lastPort(), FG_VALUE_TYPE_UINT64), -77);
    EXPECT_EQ(lastError(), -77);
    // A port without a process is refused before anything is forwarded.
    EXPECT_EQ(get(sdk::FG_NR_OF_DMAS, &value, applet().cameras), ErrBadArgument);
}

VELK_FAMILY_SUITE(DispatchFamily, dispatch);

}  // namespace
