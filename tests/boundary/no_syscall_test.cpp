// A get, a set, an event look-up and a parameter-id look-up make no system
// call, for every applet the build has. A child process opens an instance,
// runs its calls a few times to warm every cache and allocator list up, then
// enters the kernel's strict secure-computing mode, where any system call but read,
// write, exit and sigreturn kills the process, and runs a few thousand more:
// the gets and sets of every parameter its getters answer (each value set
// back, which runs the setter of every family), the id look-ups by index and
// by name, and the event look-ups by bit and by name. The child leaves by the
// raw exit call; a killed child is a system call made. It runs under the
// address and undefined-behaviour sanitizers too.
//
// Linux only: strict mode is a Linux facility, and Windows has no way to
// forbid a process its system calls.
#include <gtest/gtest.h>

#if defined(__linux__)

#include <linux/seccomp.h>
#include <malloc.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "export_calls.h"
#include "named_applet.h"

#if defined(__SANITIZE_ADDRESS__)
#define VELK_UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELK_UNDER_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef VELK_UNDER_ADDRESS_SANITIZER
#define VELK_UNDER_ADDRESS_SANITIZER 0
#endif

// With no quarantine and no periodic release, the address sanitizer's
// allocator serves a warmed-up program from its free lists, as the C
// library's does with trimming and mapping thresholds out of reach: an
// allocation then makes no system call either. With a quarantine every
// freed block is held back, each allocation takes fresh memory and a size
// class maps more whenever its memory runs out: the test would pass or fail
// by the heap's layout. The child checks that these options are in effect.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "quarantine_size_mb=0:thread_local_quarantine_size_kb=0:allocator_release_to_os_interval_ms=-1:"
           "detect_leaks=0";
}

