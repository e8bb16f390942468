// Several host threads on one instance, and on instances of two boards, for
// every applet the build has: sets and gets across every family, the text
// hand-out and its release, the XML, event look-ups, saves and loads and
// `Info`. Calls on one instance are serialised by its lock; run under
// ThreadSanitizer, which must report nothing.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <dlfcn.h>
#endif

#include "export_calls.h"
#include "named_applet.h"
#include "temp_files.h"
#include "thread_probe.h"

#if defined(__linux__)
namespace {

// While armed, a save's check of its existing target "*_held.wqf" waits here
// until the gate is let go: the save is in progress, outside the instance
// lock, for as long as the test wants.
struct SaveGate {
    std::mutex mutex;
    std::condition_variable changed;
    bool armed = false;
    int arrived = 0;
};
SaveGate gGate;

}  // namespace

// Stands in for the C library's, which the applets loaded by this program
// call (the program exports it to them).
extern "C" __attribute__((visibility("default"))) int faccessat(int directory, const char* name, int mode, int flags) {
    if (std::string_view(name).ends_with("_held.wqf")) {
        std::unique_lock<std::mutex> lock(gGate.mutex);
        if (gGate.armed) {
            ++gGate.arrived;
            gGate.changed.notify_all();
            if (!gGate.changed.wait_for(lock, velk::test::kHangGuard, [] { return !gGate.armed; })) {
                std::fprintf(stderr, "a held save was never let go\n");
                std::abort();
            }
        }
    }
    using Check = int (*)(int, const char*, int, int);
    static const auto check = reinterpret_cast<Check>(dlsym(RTLD_NEXT, "faccessat"));
    return check(directory, name, mode, flags);
}
#endif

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

#if defined(__linux__)
// A close while eight threads save the instance waits for every save in
// progress to answer, then frees the instance: each save answers 0 with its
// file whole, and the close answers and empties the cell. A save that
// starts while the close waits finds the cell empty: it answers
// ErrInvalidHandle and writes nothing.
TEST(ClosingWhileSaving, ACloseWaitsForTheSavesInProgressAndRefusesLaterOnes) {
    const std::string applet = builtApplets().front();
    host::AppletApi& api = appletApi(appletLibrary(applet));
    ASSERT_NE(api.Std_entry, nullptr);
    int board = 0;
    int code = 1;
    FgHandleCell cell = api.Std_entry(&board, &code, 0);
    ASSERT_NE(cell, nullptr) << code;
    constexpr int kSavers = 8;
    std::vector<std::string> paths;
    for (int i = 0; i < kSavers; ++i) paths.push_back(writeScratchFile("old", "_" + std::to_string(i) + "_held.wqf"));
    {
        std::lock_guard<std::mutex> lock(gGate.mutex);
        gGate.armed = true;
        gGate.arrived = 0;
    }
    std::array<std::atomic<std::int32_t>, kSavers> answers{};
    std::vector<std::unique_ptr<Worker>> savers;
    for (int i = 0; i < kSavers; ++i) {
        answers[i] = 1;
        savers.push_back(std::make_unique<Worker>([&, i] { answers[i] = api.Fg_saveConfig(&cell, paths[i].c_str()); }));
    }
    bool allHeld = false;
    {
        // Every save has started and is held; if not, the held ones are let
        // go before the test ends.
        std::unique_lock<std::mutex> lock(gGate.mutex);
        allHeld = gGate.changed.wait_for(lock, kHangGuard, [] { return gGate.arrived == kSavers; });
        if (!allHeld) gGate.armed = false;
    }
    gGate.changed.notify_all();
    ASSERT_TRUE(allHeld) << "the saves did not all reach their target check";
    std::atomic<std::int32_t> closed{1};
    Flag closeAnswered;
    // The close empties the cell as it starts: the instance is known by the
    // address the cell held.
    const FgHandleCell instance = cell;
    Worker closer([&] {
        closed = api.Fg_FreeGrabber(&cell);
        closeAnswered.set();
    });
    // The close waits (asleep within the instance, whose size the test does
    // not know: a generous range), or answers, wrongly, at once.
    EXPECT_TRUE(closer.waitUntilWaitingWithin(closeAnswered, instance, std::size_t{1} << 16));
    EXPECT_FALSE(closeAnswered.isSet()) << "the close freed the instance under its saves";
    const std::string late = scratchPath("_late.wqf");
    EXPECT_EQ(api.Fg_saveConfig(&cell, late.c_str()), ErrInvalidHandle) << "a save that started during the close";
    EXPECT_FALSE(std::filesystem::exists(late)) << "a refused save wrote its file";
    {
        std::lock_guard<std::mutex> lock(gGate.mutex);
        gGate.armed = false;
    }
    gGate.changed.notify_all();
    closer.join();
    for (auto& saver : savers) saver->join();
    EXPECT_EQ(closed.load(), 0);
    EXPECT_EQ(cell, nullptr);
    // Each file is a whole save, which another instance loads.
    cell = api.Std_entry(&board, &code, 0);
    ASSERT_NE(cell, nullptr) << code;
    for (int i = 0; i < kSavers; ++i) {
        EXPECT_EQ(answers[i].load(), 0) << i;
        EXPECT_EQ(api.Fg_loadConfig(&cell, paths[i].c_str()), 0) << i;
    }
    EXPECT_EQ(api.Fg_FreeGrabber(&cell), 0);
}
#endif

// A save whose call begins as a close begins (the saver raises a flag, then
// saves; the close starts as soon as the flag is seen) is either waited for
// and answers, or finds the cell emptied and answers ErrInvalidHandle: it
// never runs on the instance the close frees. Many rounds, for the
// sanitizers (AddressSanitizer and ThreadSanitizer run it) to see both
// orders where the scheduler gives them; plain runs mostly see the save
// first, and the refusal is tested for certain above.
TEST(ClosingWhileSaving, ASaveThatMeetsACloseIsWaitedForOrRefused) {
    host::AppletApi& api = appletApi(appletLibrary(builtApplets().front()));
    ASSERT_NE(api.Std_entry, nullptr);
    const std::string path = scratchPath("_meets_close.wqf");
    constexpr int kRounds = 200;
    int saved = 0;
    int refused = 0;
    for (int round = 0; round < kRounds; ++round) {
        int board = 0;
        int code = 1;
        FgHandleCell cell = api.Std_entry(&board, &code, 0);
        ASSERT_NE(cell, nullptr) << code;
        std::atomic<bool> saving{false};
        std::int32_t answer = 1;
        std::thread saver([&] {
            saving.store(true);
            answer = api.Fg_saveConfig(&cell, path.c_str());
        });
        while (!saving.load()) std::this_thread::yield();
        const std::int32_t closed = api.Fg_FreeGrabber(&cell);
        saver.join();
        ASSERT_EQ(closed, 0) << "round " << round;
        ASSERT_EQ(cell, nullptr) << "round " << round;
        ASSERT_TRUE(answer == 0 || answer == ErrInvalidHandle) << "round " << round << ": save answered " << answer;
        ++(answer == 0 ? saved : refused);
    }
    std::printf("%d saves waited for, %d refused\n", saved, refused);
}

INSTANTIATE_TEST_SUITE_P(Applets, ThreadsTest, ::testing::ValuesIn(builtApplets()),
                         [](const auto& applet) { return applet.param; });

}  // namespace
}  // namespace velk::test
