// What an applet's Info export answers, checked as a host reads it: texts
// and numbers by code, enumeration constants by their exact names, the icon
// and the embedded design, and the handles of the last instance. An applet's
// Info test derives its fixture from InfoAnswers and gives its own table to
// each check.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "named_applet.h"

namespace velk::test {

struct InfoText {
    std::int32_t code;
    const char* text;
};

// A code that answers a number and writes nothing, with its index and third
// argument.
struct InfoNumber {
    std::int32_t code;
    std::uint32_t index;
    std::uint32_t third;
    std::int32_t result;
};

struct InfoConstant {
    const char* name;
    std::int32_t value;
};

// The code that looks an enumeration constant up by its name.
inline constexpr std::int32_t kInfoConstantByName = 4352;
// Info's answer to a name or index it does not know.
inline constexpr std::int32_t kInfoUnknown = -2070;

template <class Fixture>
class InfoAnswers : public Fixture {
protected:
    using InfoText = velk::test::InfoText;
    using InfoNumber = velk::test::InfoNumber;
    using InfoConstant = velk::test::InfoConstant;

    // Each code answers 0 and writes its text; with `withoutOutputToo`, it
    // answers 0 with nowhere to write as well.
    void expectInfoTexts(std::span<const InfoText> texts, bool withoutOutputToo = false) {
        for (const InfoText& t : texts) {
            const char* text = nullptr;
            EXPECT_EQ(this->api.Info(t.code, 0, 0, nullptr, &text), 0) << t.code;
            EXPECT_STREQ(text, t.text) << t.code;
            if (withoutOutputToo) {
                EXPECT_EQ(this->api.Info(t.code, 0, 0, nullptr, nullptr), 0) << t.code;
            }
        }
    }
    void expectInfoTexts(std::initializer_list<InfoText> texts, bool withoutOutputToo = false) {
        expectInfoTexts(std::span<const InfoText>(texts.begin(), texts.size()), withoutOutputToo);
    }

    // Codes 1043 and 1044 answer two different identifiers of 36 characters.
    void expectTwoIdentifiers() {
        const char* first = nullptr;
        const char* second = nullptr;
        ASSERT_EQ(this->api.Info(1043, 0, 0, nullptr, &first), 0);
        ASSERT_EQ(this->api.Info(1044, 0, 0, nullptr, &second), 0);
        EXPECT_EQ(std::strlen(first), 36u);
        EXPECT_EQ(std::strlen(second), 36u);
        EXPECT_STRNE(first, second);
    }

    void expectInfoNumbers(std::span<const InfoNumber> numbers) {
        for (const InfoNumber& n : numbers) {
            EXPECT_EQ(this->api.Info(n.code, n.index, n.third, nullptr, nullptr), n.result)
                << n.code << "/" << n.index;
        }
    }

    // Each constant answers its value by its exact name.
    void expectConstantsByName(std::span<const InfoConstant> constants) {
        for (const InfoConstant& c : constants) {
            EXPECT_EQ(this->api.Info(kInfoConstantByName, 0, 0, const_cast<char*>(c.name), nullptr), c.value)
                << c.name;
        }
    }

    // The names are not the applet's constants, and neither is no name at all.
    void expectConstantsRefused(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            EXPECT_EQ(this->api.Info(kInfoConstantByName, 0, 0, const_cast<char*>(name), nullptr), kInfoUnknown)
                << name;
        }
        EXPECT_EQ(this->api.Info(kInfoConstantByName, 0, 0, nullptr, nullptr), kInfoUnknown);
    }

    // Code 1041 hands out the icon, whatever the index and third argument: a
    // PNG of 32 by 32 pixels, 8-bit RGBA.
    void expectIconIsA32By32RgbaPng(std::uint32_t index, std::uint32_t third) {
        std::uintptr_t size = 0;
        const unsigned char* icon = nullptr;
        ASSERT_EQ(this->api.Info(1041, index, third, &size, &icon), 0);
        ASSERT_NE(icon, nullptr);
        ASSERT_GT(size, 24u);
        EXPECT_EQ(std::memcmp(icon, "\x89PNG\r\n\x1a\n", 8), 0);
        EXPECT_EQ(std::memcmp(icon + 16, "\0\0\0\x20\0\0\0\x20\x08\x06", 10), 0);
    }

    // Code 1042 hands out the design the library embeds: the bytes of the
    // applet's design description.
    void expectImageIsTheDesign() {
        std::ifstream file(appletDesign(this->appletName()), std::ios::binary);
        ASSERT_TRUE(file);
        const std::vector<char> design{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        std::uintptr_t size = 0;
        const char* image = nullptr;
        ASSERT_EQ(this->api.Info(1042, 0, 0, &size, &image), 0);
        ASSERT_EQ(size, design.size());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(std::memcmp(image, design.data(), design.size()), 0);
    }

    // The handle a code hands out: 4144 the board's, 4160 the design's, both
    // of the last instance opened.
    void* infoHandle(std::int32_t code) {
        void* handle = nullptr;
        EXPECT_EQ(this->api.Info(code, 0, 0, &handle, nullptr), 0) << code;
        return handle;
    }
};

}  // namespace velk::test
