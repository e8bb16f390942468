// The parameter-info tree as data: an applet lists its enumeration tables
// and its catalogue as constant rows, and the builder here adds them to one
// port of the instance's ParameterInfoSet, followed by the nodes of direct
// register access and of the CQ parameters opened for direct access.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <tuple>
#include <vector>

#include "parameter_info.h"
#include "velk/fg_types.h"
#include "velk/platform_abi.h"

namespace velk::applets {

// One value of an enumerated parameter: the label shown to a user, the value
// the host writes and reads, and the value's constant name; an output
// format (FG_FORMAT's rows) also carries the bits of one colour component,
// which the output stage shifts by.
struct EnumTableRow {
    const char* label;
    std::int32_t value;
    const char* constantName;
    std::int32_t componentBits = 0;  // 0 in every table but the output formats
};

// A whole enumeration table; a parameter always uses all of its rows, in order.
using EnumTable = std::span<const EnumTableRow>;

// An output stage's formats as its table: a format row without the bits of
// its component stops the compilation.
constexpr EnumTable outputFormatTable(EnumTable formats) {
    for (const EnumTableRow& row : formats) {
        if (row.componentBits <= 0) throw "an output format without the bits of its component";
    }
    return formats;
}

// Int32 and Int64 rows keep their signed limits in the integer fields as
// two's complement (use int32Row and int64Row).
enum class InfoRowKind : std::uint8_t { Category, Enumeration, UInt32, UInt64, Double, Array, Text, Int32, Int64 };

inline constexpr std::int8_t kEveryProcess = -1;

// One add of the catalogue. The rows are listed in the order of the adds:
// a category before everything below it, a category's sub-categories (with
// all below them) before its own nodes. `parent` is the position of the
// parent category's row, -1 for a top-level category. A row meant for one
// process only (a node that differs between processes) names it in `process`.
struct InfoTreeRow {
    InfoRowKind kind = InfoRowKind::Category;
    std::int8_t process = kEveryProcess;
    std::int16_t parent = -1;
    const char* displayName = nullptr;
    const char* parameterName = nullptr;
    std::int32_t id = 0;
    std::int32_t accessFlags = 0;
    std::int32_t flagB = 0;
    const char* unit = nullptr;
    // Enumeration: the position of its table in the applet's enumeration tables.
    std::uint16_t enumTable = 0;
    // UInt32, UInt64 and Array: limits and increment; Array: element count.
    std::uint64_t intMin = 0;
    std::uint64_t intMax = 0;
    std::uint64_t intInc = 0;
    std::int32_t count = 0;
    // Double.
    double doubleMin = 0.0;
    double doubleMax = 0.0;
    double doubleInc = 0.0;
    // Text: a file filter or an empty text.
    const char* text = nullptr;
};

// Every node an applet builds itself carries this flagC.
inline constexpr std::int32_t kCatalogueFlagC = 1;

// ---- row makers, so that a catalogue reads as one line per node ----

constexpr InfoTreeRow categoryRow(std::int16_t parent, const char* displayName) {
    InfoTreeRow row;
    row.kind = InfoRowKind::Category;
    row.parent = parent;
    row.displayName = displayName;
    return row;
}

constexpr InfoTreeRow valueRow(InfoRowKind kind, std::int16_t parent, const char* displayName,
                               const char* parameterName, std::int32_t id, std::int32_t accessFlags,
                               std::int32_t flagB, const char* unit) {
    InfoTreeRow row;
    row.kind = kind;
    row.parent = parent;
    row.displayName = displayName;
    row.parameterName = parameterName;
    row.id = id;
    row.accessFlags = accessFlags;
    row.flagB = flagB;
    row.unit = unit;
    return row;
}

constexpr InfoTreeRow enumRow(std::int16_t parent, const char* displayName, const char* parameterName,
                              std::int32_t id, std::uint16_t table, std::int32_t accessFlags, std::int32_t flagB,
                              const char* unit) {
    InfoTreeRow row = valueRow(InfoRowKind::Enumeration, parent, displayName, parameterName, id, accessFlags, flagB, unit);
    row.enumTable = table;
    return row;
}

// An integer row: limits and increment of kind UInt32 or UInt64.
constexpr InfoTreeRow integerRow(InfoRowKind kind, std::int16_t parent, const char* displayName,
                                 const char* parameterName, std::int32_t id, std::uint64_t min, std::uint64_t max,
                                 std::uint64_t inc, std::int32_t accessFlags, std::int32_t flagB, const char* unit) {
    InfoTreeRow row = valueRow(kind, parent, displayName, parameterName, id, accessFlags, flagB, unit);
    row.intMin = min;
    row.intMax = max;
    row.intInc = inc;
    return row;
}

constexpr InfoTreeRow uint32Row(std::int16_t parent, const char* displayName, const char* parameterName,
                                std::int32_t id, std::uint32_t min, std::uint32_t max, std::uint32_t inc,
                                std::int32_t accessFlags, std::int32_t flagB, const char* unit) {
    return integerRow(InfoRowKind::UInt32, parent, displayName, parameterName, id, min, max, inc, accessFlags, flagB,
                      unit);
}

constexpr InfoTreeRow uint64Row(std::int16_t parent, const char* displayName, const char* parameterName,
                                std::int32_t id, std::uint64_t min, std::uint64_t max, std::uint64_t inc,
                                std::int32_t accessFlags, std::int32_t flagB, const char* unit) {
    return integerRow(InfoRowKind::UInt64, parent, displayName, parameterName, id, min, max, inc, accessFlags, flagB,
                      unit);
}

// Signed integer rows: the limits travel as two's complement in the unsigned fields.
constexpr InfoTreeRow int32Row(std::int16_t parent, const char* displayName, const char* parameterName,
                               std::int32_t id, std::int32_t min, std::int32_t max, std::int32_t inc,
                               std::int32_t accessFlags, std::int32_t flagB, const char* unit) {
    return integerRow(InfoRowKind::Int32, parent, displayName, parameterName, id, static_cast<std::uint64_t>(min),
                      static_cast<std::uint64_t>(max), static_cast<std::uint64_t>(inc), accessFlags, flagB, unit);
}

constexpr InfoTreeRow int64Row(std::int16_t parent, const char* displayName, const char* parameterName,
                               std::int32_t id, std::int64_t min, std::int64_t max, std::int64_t inc,
                               std::int32_t accessFlags, std::int32_t flagB, const char* unit) {
    return integerRow(InfoRowKind::Int64, parent, displayName, parameterName, id, static_cast<std::uint64_t>(min),
                      static_cast<std::uint64_t>(max), static_cast<std::uint64_t>(inc), accessFlags, flagB, unit);
}

constexpr InfoTreeRow doubleRow(std::int16_t parent, const char* displayName, const char* parameterName,
                                std::int32_t id, double min, double max, double inc, std::int32_t accessFlags,
                                std::int32_t flagB, const char* unit) {
    InfoTreeRow row = valueRow(InfoRowKind::Double, parent, displayName, parameterName, id, accessFlags, flagB, unit);
    row.doubleMin = min;
    row.doubleMax = max;
    row.doubleInc = inc;
    return row;
}

constexpr InfoTreeRow arrayRow(std::int16_t parent, const char* displayName, const char* parameterName,
                               std::int32_t id, std::int32_t count, std::uint32_t min, std::uint32_t max,
                               std::uint32_t inc, std::int32_t accessFlags, std::int32_t flagB, const char* unit) {
    InfoTreeRow row =
        integerRow(InfoRowKind::Array, parent, displayName, parameterName, id, min, max, inc, accessFlags, flagB, unit);
    row.count = count;
    return row;
}

constexpr InfoTreeRow textRow(std::int16_t parent, const char* displayName, const char* parameterName,
                              std::int32_t id, const char* text, std::int32_t accessFlags, std::int32_t flagB,
                              const char* unit) {
    InfoTreeRow row = valueRow(InfoRowKind::Text, parent, displayName, parameterName, id, accessFlags, flagB, unit);
    row.text = text;
    return row;
}

// The same row, built only for one process.
constexpr InfoTreeRow onProcess(std::int8_t process, InfoTreeRow row) {
    row.process = process;
    return row;
}

namespace info_tree_detail {

template <class Section>
inline constexpr std::size_t kSectionRows = std::tuple_size_v<Section>;
template <std::size_t N>
inline constexpr std::size_t kSectionRows<InfoTreeRow[N]> = N;

}  // namespace info_tree_detail

// A catalogue made of sections in order: an applet's own rows and the rows
// applets share. Each section names its parents by their position in the
// section (-1 for a top-level category); placing it moves them by the rows
// before it, so that a row added to one section renumbers nothing else.
template <class... Sections>
constexpr auto placeSections(const Sections&... sections) {
    std::array<InfoTreeRow, (info_tree_detail::kSectionRows<Sections> + ...)> rows{};
    std::size_t n = 0;
    const auto place = [&rows, &n](std::span<const InfoTreeRow> section) {
        const std::size_t start = n;
        for (const InfoTreeRow& row : section) {
            if (row.parent >= static_cast<std::int64_t>(section.size())) {
                throw "a section row whose parent lies outside its section";
            }
            rows[n] = row;
            if (row.parent >= 0) rows[n].parent = static_cast<std::int16_t>(row.parent + start);
            ++n;
        }
    };
    (place(std::span<const InfoTreeRow>(sections)), ...);
    return rows;
}

// The categories and value nodes a catalogue gives `process`.
struct InfoTreeCounts {
    std::size_t categories;
    std::size_t nodes;
    constexpr bool operator==(const InfoTreeCounts&) const = default;
};
constexpr InfoTreeCounts infoTreeCounts(std::span<const InfoTreeRow> rows, int process) {
    InfoTreeCounts counts{0, 0};
    for (const InfoTreeRow& row : rows) {
        if (row.process != kEveryProcess && row.process != process) continue;
        ++(row.kind == InfoRowKind::Category ? counts.categories : counts.nodes);
    }
    return counts;
}

// True when a catalogue can be built as it stands: every parent is an
// earlier category row, categories are built for every process, value rows
// have names, an id and a table that exists, and no process gets two value
// rows with one id. Meant for a static_assert beside the rows.
constexpr bool infoTreeIsConsistent(std::span<const InfoTreeRow> rows, std::size_t enumTableCount) {
    const auto present = [](const char* text) { return text != nullptr && *text != '\0'; };
    const auto sharesProcess = [](const InfoTreeRow& a, const InfoTreeRow& b) {
        return a.process == kEveryProcess || b.process == kEveryProcess || a.process == b.process;
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const InfoTreeRow& row = rows[i];
        if (!present(row.displayName)) return false;
        if (row.parent >= 0) {
            if (static_cast<std::size_t>(row.parent) >= i) return false;
            if (rows[static_cast<std::size_t>(row.parent)].kind != InfoRowKind::Category) return false;
        }
        if (row.kind == InfoRowKind::Category) {
            if (row.process != kEveryProcess) return false;
            continue;
        }
        if (row.parent < 0 || !present(row.parameterName) || row.id < 1 || row.unit == nullptr) return false;
        if (row.kind == InfoRowKind::Enumeration && row.enumTable >= enumTableCount) return false;
        if (row.kind == InfoRowKind::Text && row.text == nullptr) return false;
        if (row.kind == InfoRowKind::UInt32 && (row.intMin > 0xFFFFFFFFu || row.intMax > 0xFFFFFFFFu)) return false;
        if (row.kind == InfoRowKind::Int32) {
            const auto min = static_cast<std::int64_t>(row.intMin);
            const auto max = static_cast<std::int64_t>(row.intMax);
            if (min < -0x80000000LL || max > 0x7FFFFFFFLL || min > max) return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (rows[j].kind != InfoRowKind::Category && rows[j].id == row.id && sharesProcess(rows[j], row)) {
                return false;
            }
        }
    }
    return true;
}

// Value nodes by SDK id, as the wrapper keeps them per process.
using InfoNodeMap = framework::InfoNodeIndex;

// Adds the rows meant for `process` to `port`, in row order, and records
// every value node in `nodes` under its id. Enumeration entries are the rows
// of the node's table: label as name, value, constant name as description.
void addCatalogue(framework::ParameterInfoSet& set, int port, int process, std::span<const InfoTreeRow> rows,
                  std::span<const EnumTable> enumTables, InfoNodeMap& nodes);

// The top-level category "Direct Register Access" with one node per register
// of the design: "<name> (<width>)", "DRA_<name>", id = index + 1,000,000,
// kind 1 up to 32 bits and kind 9 above, from 0 to all ones of the width.
void addRegisterNodes(framework::ParameterInfoSet& set, int port, HapHandle* hap, InfoNodeMap& nodes);

// The frame-grabber library's tree of the design, walked once: its value
// nodes by id, each with the category that holds it, and every category's
// parent. Depth first: a category's value children are taken in order, its
// sub-categories and the next top-level category are stacked; a category
// met again is not walked again, so a tree that refers back to itself cannot
// hold us. The index points into the tree, which outlives it.
class DesignIndex {
public:
    static constexpr std::uint32_t kNoCategory = 0xFFFFFFFFu;
    struct Value {
        std::int32_t id;
        std::uint32_t owner;  // the category that holds it
        const ParameterInfoNode* node;
    };

