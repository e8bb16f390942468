// answerInfo on an applet record of the test's own, unlike Orvalin's where
// it can be (one port, other numbers, duplicate and negative constants), so
// that the protocol is seen to come from the record and not from one applet.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/applet_info.h"
#include "start_gate.h"
#include "velk/fg_types.h"

namespace velk::applets {
namespace {

// The icon is 0x89 'P' 'N' 'G' followed by 1, 2, 3, so kIconSize is 7 and kImageSize is 5. The
// tests compare addresses and sizes, not content.
constexpr unsigned char kIcon[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
constexpr std::size_t kIconSize = sizeof(kIcon);
constexpr unsigned char kImage[] = {'i', 'm', 'a', 'g', 'e'};
constexpr std::size_t kImageSize = sizeof(kImage);

// Five entries: ALPHA twice (1, then 7), a negative value, a value above 16 bits and an empty
// name. The look-up test expects 1 for ALPHA, so the first entry of a name wins.
constexpr InfoConstant kConstants[] = {
    {"ALPHA", 1}, {"BETA", -1}, {"ALPHA", 7}, {"GAMMA", 0x2100000}, {"", 5},
};

// Code and answer pairs. Each code is answered with its value regardless of index; for example
// 2048 gives 0x20001, which is 131073.
constexpr InfoNumber kNumbers[] = {{848, 1}, {1040, 0}, {2816, 0}, {1792, 1}, {2048, 0x20001}};

// portValue answers a fixed number for any valid port, and portIndex answers the port's own index.
// 4640 is absent, so this record treats it as unknown.
constexpr PortAnswer kPortAnswers[] = {portValue(4624, 1), portIndex(4656), portValue(4704, 9)};

// A test record with the given port count and per-port answers.
AppletInfo testRecord(std::uint32_t portCount, std::span<const PortAnswer> portAnswers) {
    // All texts are string literals, so the text test can compare the handed-out pointer with
    // these very members. The icon and image hold a pointer to their size, not the size itself.
    return {
        .firstIdentifier = "00000000-0000-4000-8000-000000000001",
        .secondIdentifier = "00000000-0000-4000-8000-000000000002",
        .description = "A test applet.",
        .boardFamily = "Family:Test",
        .properties = "class=test",
        .name = "Tester",
        .version = "1.2.3.4",
        .buildVersion = "1.2.3.4.5",
        .icon = {kIcon, &kIconSize},
        .designImage = {kImage, &kImageSize},
        .processCount = static_cast<std::int32_t>(portCount),
        .portCount = portCount,
        .numbers = kNumbers,
        .portAnswers = portAnswers,
        .constants = ConstantNames{kConstants},
    };
}

// One port, so 0 is the only index that port codes accept.
const AppletInfo kInfo = testRecord(1, kPortAnswers);

// What a request left in its two outputs, each filled with a sentinel first.
struct Outputs {
    // A pattern no answer is expected to produce; an output still equal to it after a call was not
    // written.
    static constexpr std::uintptr_t kUntouched = 0xA5A5A5A5A5A5A5A5u;
    std::uintptr_t first = kUntouched;
    const void* second = reinterpret_cast<const void*>(kUntouched);

    bool firstUntouched() const { return first == kUntouched; }
    bool secondUntouched() const { return second == reinterpret_cast<const void*>(kUntouched); }
};

// Hands both sentinel outputs to the request so a test can tell which of them it wrote.
std::int32_t ask(std::int32_t code, std::uint32_t index, std::uint32_t third, Outputs& out) {
    return answerInfo(kInfo, code, index, third, &out.first, &out.second);
}

struct NumberCase {
    std::int32_t code;
    std::int32_t result;
};

// Codes answered by a number alone: the record's table, the process count,
// the design-file number, and refusals of unknown codes.
TEST(AnswerInfo, NumberCodesWriteNothing) {
    // 2176 (30097) and 4608 (1, the record's process count) are not in kNumbers. Every code not
    // answered gives -2130, the int32 extremes and 0 included.
    const NumberCase cases[] = {
        {848, 1},      {1040, 0},     {2816, 0},     {1792, 1},     {2048, 131073}, {2176, 30097},
        {4608, 1},     {12345, -2130}, {0, -2130},   {-1, -2130},   {1046, -2130},  {4609, -2130},
        {4353, -2130}, {1872, -2130},  {INT32_MIN, -2130}, {INT32_MAX, -2130},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.code);
        // Number codes must ignore index and third, even 0xFFFFFFFF, and must also answer with
        // both outputs null, as the call after the loop checks.
        for (std::uint32_t index : {0u, 1u, 0xFFFFFFFFu}) {
            Outputs out;
            EXPECT_EQ(ask(c.code, index, index, out), c.result);
            EXPECT_TRUE(out.firstUntouched());
            EXPECT_TRUE(out.secondUntouched());
        }
        EXPECT_EQ(answerInfo(kInfo, c.code, 0, 0, nullptr, nullptr), c.result);
    }
}

TEST(AnswerInfo, TextCodesGiveTheRecordsTextThroughTheSecondOutput) {
    struct Case {
        std::int32_t code;
        const char* text;
    };
    const Case cases[] = {
        {1043, kInfo.firstIdentifier}, {1044, kInfo.secondIdentifier}, {4096, kInfo.description},
        {4112, kInfo.boardFamily},     {4128, kInfo.properties},         {4176, kInfo.name},
        {4192, kInfo.version},         {4208, kInfo.buildVersion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Outputs out;
        // Index 7 and third 9 are ignored for texts; only the second output receives the text's
        // address.
        EXPECT_EQ(ask(c.code, 7, 9, out), 0);
        EXPECT_EQ(out.second, c.text);
        EXPECT_TRUE(out.firstUntouched());
        // With a null second output the call still answers 0 and leaves the first output alone.
        EXPECT_EQ(answerInfo(kInfo, c.code, 0, 0, &out.first, nullptr), 0);
        EXPECT_TRUE(out.firstUntouched());
    }
}

TEST(AnswerInfo, IconAndImageGiveSizeThenAddressWhateverTheIndex) {
    struct Case {
        std::int32_t code;
        const unsigned char* data;
        std::size_t size;
    };
    const Case cases[] = {{1041, kIcon, kIconSize}, {1042, kImage, kImageSize}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Index 3 answers the same as 0: neither the icon nor the image varies by index.
        for (std::uint32_t index : {0u, 3u}) {
            Outputs out;
            EXPECT_EQ(ask(c.code, index, index, out), 0);
            EXPECT_EQ(out.first, c.size);
            EXPECT_EQ(out.second, c.data);
        }
        // Each output can be requested alone. The record stores &kIconSize, yet the first output
        // receives the size value, 7 for the icon.
        Outputs sizeOnly;
        EXPECT_EQ(answerInfo(kInfo, c.code, 0, 0, &sizeOnly.first, nullptr), 0);
        EXPECT_EQ(sizeOnly.first, c.size);
        Outputs addressOnly;
        EXPECT_EQ(answerInfo(kInfo, c.code, 0, 0, nullptr, &addressOnly.second), 0);
        EXPECT_EQ(addressOnly.second, c.data);
    }
}

TEST(AnswerInfo, Code2304WritesOneInt32Zero) {
    // Two cells of -1 show that exactly one int32 is written: cells[0] becomes 0, cells[1] stays
    // -1, and the second output still points at cells.
    std::array<std::int32_t, 2> cells{-1, -1};
    const void* second = &cells;
    EXPECT_EQ(answerInfo(kInfo, 2304, 0, 0, cells.data(), &second), 0);
    EXPECT_EQ(cells[0], 0);
    EXPECT_EQ(cells[1], -1);
    EXPECT_EQ(second, &cells);
    EXPECT_EQ(answerInfo(kInfo, 2304, 0, 0, nullptr, nullptr), 0);
}

TEST(AnswerInfo, ConstantLookUpIsExactAndFirstEntryHolds) {
    struct Case {
        const char* name;
        std::int32_t result;
    };
    // Matching is exact and case-sensitive: another case, a trailing space or a prefix all miss
    // with -2070, while the empty name finds its own entry, value 5.
    const Case cases[] = {
        {"ALPHA", 1}, {"BETA", -1},  {"GAMMA", 0x2100000}, {"", 5},
        {"alpha", -2070}, {"ALPHA ", -2070}, {"ALPH", -2070}, {"DELTA", -2070},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const void* second = nullptr;
        // For 4352 the first output carries the name to look up. The answer is the constant's
        // value, and the second output is left at null.
        EXPECT_EQ(answerInfo(kInfo, 4352, 0, 0, const_cast<char*>(c.name), &second), c.result);
        EXPECT_EQ(second, nullptr);
    }
    EXPECT_EQ(answerInfo(kInfo, 4352, 0, 0, nullptr, nullptr), ErrBadArgument);
}

TEST(AnswerInfo, PortCodesCheckTheIndexAgainstThePortCount) {
    struct Case {
        std::int32_t code;
        std::uint32_t index;
        std::uint32_t third;
        std::int32_t result;
    };
    // With one port, every index other than 0 is out of range, 0xFFFFFFFF included. portIndex also
    // requires third to be 0, while portValue ignores it: 4624 with third 5 still gives 1.
    const Case cases[] = {
        {4624, 0, 0, 1},     {4624, 0, 5, 1},     {4624, 1, 0, -2070}, {4624, 0xFFFFFFFFu, 0, -2070},
        {4704, 0, 0, 9},     {4704, 1, 0, -2070},
        {4656, 0, 0, 0},     {4656, 0, 1, -2070}, {4656, 1, 0, -2070},
        {4640, 0, 0, -2130},  // not a port code of this record
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " index " << c.index << " third " << c.third);
        Outputs out;
        EXPECT_EQ(ask(c.code, c.index, c.third, out), c.result);
        EXPECT_TRUE(out.firstUntouched());
        EXPECT_TRUE(out.secondUntouched());
    }
}

TEST(AnswerInfo, PortIndexAnswersEachPortsIndex) {
    constexpr PortAnswer answers[] = {portIndex(4672)};
    // A four-port record with only the 4672 index code, to show that the valid range follows
    // portCount.
    const AppletInfo fourPorts = testRecord(4, answers);
    for (std::uint32_t port = 0; port < 4; ++port) {
        EXPECT_EQ(answerInfo(fourPorts, 4672, port, 0, nullptr, nullptr), static_cast<std::int32_t>(port));
        EXPECT_EQ(answerInfo(fourPorts, 4672, port, 1, nullptr, nullptr), ErrBadArgument);
    }
    // Index 4 equals the port count, which makes it the first index out of range.
    EXPECT_EQ(answerInfo(fourPorts, 4672, 4, 0, nullptr, nullptr), ErrBadArgument);
}

// The first look-ups of several threads build the map once; every thread
// sees every entry. Run under ThreadSanitizer this also shows the build
// does not race.
TEST(ConstantNames, FirstLookUpsFromSeveralThreadsBuildTheMapOnce) {
    // names is filled completely before any c_str is taken, so no later growth can move the
    // strings the entries point to. Entry i is NAME_i with value 3i.
    std::vector<InfoConstant> entries;
    std::vector<std::string> names;
    for (int i = 0; i < 500; ++i) names.push_back("NAME_" + std::to_string(i));
    for (int i = 0; i < 500; ++i) entries.push_back({names[static_cast<std::size_t>(i)].c_str(), i * 3});
    for (int round = 0; round < 20; ++round) {
        // A fresh ConstantNames each round, so all 20 rounds race their first look-ups anew.
        const ConstantNames constants{entries};
        constexpr int kThreads = 8;
        // The gate releases all eight threads together so that their first find calls overlap.
        velk::test::StartGate start{kThreads};
        std::array<int, kThreads> wrong{};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                start.arriveAndWait();
                for (int i = 0; i < 500; i += 7) {
                    // Thread t starts at offset t*61, so the threads probe different names at
                    // once. For example, t=1 with i=7 looks up NAME_68 and expects 204.
                    const auto value = constants.find(names[static_cast<std::size_t>((i + t * 61) % 500)]);
                    if (!value || *value != ((i + t * 61) % 500) * 3) ++wrong[static_cast<std::size_t>(t)];
                }
                // NAME_500 is one past the last entry and must not be found.
                if (constants.find("NAME_500")) ++wrong[static_cast<std::size_t>(t)];
            });
        }
        for (std::thread& thread : threads) thread.join();
        // Each thread counts misses in its own cell, so no counter is shared while the threads
        // run.
        for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[static_cast<std::size_t>(t)], 0) << "thread " << t;
    }
}

}  // namespace
}  // namespace velk::applets
