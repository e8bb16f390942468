// The section lines of the configuration and LUT files ("[Port A]", "[red]").
#pragma once

#include <string_view>

namespace velk::framework {

namespace detail {
inline std::string_view withoutBlanksAround(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const std::size_t start = text.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(kBlanks) + 1 - start);
}
}  // namespace detail

// Whether `line` is the header `section` and nothing else, blanks and the
// line end around either aside. A line that holds the name among other text
// (a saved file name such as "/data/[Port B]/cam.lut") begins no section.
inline bool isSectionLine(std::string_view line, std::string_view section) {
    return detail::withoutBlanksAround(line) == detail::withoutBlanksAround(section);
}

}  // namespace velk::framework
