// The applet-information request protocol behind the `Info` export, the same
// in every applet: an applet describes its answers as an AppletInfo record
// (texts, icon, design image, numbers, per-port answers, enumeration
// constants) and its `Info` calls answerInfo with it. No instance is needed
// and no lock is taken; the only state is the constant-name map, built once
// per process on the first look-up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

#include "engine/info_tree.h"

extern "C" const unsigned char velk_embedded_hap[];
extern "C" const std::size_t velk_embedded_hap_size;

namespace velk::applets {

// Request codes of the protocol whose answer does not depend on the applet's tables.
namespace info_code {
inline constexpr std::int32_t kIcon = 1041;
inline constexpr std::int32_t kDesignImage = 1042;
inline constexpr std::int32_t kFirstIdentifier = 1043;
inline constexpr std::int32_t kSecondIdentifier = 1044;
inline constexpr std::int32_t kDesignFileMagic = 2176;
inline constexpr std::int32_t kZeroInt32 = 2304;
inline constexpr std::int32_t kDescription = 4096;
inline constexpr std::int32_t kBoardFamily = 4112;
inline constexpr std::int32_t kProperties = 4128;
inline constexpr std::int32_t kBoardHandle = 4144;
inline constexpr std::int32_t kHapHandle = 4160;
inline constexpr std::int32_t kName = 4176;
inline constexpr std::int32_t kVersion = 4192;
inline constexpr std::int32_t kBuildVersion = 4208;
inline constexpr std::int32_t kConstantValue = 4352;
inline constexpr std::int32_t kProcessCount = 4608;
}  // namespace info_code

// One enumeration constant that code 4352 answers by name.
struct InfoConstant {
    const char* name;
    std::int32_t value;
};

// The process-wide map from constant name (exact, case-sensitive) to value.
// It is built from the entries on the first look-up, once, even when several
// threads make that look-up together, and only read afterwards. Where a name
// is listed twice the first entry holds. Constant-initialised, so an applet
// can keep one in a namespace-scope record without start-up order concerns.
class ConstantNames {
public:
    constexpr explicit ConstantNames(std::span<const InfoConstant> entries) : entries_(entries) {}
    // Entries kept in another source file, read through a pointer so that a
    // record naming them stays constant-initialised.
    constexpr explicit ConstantNames(const std::span<const InfoConstant>* entries) : source_(entries) {}
    ConstantNames(const ConstantNames&) = delete;
    ConstantNames& operator=(const ConstantNames&) = delete;

    std::span<const InfoConstant> entries() const { return source_ != nullptr ? *source_ : entries_; }
    std::optional<std::int32_t> find(std::string_view name) const;

private:
    std::span<const InfoConstant> entries_;
    const std::span<const InfoConstant>* source_ = nullptr;
    mutable std::once_flag built_;
    mutable std::optional<std::unordered_map<std::string_view, std::int32_t>> map_;
};

// The number of distinct constant names of enumeration tables.
constexpr std::size_t distinctConstantCount(std::span<const EnumTable> tables) {
    std::size_t count = 0;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        for (std::size_t r = 0; r < tables[t].size(); ++r) {
            bool earlier = false;
            for (std::size_t u = 0; u <= t && !earlier; ++u) {
                const std::size_t end = u == t ? r : tables[u].size();
                for (std::size_t q = 0; q < end && !earlier; ++q) {
                    earlier = std::string_view(tables[u][q].constantName) == tables[t][r].constantName;
                }
            }
            count += earlier ? 0 : 1;
        }
    }
    return count;
}

// The constants of an applet that answers the names of its enumeration
// rows: each name once, with its value, in the order the tables first list
// them. A name listed with two values, or a count other than N, stops the
// compilation.
template <std::size_t N>
consteval std::array<InfoConstant, N> constantsOfEnumTables(std::span<const EnumTable> tables) {
    std::array<InfoConstant, N> constants{};
    std::size_t count = 0;
    for (const EnumTable& table : tables) {
        for (const EnumTableRow& row : table) {
            bool listed = false;
            for (std::size_t i = 0; i < count && !listed; ++i) {
                listed = std::string_view(constants[i].name) == row.constantName;
                if (listed && constants[i].value != row.value) throw "an enumeration constant with two values";
            }
            if (listed) continue;
            if (count == N) throw "more enumeration constants than counted";
            constants[count++] = {row.constantName, row.value};
        }
    }
    if (count != N) throw "fewer enumeration constants than counted";
    return constants;
}

// A code answered with a bare number and nothing written.
struct InfoNumber {
    std::int32_t code;
    std::int32_t result;
};

// A code answered per port: the index argument names the port, and an index
// at or above the port count is refused with -2070.
struct PortAnswer {
    enum class Kind : std::uint8_t {
        Value,  // every port answers `value`
        Index,  // a port answers its own index, when the third argument is 0 (else -2070)
    };
    std::int32_t code;
    Kind kind;
    std::int32_t value;
};

constexpr PortAnswer portValue(std::int32_t code, std::int32_t value) {
    return {code, PortAnswer::Kind::Value, value};
}
constexpr PortAnswer portIndex(std::int32_t code) { return {code, PortAnswer::Kind::Index, 0}; }

// Bytes the library embeds; the size is read through a pointer so that a
// record naming the design image (whose size the build defines elsewhere)
// stays constant-initialised.
struct EmbeddedBytes {
    const unsigned char* data;
    const std::size_t* size;
};

// The design image every applet library embeds (cmake/EmbedFile.cmake).
inline constexpr EmbeddedBytes kEmbeddedDesign{velk_embedded_hap, &velk_embedded_hap_size};

// Everything an applet answers through `Info`. Texts and bytes are constant
// data of the library that the caller only reads.
struct AppletInfo {
    const char* firstIdentifier;   // 1043: canonical lower-case UUID
    const char* secondIdentifier;  // 1044: canonical lower-case UUID
    const char* description;       // 4096: one sentence
    const char* boardFamily;       // 4112, e.g. "Travenne:Area"
    const char* properties;        // 4128: "class=...,family=...,..."
    const char* name;              // 4176
    const char* version;           // 4192
    const char* buildVersion;      // 4208
    EmbeddedBytes icon;            // 1041: PNG, 32 by 32 pixels
    EmbeddedBytes designImage;     // 1042: normally kEmbeddedDesign
    std::int32_t processCount;     // 4608, also FG_NR_OF_PROCESSES
    std::uint32_t portCount;       // ports 0 to portCount - 1 for the per-port codes
    std::span<const InfoNumber> numbers;
    std::span<const PortAnswer> portAnswers;
    ConstantNames constants;       // 4352
};

// Answers one `Info` request. out1 is the address of a pointer-sized output
// (sizes and handles; an int32 for 2304), except for 4352 where it is the
// constant name; out2 is the address of a pointer output (texts, bytes). A
// null output is never written. Unknown codes give ErrNotSupported (-2130).
std::int32_t answerInfo(const AppletInfo& info, std::int32_t code, std::uint32_t index, std::uint32_t third,
                        void* out1, void* out2);

// The Info export of an applet whose answers are `kInfo`.
template <const AppletInfo& kInfo>
std::int32_t answerInfoOf(std::int32_t code, std::uint32_t index, std::uint32_t third, void* out1, void* out2) {
    return answerInfo(kInfo, code, index, third, out1, out2);
}

}  // namespace velk::applets
