// Orvalin's answers to the applet-information requests, through its Info
// export over velk::orvalin::kInfo (this test executable's design image stands in for
// the one the applet library embeds).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "library_binding.h"
#include "orvalin_tables.h"

// Defined in this test executable's own design file. The image test compares the answer for 1042
// with this address and size.
extern "C" const unsigned char velk_embedded_hap[];
extern "C" const std::size_t velk_embedded_hap_size;

namespace velk::orvalin {
namespace {

// Info's entry point instantiated over kInfo, taking the code, index, third and two outputs.
constexpr auto info = &applets::answerInfoOf<kInfo>;

// Look-ups pass the name through the first output and null as the second.
std::int32_t lookUp(const char* name) { return info(4352, 0, 0, const_cast<char*>(name), nullptr); }

const char* text(std::int32_t code) {
    // Starts at null, so a code that is not answered returns null after the failed expectation.
    const char* answer = nullptr;
    EXPECT_EQ(info(code, 0, 0, nullptr, &answer), 0) << code;
    return answer;
}

// 36 characters: lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12 joined by hyphens.
bool isCanonicalUuid(std::string_view id) {
    // Positions 8, 13, 18 and 23 must be hyphens and every other position 0-9 or a-f, so
    // upper-case hexadecimal fails.
    if (id.size() != 36) return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = id[i];
        const bool digit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (hyphen ? c != '-' : !digit) return false;
    }
    return true;
}

// The bytes that code 1041 or 1042 hands out: size first, address second.
std::span<const unsigned char> bytes(std::int32_t code, std::uint32_t index) {
    // Index and third get the same value; size and data must both be written before the span is
    // built.
    std::uintptr_t size = 0;
    const unsigned char* data = nullptr;
    EXPECT_EQ(info(code, index, index, &size, &data), 0) << code;
    return {data, size};
}

std::uint32_t bigEndian32(const unsigned char* bytes) {
    // Reads four bytes most significant first, the order in which PNG stores width and height.
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

TEST(OrvalinInfo, EveryConstantIsFoundByItsExactName) {
    std::set<std::string_view> names;
    for (const applets::InfoConstant& constant : kInfoConstants) {
        names.insert(constant.name);
        EXPECT_EQ(lookUp(constant.name), constant.value) << constant.name;
    }
    // Counts distinct names: a name listed twice in kInfoConstants is inserted once, and the total
    // must be 148.
    EXPECT_EQ(names.size(), 148u);
}

TEST(OrvalinInfo, AnswersTheDocumentedCases) {
    struct Case {
        std::int32_t code;
        std::uint32_t index;
        std::uint32_t third;
        const char* name;  // the first pointer, for 4352
        std::int32_t result;
    };
    const Case cases[] = {
        {4352, 0, 0, "FG_GEOMETRY_2X2M_1Y", 35782928},
        {4352, 0, 0, "fg_geometry_2x2m_1y", -2070},
        {4352, 0, 0, "FG_YES", 1},
        {4352, 0, 0, "ATM_SYNCHRONIZED", 3},
        {4352, 0, 0, "FG_GEOMETRY_2X2M", -2070},
        {4352, 0, 0, nullptr, -2070},
        {4704, 0, 0, nullptr, 10},
        {4704, 1, 0, nullptr, 10},
        {4704, 2, 0, nullptr, -2070},
        {4656, 1, 0, nullptr, 1},
        {4656, 1, 5, nullptr, -2070},
        {4656, 0, 0, nullptr, 0},
        {4672, 1, 0, nullptr, 1},
        {4672, 2, 0, nullptr, -2070},
        {4624, 1, 0, nullptr, 1},
        {4640, 1, 3, nullptr, 1},
        {4688, 2, 0, nullptr, -2070},
        {848, 0, 0, nullptr, 0},
        {1040, 0, 0, nullptr, 0},
        {2160, 0, 0, nullptr, 0},
        {2192, 0, 0, nullptr, 0},
        {2560, 0, 0, nullptr, 0},
        {3072, 0, 0, nullptr, 0},
        {3328, 0, 0, nullptr, 0},
        {1045, 0, 0, nullptr, 1},
        {2816, 0, 0, nullptr, 1},
        {1792, 0, 0, nullptr, 2},
        {1872, 0, 0, nullptr, 2},
        {1888, 0, 0, nullptr, 2},
        {2048, 0, 0, nullptr, 131073},
        {2176, 0, 0, nullptr, 30097},
        {4608, 0, 0, nullptr, 2},
        {12345, 0, 0, nullptr, -2130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " index " << c.index << " third " << c.third << " "
                                        << (c.name != nullptr ? c.name : "(null)"));
        // second points at the case before the call and must still point there after it, so none
        // of these codes may write the second output.
        const void* second = &c;
        EXPECT_EQ(info(c.code, c.index, c.third, const_cast<char*>(c.name), &second), c.result);
        EXPECT_EQ(second, &c);
    }
}

TEST(OrvalinInfo, Texts) {
    EXPECT_STREQ(text(4112), "Travenne:Area");
    EXPECT_STREQ(text(4128), "class=standard,family=acquisition,type=dual,sensortype=area,color=bayer,interface=cl");
    EXPECT_STREQ(text(4176), "Orvalin");
    EXPECT_STREQ(text(4192), "2.1.0.3");
    EXPECT_STREQ(text(4208), "2.1.0.3.20180718.073911");
    const std::string description = text(4096);
    // Checks only the closing full stop and five phrases, not the whole text.
    EXPECT_EQ(description.back(), '.');
    for (const char* words : {"12-bit", "Bayer demosaicing", "white balancing", "lookup table", "two Camera Link base"})
        EXPECT_NE(description.find(words), std::string::npos) << words;
}

TEST(OrvalinInfo, IdentifiersAreTwoCanonicalLowerCaseUuids) {
    const std::string first = text(1043);
    const std::string second = text(1044);
    EXPECT_TRUE(isCanonicalUuid(first)) << first;
    EXPECT_TRUE(isCanonicalUuid(second)) << second;
    // Upper case, a misplaced hyphen and one digit short must all be rejected.
    for (const char* wrong : {"E98F5C09-AEED-40B8-8065-12C0796298F6", "e98f5c09aeed-40b8-8065-12c0796298f6-",
                              "e98f5c09-aeed-40b8-8065-12c0796298f"})
        EXPECT_FALSE(isCanonicalUuid(wrong)) << wrong;
    EXPECT_NE(first, second);
}

TEST(OrvalinInfo, IdentifierWithANullSecondOutputWritesNothing) {
    // 77 is a sentinel: an identifier code with a null second output answers 0 and leaves the
    // first output at 77.
    std::uintptr_t first = 77;
    EXPECT_EQ(info(1043, 0, 0, &first, nullptr), 0);
    EXPECT_EQ(first, 77u);
}

TEST(OrvalinInfo, IconIsA32By32RgbaPng) {
    // Index 5 must answer the same icon as any other index.
    const std::span<const unsigned char> icon = bytes(1041, 5);
    ASSERT_EQ(icon.data(), kIcon);
    ASSERT_EQ(icon.size(), kIconSize);
    // 33 bytes reach through the IHDR chunk (8 signature, 4 length, 4 type, 13 data, 4 checksum),
    // so every index read below is in range.
    ASSERT_GE(icon.size(), 33u);
    EXPECT_EQ(std::memcmp(icon.data(), "\x89PNG\r\n\x1a\n", 8), 0);
    EXPECT_EQ(std::memcmp(&icon[12], "IHDR", 4), 0);
    EXPECT_EQ(bigEndian32(&icon[16]), 32u);  // width
    EXPECT_EQ(bigEndian32(&icon[20]), 32u);  // height
    EXPECT_EQ(icon[24], 8);                  // bits per sample
    EXPECT_EQ(icon[25], 6);                  // RGBA
    // IEND's type sits 8 bytes before the end, followed only by its 4-byte checksum, since IEND
    // carries no data.
    EXPECT_EQ(std::memcmp(&icon[icon.size() - 8], "IEND", 4), 0);
}

TEST(OrvalinInfo, ImageIsTheEmbeddedDesign) {
    const std::span<const unsigned char> image = bytes(1042, 0);
    EXPECT_EQ(image.data(), velk_embedded_hap);
    EXPECT_EQ(image.size(), velk_embedded_hap_size);
}

// The remembered handles are the process's and are only ever replaced: the
// test looks in a process of its own, where nothing was remembered before
// it, and leaves this process's handles as they were. What it saw goes to
// its error output, which a failure shows; its exit status says whether it
// saw what it should.
[[noreturn]] void lookAtRememberedHandles() {
    // Each slot first points at before itself, so a slot the call left unwritten cannot pass as
    // null.
    void* before[2] = {&before, &before};
    const bool answeredBefore =
        info(4144, 0, 0, &before[0], nullptr) == 0 && info(4160, 0, 0, &before[1], nullptr) == 0;
    // Static, so the remembered addresses stay valid until _Exit.
    static int board = 0;
    static int hap = 0;
    framework::rememberBoardHandle(&board);
    framework::rememberHapHandle(&hap);
    void* after[2] = {nullptr, nullptr};
    // Index and third of 1 for 4144 show the handle ignores them. The last call checks that 4144
    // still answers 0 with a null first output.
    const bool answeredAfter = info(4144, 1, 1, &after[0], nullptr) == 0 && info(4160, 0, 0, &after[1], nullptr) == 0 &&
                               info(4144, 0, 0, nullptr, nullptr) == 0;
    std::fprintf(stderr, "before: %p %p (answered %d); after: %p %p (answered %d); remembered: %p %p\n", before[0],
                 before[1], answeredBefore ? 1 : 0, after[0], after[1], answeredAfter ? 1 : 0,
                 static_cast<void*>(&board), static_cast<void*>(&hap));
    const bool fine = answeredBefore && answeredAfter && before[0] == nullptr && before[1] == nullptr &&
                      after[0] == &board && after[1] == &hap;
    // _Exit ends the child without destructors; its status is the only result EXPECT_EXIT checks,
    // and stderr holds what it saw.
    std::_Exit(fine ? 0 : 1);
}

TEST(OrvalinInfo, HandlesAreNullUntilRememberedThenTheLastRemembered) {
    // The threadsafe style runs the test binary anew for the child, so the child starts with no
    // handle remembered and this process's handles stay untouched.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(lookAtRememberedHandles(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace velk::orvalin
