// An allocation that fails inside any export that allocates: the export
// answers -500 (a pointer export null, with -500 as the last error), leaks
// nothing, and the instance keeps working. Every allocation of a call is made
// to fail in turn (in steps across the long calls), for every applet.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "export_calls.h"
#include "failing_allocator.h"
#include "named_applet.h"
#include "temp_files.h"

namespace velk::test {
namespace {

class AllocationFailureTest : public ::testing::TestWithParam<std::string> {
protected:
    AllocationFailureTest() : api(appletApi(appletLibrary(GetParam()))) {}

    void SetUp() override {
        velk_sim_reset();
        ASSERT_NE(api.Std_entry, nullptr);
        int code = 1;
        cell = api.Std_entry(&board, &code, 0);
        ASSERT_NE(cell, nullptr) << code;
    }
    void TearDown() override {
        if (cell != nullptr) {
            EXPECT_EQ(api.Fg_FreeGrabber(&cell), 0);
        }
    }

    // Fails each allocation `call` makes in turn (every one of the first 64,
    // then about 200 spread over the rest): the answer is -500, or what the
    // call answers anyway where the failure met no fault of the applet's (the
    // simulated platform answers a name it cannot look up as unknown, as it
    // answers any name it lacks); the instance answers afterwards as before.
    void failEachAllocationOf(const char* what, const std::function<std::int64_t()>& call) {
        const std::size_t before = allocationCount();
        const std::int64_t expected = call();
        const std::size_t total = allocationCount() - before;
        const std::size_t step = total > 64 ? (total - 64) / 200 + 1 : 1;
        for (std::size_t n = 1; n <= total; n += n < 64 ? 1 : step) {
            failAllocation(n);
            const std::int64_t answer = call();
            const bool failed = allocationFailed();
            failAllocation(0);
            if (!failed || answer != ErrBufferTooSmall) {
                ASSERT_EQ(answer, expected) << what << ", allocation " << n << " of " << total;
            }
            ASSERT_GT(api.Fg_getNrOfParameter(&cell), 0) << what;
        }
    }

    host::AppletApi& api;
    int board = 0;
    FgHandleCell cell = nullptr;
};

TEST_P(AllocationFailureTest, Open) {
    failEachAllocationOf("Std_entry", [&]() -> std::int64_t {
        int otherBoard = 1;
        int code = 1;
        FgHandleCell other = api.Std_entry(&otherBoard, &code, 0);
        if (other == nullptr) return code;
        const std::int32_t closed = api.Fg_FreeGrabber(&other);
        return closed != 0 ? closed : code;
    });
}

TEST_P(AllocationFailureTest, SetAndGetOfEveryParameter) {
    for (const ReadableParameter& parameter : readableParameters(api, &cell)) {
        ValueBuffer value;
        ASSERT_EQ(api.Fg_getParameterWithType(&cell, parameter.id, value.get(), 0, parameter.type), 0);
        failEachAllocationOf("get", [&]() -> std::int64_t {
            ValueBuffer read;
            return api.Fg_getParameterWithType(&cell, parameter.id, read.get(), 0, parameter.type);
        });
        failEachAllocationOf("set", [&]() -> std::int64_t {
            return api.Fg_setParameterWithType(&cell, parameter.id, value.get(), 0, parameter.type);
        });
    }
}

TEST_P(AllocationFailureTest, TextHandOutLookUpsAndInfo) {
    const std::int32_t textId = handedOutText(api, &cell);
    if (textId != 0) {
        failEachAllocationOf("text hand-out", [&]() -> std::int64_t {
            char* text = nullptr;
            const std::int32_t answer =
                api.Fg_getParameterWithType(&cell, textId, &text, 0, FG_VALUE_TYPE_STRING_HANDOUT);
            if (answer == 0) {
                return api.Fg_freeParameterStringWithType(&cell, textId, text, 0, FG_VALUE_TYPE_STRING_HANDOUT);
            }
            return answer;
        });
    }
    const std::string longName(300, 'X');
    failEachAllocationOf("id by name", [&]() -> std::int64_t {
        const std::int32_t answer = api.Fg_getParameterIdByName(&cell, longName.c_str());
        return answer == ErrBadArgument ? 0 : answer;
    });
    const std::string eventName = std::string(api.Fg_getEventName(&cell, 1) != nullptr ? "" : "none") + longName;
    failEachAllocationOf("event mask", [&]() -> std::int64_t {
        api.Fg_getEventMask(&cell, eventName.c_str());
        return api.Fg_getLastErrorNumber(&cell) == ErrBufferTooSmall ? ErrBufferTooSmall : 0;
    });
    failEachAllocationOf("Info", [&]() -> std::int64_t {
        return api.Info(4352, 0, 0, const_cast<char*>(longName.c_str()), nullptr);
    });
}

TEST_P(AllocationFailureTest, XmlSaveAndLoad) {
    failEachAllocationOf("XML", [&]() -> std::int64_t {
        std::uint64_t size = 0;
        const std::int32_t answer = api.Fg_getParameterInfoXML(&cell, 0, nullptr, &size);
        return answer != 0 ? answer : (size > 100 ? 0 : -1);
    });
    const std::string path = scratchPath("_" + GetParam() + ".wqf");
    failEachAllocationOf("save", [&]() -> std::int64_t { return api.Fg_saveConfig(&cell, path.c_str()); });
    // A save that failed leaves what it wrote; a complete one replaces it.
    ASSERT_EQ(api.Fg_saveConfig(&cell, path.c_str()), 0);
    const std::string saved = readFile(path);
    failEachAllocationOf("load", [&]() -> std::int64_t { return api.Fg_loadConfig(&cell, path.c_str()); });
    // Whatever a failed load left, a load that completes restores the file.
    ASSERT_EQ(api.Fg_loadConfig(&cell, path.c_str()), 0);
    ASSERT_EQ(api.Fg_saveConfig(&cell, path.c_str()), 0);
    EXPECT_EQ(readFile(path), saved);
}

INSTANTIATE_TEST_SUITE_P(Applets, AllocationFailureTest, ::testing::ValuesIn(builtApplets()),
                         [](const auto& applet) { return applet.param; });

}  // namespace
}  // namespace velk::test
