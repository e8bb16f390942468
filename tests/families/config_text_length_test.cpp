// Texts in a saved configuration file: a text value keeps at most 1,023
// characters in the file, whatever the instance holds.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "family_fixture.h"

namespace {

using velk::test::AppletUnderTest;
namespace sdk = velk::applets::sdk;

class ConfigTextLengthFamily : public velk::test::ExportAccess<AppletUnderTest> {
protected:
    // The value of `key`'s first line after `section`, between its quotes;
    // "<missing>" when the section has no such line.
    static std::string savedText(const std::string& file, const std::string& section, const std::string& key) {
        const std::size_t start = file.find(section);
        if (start == std::string::npos) return "<missing>";
        const std::string prefix = "\n" + key + "='";
        const std::size_t at = file.find(prefix, start);
        if (at == std::string::npos) return "<missing>";
        const std::size_t from = at + prefix.size();
        const std::size_t end = file.find("';", from);
        return end == std::string::npos ? "<unterminated>" : file.substr(from, end - from);
    }
};

TEST_P(ConfigTextLengthFamily, ASavedTextIsCutAfter1023Characters) {
    ASSERT_EQ(open(0), 0);
    const std::int32_t textKeys[] = {sdk::FG_LUT_CUSTOM_FILE, sdk::FG_DEBUGFILE};
    const char* const names[] = {"FG_LUT_CUSTOM_FILE", "FG_DEBUGFILE"};
    const std::string before = save();
    int checked = 0;
    for (std::size_t k = 0; k < std::size(textKeys); ++k) {
        if (savedText(before, "[Port A]", names[k]) == "<missing>") continue;
        for (std::size_t length : {std::size_t{1022}, std::size_t{1023}, std::size_t{1024}, std::size_t{1100}}) {
            // A name as a host could give it: a directory, then a long file name.
            std::string text = "/tmp/";
            while (text.size() < length) text += static_cast<char>('a' + text.size() % 26);
            for (std::uint32_t port : ports()) ASSERT_EQ(setText(textKeys[k], text, port), 0) << names[k];
            const std::string file = save();
            for (std::uint32_t port : ports()) {
                const std::string section = std::string("[Port ") + char('A' + port) + "]";
                EXPECT_EQ(savedText(file, section, names[k]), text.substr(0, 1023))
                    << names[k] << " of " << length << " characters on port " << port;
                // The instance itself keeps the whole text.
                EXPECT_EQ(getText(textKeys[k], port), text) << names[k];
            }
            EXPECT_EQ(load(file), 0) << names[k] << " of " << length << " characters";
        }
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no text key in the file";
}

VELK_FAMILY_SUITE(ConfigTextLengthFamily, config);

}  // namespace