    // An empty index for a null tree.
    explicit DesignIndex(const ParameterInfoNode* design);

    // Every value node in order of id; of one id, in the order the walk met them.
    const ParameterInfoNode* root() const { return root_; }
    std::span<const Value> values() const { return values_; }
    // The first value node met with this design id, or null.
    const Value* find(std::int64_t id) const;
    std::size_t categoryCount() const { return categories_.size(); }
    const ParameterInfoNode* category(std::uint32_t at) const { return categories_[at].node; }
    // The category above one, kNoCategory for a top-level one.
    std::uint32_t parentOf(std::uint32_t at) const { return categories_[at].parent; }

private:
    struct Category {
        const ParameterInfoNode* node;
        std::uint32_t parent;
    };
    const ParameterInfoNode* root_;
    std::vector<Value> values_;
    std::vector<Category> categories_;
};

// True for the node kinds that hold one value (arrays are opened only one by
// one, from the settings file).
bool isSingleValueKind(std::int32_t kind);

// The top-level category "Direct CQ Access" with a copy of the design's node
// (from the frame-grabber library's tree, indexed in `design`) of every
// opened CQ parameter, below copies of the design categories on its path.
// `ids` are the CQ ids + 2,000,000, in the order of the names. Array nodes
// and parameters the tree does not hold are left out.
void addDirectCqNodes(framework::ParameterInfoSet& set, int port, const DesignIndex& design,
                      std::span<const std::int32_t> ids, InfoNodeMap& nodes);

// All ones in the low `width` bits, without shifting by the width: 0 for a
// width of 0 or below, all 64 bits for 64 and above.
constexpr std::uint64_t allOnes(std::int32_t width) {
    if (width <= 0) return 0;
    if (width >= 64) return ~std::uint64_t{0};
    return (std::uint64_t{1} << width) - 1;
}

}  // namespace velk::applets
