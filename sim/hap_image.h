// The hardware-applet image: a line-oriented text describing one design.
//
//   # a comment runs to the end of the line; blank lines are ignored
//   design <Name>
//   param <CQName> <type> [access=rw|ro|wo] [min=<v>] [max=<v>] [init=<v>]
//         [len=<n>] [id=<n>] [category=<A/B/C>]
//   event <internalName> [kind=<n>]
//   register <name> index=<n> width=<bits> [writable=0|1] [init=<u64>]
//
// Tokens are separated by spaces or tabs; a line holds one statement. The
// value after `key=` may be double-quoted to hold spaces or '#', with \" and
// \\ as the only escapes. Names use letters, digits and _ . : - only.
//
// param: <type> is i32, u32, i64, u64, f64, text or arr32 (arr32 needs
//   len=1..65536; its elements are unsigned 32-bit and init applies to every
//   element). access defaults to rw, min/max to the type's full range (text
//   takes neither), init to 0 (or to min/max when 0 lies outside them) or to
//   the empty text. Integers are decimal or 0x-hex, doubles as strtod reads
//   them. Ids are assigned in file order from 1 unless id= is given, skipping
//   given ids and the ids the frame-grabber library answers itself (see
//   isPentaroOwnId); a given id must be 1..147483647 and not one of those.
//   category= sets the path in the parameter tree; without it the path is
//   the name split at '_' without its last part.
// event: index order 0, 1, 2, ... in file order, at most 64; kind defaults to 0.
// register: numbered 1.. in file order; index 0..2^31-1 and name unique;
//   width 1..64; writable defaults to 1, init to 0 and must fit the width.
//
// The whole image is refused on anything else: a missing or repeated design
// line, an unknown keyword, type or attribute, a repeated attribute or name,
// a bad number, init outside [min,max], a missing len for arr32, an overlong
// line, too many statements, a NUL or other control byte.
#ifndef VELK_SIM_HAP_IMAGE_H
#define VELK_SIM_HAP_IMAGE_H

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "value.h"
#include "velk/platform_abi.h"

namespace velk::sim {

enum class CqType : uint8_t { I32, U32, I64, U64, F64, Text, Arr32, IArr32 };

// Tables of 32-bit entries, unsigned (arr32) or signed (iarr32).
inline bool isArrayType(CqType type) { return type == CqType::Arr32 || type == CqType::IArr32; }
enum class CqAccess : uint8_t { ReadWrite, ReadOnly, WriteOnly };

// How values of a parameter type are stored (text parameters store none).
NumKind storageKind(CqType type);

struct CqParam {
    std::string name;
    CqType type = CqType::U32;
    CqAccess access = CqAccess::ReadWrite;
    Num min, max, init;      // of storageKind(type); unused for text
    std::string textInit;    // text parameters only
    uint32_t length = 1;     // elements; above 1 for tables only
    int32_t id = 0;
    std::vector<std::string> category;  // tree path, outermost first
};

struct EventDef {
    std::string name;
    int32_t kind = 0;
};

struct RegisterDef {
    std::string name;
    uint32_t index = 0;
    uint32_t width = 64;
    bool writable = true;
    uint64_t init = 0;
};

// Ids the frame-grabber library handles itself; never given to a CQ parameter.
bool isPentaroOwnId(int32_t id);

inline uint64_t registerMask(uint32_t width) {
    return width >= 64 ? ~uint64_t{0} : (uint64_t{1} << width) - 1;
}

// A parsed image. Immutable once parsed and never moved, so the names and
// event records handed out stay valid for as long as the design lives.
class Design {
public:
    Design() = default;
    Design(const Design&) = delete;
    Design& operator=(const Design&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<CqParam>& params() const { return params_; }
    const std::vector<RegisterDef>& registers() const { return registers_; }

    std::optional<size_t> paramByName(std::string_view name) const;
    std::optional<size_t> paramById(int32_t id) const;
    // Position in registers() of the register with that index attribute.
    std::optional<size_t> registerByIndex(uint32_t index) const;
    std::optional<size_t> registerByName(std::string_view name) const;
    const HapEventRecord* event(uint32_t index) const;

private:
    friend std::shared_ptr<const Design> parseHapImage(std::string_view, std::string*);
    std::string name_;
    std::vector<CqParam> params_;
    std::vector<EventDef> events_;
    std::vector<HapEventRecord> eventRecords_;
    std::vector<RegisterDef> registers_;
    // Looked up by a view of the name, without a copy of it.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> paramByName_;
    std::unordered_map<int32_t, size_t> paramById_;
    std::unordered_map<std::string, size_t> registerByName_;
    std::unordered_map<uint32_t, size_t> registerByIndex_;
};

// Parses an image; null when refused, with the reason (and line) in *error.
std::shared_ptr<const Design> parseHapImage(std::string_view text, std::string* error);

}  // namespace velk::sim

#endif
