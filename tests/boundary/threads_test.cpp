// Several host threads on one instance, and on instances of two boards, for
// every applet the build has: sets and gets across every family, the text
// hand-out and its release, the XML, event look-ups, saves and loads and
// `Info`. Calls on one instance are serialised by its lock; run under
// ThreadSanitizer, which must report nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "export_calls.h"
#include "named_applet.h"
#include "temp_files.h"

namespace velk::test {
namespace {

class ThreadsTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { velk_sim_reset(); }
};

struct Instance {
    host::AppletApi& api;
    FgHandleCell cell = nullptr;
    std::vector<ReadableParameter> parameters;
    std::int32_t textId = 0;
    int ports = 1;
};

// One thread's share of the calls: the parameters from `first` in steps of
// `stride`, and the other calls in turn.
void work(Instance& instance, int thread, int threads, const std::string& file, std::atomic<int>& wrong) {
    host::AppletApi& api = instance.api;
    FgHandleCell* cell = &instance.cell;
    auto check = [&](std::int64_t code) {
        if (!isAnswer(code)) {
            ++wrong;
            ADD_FAILURE() << "answer " << code;
        }
    };
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = static_cast<std::size_t>(thread); i < instance.parameters.size();
             i += static_cast<std::size_t>(threads)) {
            const ReadableParameter& parameter = instance.parameters[i];
            const auto port = static_cast<std::uint32_t>((thread + round) % instance.ports);
            ValueBuffer value;
            if (api.Fg_getParameterWithType(cell, parameter.id, value.get(), port, parameter.type) == 0) {
                // Setting the value back runs the setter and its range updates.
                check(api.Fg_setParameterWithType(cell, parameter.id, value.get(), port, parameter.type));
            }
        }
        if (instance.textId != 0) {
            char* text = nullptr;
            if (api.Fg_getParameterWithType(cell, instance.textId, &text, 0, FG_VALUE_TYPE_STRING_HANDOUT) == 0) {
                check(api.Fg_freeParameterStringWithType(cell, instance.textId, text, 0,
                                                         FG_VALUE_TYPE_STRING_HANDOUT));
            }
        }
        const std::int32_t port = (thread + round) % instance.ports;
        std::uint64_t size = 0;
        check(api.Fg_getParameterInfoXML(cell, port, nullptr, &size));
        std::string xml(size + 4096, '\0');
        std::uint64_t room = xml.size();
        check(api.Fg_getParameterInfoXML(cell, port, xml.data(), &room));
        for (int bit = 0; bit < 64; ++bit) {
            const char* name = api.Fg_getEventName(cell, std::uint64_t{1} << bit);
            if (name != nullptr) api.Fg_getEventMask(cell, std::string(name).c_str());
        }
        if (const std::int32_t saved = api.Fg_saveConfig(cell, file.c_str()); saved != 0) {
            ++wrong;
            ADD_FAILURE() << "save answered " << saved;
        }
        check(api.Fg_loadConfig(cell, file.c_str()));
        // `Info` 4352 answers the constant's value, or a failure code.
        const std::int32_t constant = api.Info(4352, 0, 0, const_cast<char*>("FG_GRAY"), nullptr);
        check(constant > 0 ? 0 : constant);
    }
}

TEST_P(ThreadsTest, CallsFromSeveralThreadsOnOneInstanceAndOnTwoBoards) {
    host::AppletApi& api = appletApi(appletLibrary(GetParam()));
    ASSERT_NE(api.Std_entry, nullptr);
    int boards[2] = {0, 1};
    std::vector<Instance> instances;
    instances.reserve(2);
    for (int& board : boards) {
        int code = 1;
        Instance instance{api, nullptr, {}, 0, 1};
        instance.cell = api.Std_entry(&board, &code, 0);
        ASSERT_NE(instance.cell, nullptr) << code;
        instance.parameters = readableParameters(api, &instance.cell);
        instance.textId = handedOutText(api, &instance.cell);
        std::uint64_t size = 0;
        instance.ports = api.Fg_getParameterInfoXML(&instance.cell, 1, nullptr, &size) == 0 ? 2 : 1;
        instances.push_back(std::move(instance));
    }
    ASSERT_FALSE(instances[0].parameters.empty());

    constexpr int kThreadsOnFirst = 4;
    constexpr int kThreadsOnSecond = 2;
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreadsOnFirst + kThreadsOnSecond; ++t) {
        const bool first = t < kThreadsOnFirst;
        const int index = first ? t : t - kThreadsOnFirst;
        const std::string file = scratchPath("_" + GetParam() + "_" + std::to_string(t) + ".wqf");
        threads.emplace_back([&, first, index, file] {
            work(instances[first ? 0 : 1], index, first ? kThreadsOnFirst : kThreadsOnSecond, file, wrong);
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrong.load(), 0);
    for (Instance& instance : instances) EXPECT_EQ(api.Fg_FreeGrabber(&instance.cell), 0);
}

INSTANTIATE_TEST_SUITE_P(Applets, ThreadsTest, ::testing::ValuesIn(builtApplets()),
                         [](const auto& applet) { return applet.param; });

}  // namespace
}  // namespace velk::test