namespace velk::test {
namespace {

// The child's exit codes before strict mode; after it, only a kill.
enum ChildExit : int {
    kFine = 0,
    kNoInstance = 10,
    kNoParameters = 11,
    kWrongAnswer = 12,
    kNoStrictMode = 13,
    kFreedMemoryHeldBack = 14,
};

// The write log's capacity in the child: small enough that the first rounds
// fill it whatever an applet writes per round.
constexpr std::size_t kWriteLogCapacity = 64;

struct Calls {
    host::AppletApi& api;
    FgHandleCell* cell;
    std::vector<ReadableParameter> parameters;
    std::vector<std::string> names;       // the parameters' names, for the look-up by name
    std::vector<std::string> eventNames;  // the events' names, for the mask look-up
    std::int32_t count = 0;               // Fg_getNrOfParameter
    std::vector<bool> setAlso;            // whether a parameter's value is set back too
};

// One round of calls; false when an answer is not 0 or a failure code.
bool round(Calls& calls, std::int64_t& made) {
    host::AppletApi& api = calls.api;
    bool fine = true;
    for (std::size_t i = 0; i < calls.parameters.size(); ++i) {
        const ReadableParameter& parameter = calls.parameters[i];
        ValueBuffer value;
        if (api.Fg_getParameterWithType(calls.cell, parameter.id, value.get(), 0, parameter.type) == 0 &&
            calls.setAlso[i]) {
            fine = isAnswer(api.Fg_setParameterWithType(calls.cell, parameter.id, value.get(), 0, parameter.type)) &&
                   fine;
        }
        made += 2;
    }
    for (std::int32_t i = 0; i < calls.count; ++i) fine = api.Fg_getParameterId(calls.cell, i) != 0 && fine;
    for (const std::string& name : calls.names) {
        fine = api.Fg_getParameterIdByName(calls.cell, name.c_str()) != 0 && fine;
    }
    for (int bit = 0; bit < 64; ++bit) (void)api.Fg_getEventName(calls.cell, std::uint64_t{1} << bit);
    for (const std::string& name : calls.eventNames) fine = api.Fg_getEventMask(calls.cell, name.c_str()) != 0 && fine;
    made += calls.count + static_cast<std::int64_t>(calls.names.size() + calls.eventNames.size()) + 64;
    return fine;
}

#if VELK_UNDER_ADDRESS_SANITIZER
// Whether a freed block is the next one of its size handed out, as it is
// without a quarantine.
bool freedMemoryIsReused() {
    void* volatile first = std::malloc(48);
    std::free(first);
    void* volatile second = std::malloc(48);
    std::free(second);
    return first == second;
}
#endif

// The C library's _exit is exit_group, which strict mode forbids. Not
// marked as not returning: the address sanitizer makes a system call before
// each call of such a function.
void leave(int code) { syscall(SYS_exit, code); }

// The child's work; its exit code.
int child(host::AppletApi& api) {
    // Memory stays with the process once taken, so that warmed-up allocations
    // neither map nor trim.
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 64 << 20);
#if VELK_UNDER_ADDRESS_SANITIZER
    if (!freedMemoryIsReused()) return kFreedMemoryHeldBack;
#endif
    int board = 0;
    int code = 0;
    FgHandleCell cell = api.Std_entry(&board, &code, 0);
    if (cell == nullptr) return kNoInstance;
    Calls calls{api, &cell, readableParameters(api, &cell), {}, {}, api.Fg_getNrOfParameter(&cell), {}};
    if (calls.parameters.empty()) return kNoParameters;
    calls.setAlso.assign(calls.parameters.size(), true);
#if VELK_UNDER_ADDRESS_SANITIZER
    // A refused set throws, and the address sanitizer prepares every call of a
    // function that does not return (the throw) with a system call of its own:
    // under it only the sets that succeed run in strict mode.
    for (std::size_t i = 0; i < calls.parameters.size(); ++i) {
        ValueBuffer value;
        const ReadableParameter& parameter = calls.parameters[i];
        calls.setAlso[i] = api.Fg_getParameterWithType(&cell, parameter.id, value.get(), 0, parameter.type) == 0 &&
                           api.Fg_setParameterWithType(&cell, parameter.id, value.get(), 0, parameter.type) == 0;
    }
#endif
    for (std::int32_t i = 0; i < calls.count; ++i) {
        const char* name = api.Fg_getParameterName(&cell, api.Fg_getParameterId(&cell, i));
        if (name != nullptr) calls.names.emplace_back(name);
    }
    for (int bit = 0; bit < 64; ++bit) {
        if (const char* name = api.Fg_getEventName(&cell, std::uint64_t{1} << bit)) calls.eventNames.emplace_back(name);
    }
    // Every round is called from this one place: the address sanitizer keeps
    // each allocation's call stack, and one not seen before would take it
    // room from the system. The first rounds warm the caches and allocator
    // lists up; the simulated board logs every write in a ring that grows
    // until it holds its capacity, and it is filled too, so that its growth,
    // which a real board does not have, is not what the test sees. With the
    // board's usual capacity some applets, which write a few words a round,
    // would not fill it in a thousand rounds, and the ring would still grow
    // in strict mode; a small one is full after the first rounds.
    velk_sim_write_set_capacity(kWriteLogCapacity);
    std::int64_t made = 0;
    bool strict = false;
    // In strict mode the child leaves from here: the destructors of its
    // lists would free memory, and the address sanitizer records each
    // free's call stack, which would take it room for stacks not seen before.
    const auto end = [&](int exitCode) {
        if (strict) {
            for (;;) leave(exitCode);
        }
        return exitCode;
    };
    for (int rounds = 1;; ++rounds) {
        if (!round(calls, made)) return end(kWrongAnswer);
        if (strict) {
            if (made >= 5000) return end(kFine);
        } else if (rounds >= 2 && (velk_sim_write_dropped() != 0 || rounds >= 1000)) {
            if (prctl(PR_SET_SECCOMP, SECCOMP_MODE_STRICT) != 0) return kNoStrictMode;
            strict = true;
            made = 0;
        }
    }
}

class NoSystemCallTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { velk_sim_reset(); }
};

TEST_P(NoSystemCallTest, GetsSetsAndLookUpsMakeNone) {
    host::AppletApi& api = appletApi(appletLibrary(GetParam()));
    ASSERT_NE(api.Std_entry, nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const int code = child(api);
        for (;;) leave(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    if (WIFSIGNALED(status)) {
        ADD_FAILURE() << "the child was killed by signal " << WTERMSIG(status)
                      << (WTERMSIG(status) == SIGKILL ? ": a system call in strict mode" : "");
    } else {
        EXPECT_EQ(WEXITSTATUS(status), kFine)
            << (WEXITSTATUS(status) == kFreedMemoryHeldBack ? "the address sanitizer's options were not read" : "");
    }
}

INSTANTIATE_TEST_SUITE_P(Applets, NoSystemCallTest, ::testing::ValuesIn(builtApplets()),
                         [](const auto& applet) { return applet.param; });

}  // namespace
}  // namespace velk::test

#endif
