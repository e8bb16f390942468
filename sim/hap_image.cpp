/*
 * Parses the line-based text of a hardware-applet image into an immutable Design holding a design
 * name, typed CQ parameters with ranges and initial values, events, and registers with index,
 * width and initial value. Each line is checked for length and control bytes, split into tokens
 * and handed to Parser::statement, which validates one declaration and throws ParseError at the
 * first problem, refusing the whole image. After the last line, parameters without an explicit id
 * get the lowest free ids. parseHapImage then moves the collected vectors into the Design, builds
 * its name, id and index lookup maps, and builds the fixed-layout event records last. Any refusal
 * yields null and an error text, prefixed with the line number when one applies.
 */
#include "hap_image.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace velk::sim {

namespace {

// Each limit bounds what one image can make the parser allocate; exceeding any of them refuses the
// image instead of truncating it.
constexpr size_t kMaxImageBytes = size_t{64} << 20;
constexpr size_t kMaxLineBytes = 4096;
constexpr size_t kMaxNameBytes = 255;
constexpr size_t kMaxParams = 100000;
constexpr size_t kMaxRegisters = 100000;
constexpr size_t kMaxEvents = 64;
constexpr uint32_t kMaxArrayLength = 65536;
// A running total of len= over all array parameters, so many arrays that are each within
// kMaxArrayLength still cannot add up past this.
constexpr uint64_t kMaxArrayElementsTotal = uint64_t{1} << 22;
constexpr int64_t kMaxParamId = 147483647;

// Ids the frame-grabber library answers itself: an image may not claim them with id=, and
// automatic numbering skips over them.
constexpr std::array<int32_t, 9> kPentaroOwnIds = {600, 601, 2050, 3050, 3060, 3080, 3090, 5210, 24092};

// One whitespace-separated token: `key` alone, or `key=value`.
struct Token {
    std::string key;
    // Engaged as soon as '=' is seen, so `key=` gives an empty value, which is distinct from a
    // bare `key` with no value.
    std::optional<std::string> value;
};

struct ParseError {
    std::string message;
};

// Every validation failure goes through here, and parseHapImage catches ParseError, so a refusal
// never escapes to its caller as an exception.
[[noreturn]] void refuse(std::string message) {
    throw ParseError{std::move(message)};
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Splits one line into tokens. '#' outside quotes ends the line; a quoted run
// (only after '=') keeps blanks and '#', with \" and \\ as escapes.
std::vector<Token> tokenize(std::string_view line) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        // A '#' that starts a token ends the line; a '#' inside a token first ends that token, so
        // `a=1#c` yields the token a=1 and then stops.
        if (line[i] == '#') break;
        Token token;
        std::string* current = &token.key;
        // Quoted runs are consumed inside this loop, so a blank or '#' between quotes never ends
        // the token; after the closing quote the token continues, as in `a="b c"d`, which gives
        // the value `b cd`.
        while (i < line.size() && !isBlank(line[i]) && line[i] != '#') {
            const char c = line[i++];
            // Only the first '=' splits the token; later ones go into the value, so `a=b=c` gives
            // key a and value b=c.
            if (c == '=' && !token.value) {
                current = &token.value.emplace();
            } else if (c == '"') {
                if (!token.value) refuse("a quote may only open a value");
                for (;;) {
                    if (i >= line.size()) refuse("unterminated quote");
                    const char q = line[i++];
                    if (q == '"') break;
                    if (q == '\\') {
                        if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) refuse("unknown escape");
                        current->push_back(line[i++]);
                    } else {
                        current->push_back(q);
                    }
                }
            } else {
                current->push_back(c);
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Names are 1 to 255 bytes of letters, digits and the characters _ . : -, so a valid name never
// needs quoting.
bool validName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '.' || c == ':' || c == '-';
    });
}

// The bare name a statement declares, as its second token.
std::string takeName(const std::vector<Token>& tokens, const char* what) {
    // The name must be a bare token, so `param x=1 i32` is refused because its second token
    // carries a value.
    if (tokens.size() < 2 || tokens[1].value || !validName(tokens[1].key)) refuse(std::string("bad ") + what + " name");
    return tokens[1].key;
}

// The key=value tokens from `first` on, each key from `allowed` at most once.
std::map<std::string, std::string> takeAttributes(const std::vector<Token>& tokens, size_t first,
                                                  std::initializer_list<std::string_view> allowed) {
    std::map<std::string, std::string> attributes;
    for (size_t i = first; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (!t.value) refuse("expected key=value, got '" + t.key + "'");
        if (std::find(allowed.begin(), allowed.end(), t.key) == allowed.end()) refuse("unknown attribute '" + t.key + "'");
        // emplace fails on a repeat, so `min=1 min=2` is refused instead of letting the last value
        // win.
        if (!attributes.emplace(t.key, *t.value).second) refuse("repeated attribute '" + t.key + "'");
    }
    return attributes;
}

Num parseOrRefuse(const std::string& text, NumKind kind, const char* what) {
    auto n = parseNum(text, kind);
    if (!n) refuse(std::string("bad number for ") + what + ": '" + text + "'");
    return *n;
}

int64_t parseInteger(const std::string& text, int64_t lo, int64_t hi, const char* what) {
    // Parsed as a signed number and range-checked before callers cast it to a narrower type, so
    // the cast cannot wrap.
    const int64_t v = std::get<int64_t>(parseOrRefuse(text, NumKind::Signed, what));
    if (v < lo || v > hi) refuse(std::string(what) + " out of range: " + text);
    return v;
}

struct TypeInfo {
    std::string_view name;
    CqType type;
    Num min, max;
};

// Each entry's min and max are the default bounds of a parameter of that type, and any min=/max=
// must lie inside them; the zeros of text are not used, since text parameters never reach
// rangeAndInit.
const std::array<TypeInfo, 8>& typeTable() {
    static const std::array<TypeInfo, 8> table = {{
        {"i32", CqType::I32, Num{int64_t{std::numeric_limits<int32_t>::min()}},
         Num{int64_t{std::numeric_limits<int32_t>::max()}}},
        {"u32", CqType::U32, Num{uint64_t{0}}, Num{uint64_t{std::numeric_limits<uint32_t>::max()}}},
        {"i64", CqType::I64, Num{std::numeric_limits<int64_t>::min()}, Num{std::numeric_limits<int64_t>::max()}},
        {"u64", CqType::U64, Num{uint64_t{0}}, Num{std::numeric_limits<uint64_t>::max()}},
        {"f64", CqType::F64, Num{std::numeric_limits<double>::lowest()}, Num{std::numeric_limits<double>::max()}},
        {"text", CqType::Text, Num{uint64_t{0}}, Num{uint64_t{0}}},
        {"arr32", CqType::Arr32, Num{uint64_t{0}}, Num{uint64_t{std::numeric_limits<uint32_t>::max()}}},
        // A table of signed 32-bit entries (line steps of -1 walk a buffer upwards).
        {"iarr32", CqType::IArr32, Num{int64_t{std::numeric_limits<int32_t>::min()}},
         Num{int64_t{std::numeric_limits<int32_t>::max()}}},
    }};
    return table;
}

// Empty parts are dropped: "a//b/" gives {"a","b"} and an empty text gives no parts; the `<=` lets
// the final part after the last separator be taken.
std::vector<std::string> splitPath(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Collects the statements of an image; ids are assigned once all are read.
class Parser {
public:
    std::optional<std::string> designName;
    std::vector<CqParam> params;
    std::vector<EventDef> events;
    std::vector<RegisterDef> registers;

    void statement(const std::vector<Token>& tokens) {
        const Token& keyword = tokens[0];
        if (keyword.value) refuse("a statement starts with a keyword");
        if (keyword.key == "design") {
            if (designName) refuse("repeated design line");
            designName = takeName(tokens, "design");
            // Checked after takeName, so a bad name is reported before the extra tokens are.
            if (tokens.size() != 2) refuse("design takes a name only");
        } else if (keyword.key == "param") {
            param(tokens);
        } else if (keyword.key == "event") {
            event(tokens);
        } else if (keyword.key == "register") {
            reg(tokens);
        } else {
            refuse("unknown keyword '" + keyword.key + "'");
        }
    }

    void assignIds() {
        // Runs after every statement is read, so an explicit id declared late is still reserved.
        // With explicit ids {1,3} and three parameters without ids, in declaration order they get
        // 2, 4 and 5.
        int32_t next = 1;
        for (CqParam& p : params) {
            if (p.id != 0) continue;
            while (isPentaroOwnId(next) || explicitIds_.count(next) != 0) ++next;
            // Checked before the id is handed out, so no parameter receives an id past
            // kMaxParamId.
            if (next > kMaxParamId) refuse("too many parameters for the id range");
            p.id = next++;
        }
    }

private:
    // Used only to detect repeats while parsing. Each kind has its own set, so a param and a
    // register may share a name.
    std::set<std::string, std::less<>> paramNames_, eventNames_, registerNames_;
    std::set<int32_t> explicitIds_;
    std::set<uint32_t> registerIndices_;
    uint64_t arrayElements_ = 0;

    static void claim(std::set<std::string, std::less<>>& names, const std::string& name, const char* what) {
        if (!names.insert(name).second) refuse(std::string("repeated ") + what + " '" + name + "'");
    }

    void param(const std::vector<Token>& tokens) {
        if (params.size() >= kMaxParams) refuse("too many parameters");
        CqParam p;
        p.name = takeName(tokens, "param");
        if (tokens.size() < 3 || tokens[2].value) refuse("param needs a type");
        const auto& types = typeTable();
        const auto type = std::find_if(types.begin(), types.end(), [&](const TypeInfo& t) { return t.name == tokens[2].key; });
        if (type == types.end()) refuse("unknown type '" + tokens[2].key + "'");
        p.type = type->type;
        auto attrs = takeAttributes(tokens, 3, {"access", "min", "max", "init", "len", "id", "category"});

        if (auto a = attrs.find("access"); a != attrs.end()) {
            if (a->second == "rw") p.access = CqAccess::ReadWrite;
            else if (a->second == "ro") p.access = CqAccess::ReadOnly;
            else if (a->second == "wo") p.access = CqAccess::WriteOnly;
            else refuse("bad access '" + a->second + "'");
        }
        if (auto a = attrs.find("id"); a != attrs.end()) {
            const auto id = static_cast<int32_t>(parseInteger(a->second, 1, kMaxParamId, "id"));
            // An explicit id may not collide with an id that the frame-grabber library answers
            // itself.
            if (isPentaroOwnId(id)) refuse("id " + a->second + " belongs to the frame-grabber library");
            if (!explicitIds_.insert(id).second) refuse("repeated id " + a->second);
            p.id = id;
        }
        // len= is required for array types and refused for all others; its 1..65536 range also
        // counts toward the image-wide element total.
        if (isArrayType(p.type)) {
            auto a = attrs.find("len");
            if (a == attrs.end()) refuse("arr32 needs len=");
            p.length = static_cast<uint32_t>(parseInteger(a->second, 1, kMaxArrayLength, "len"));
            arrayElements_ += p.length;
            if (arrayElements_ > kMaxArrayElementsTotal) refuse("too many array elements");
        } else if (attrs.count("len") != 0) {
            refuse("len= is for arr32 only");
        }
        if (auto a = attrs.find("category"); a != attrs.end()) {
            p.category = splitPath(a->second, '/');
        } else {
            // Without category=, the name's '_'-separated parts minus the last one are used:
            // cam_roi_width gives {cam, roi}, and a name with no '_' gives an empty category.
            p.category = splitPath(p.name, '_');
            if (!p.category.empty()) p.category.pop_back();
        }
        if (p.type == CqType::Text) {
            if (attrs.count("min") != 0 || attrs.count("max") != 0) refuse("text takes no min/max");
            if (auto a = attrs.find("init"); a != attrs.end()) p.textInit = a->second;
        } else {
            // Only numeric and array types get a range; for a text parameter, init= is kept
            // verbatim as its initial text.
            rangeAndInit(p, *type, attrs);
        }
        claim(paramNames_, p.name, "param");
        params.push_back(std::move(p));
    }

    static void rangeAndInit(CqParam& p, const TypeInfo& type, const std::map<std::string, std::string>& attrs) {
        const NumKind kind = storageKind(p.type);
        auto bound = [&](const char* key, const Num& fallback) {
            auto a = attrs.find(key);
            if (a == attrs.end()) return fallback;
            // A bound is parsed in the type's storage kind and must fit the type, so
            // max=5000000000 on a u32 parameter is refused.
            Num v = parseOrRefuse(a->second, kind, key);
            if (!within(v, type.min, type.max)) refuse(std::string(key) + " outside the type's range: " + a->second);
            return v;
        };
        p.min = bound("min", type.min);
        p.max = bound("max", type.max);
        if (!within(p.min, p.min, p.max)) refuse("min above max");  // i.e. not min <= max
        if (auto a = attrs.find("init"); a != attrs.end()) {
            p.init = parseOrRefuse(a->second, kind, "init");
            if (!within(p.init, p.min, p.max)) refuse("init outside [min,max]: " + a->second);
        } else {
            // 0, or the bound nearest to it when the range excludes 0.
            const Num zero = *convertExact(Num{int64_t{0}}, kind);
            // With min=5 max=10 the init is 5; with min=-10 max=-5, min is not positive, so the
            // init is max, -5.
            p.init = within(zero, p.min, p.max) ? zero : castNum<double>(p.min) > 0 ? p.min : p.max;
        }
    }

    void event(const std::vector<Token>& tokens) {
        if (events.size() >= kMaxEvents) refuse("too many events");
        EventDef e;
        e.name = takeName(tokens, "event");
        auto attrs = takeAttributes(tokens, 2, {"kind"});
        if (auto a = attrs.find("kind"); a != attrs.end())
            e.kind = static_cast<int32_t>(parseInteger(a->second, std::numeric_limits<int32_t>::min(),
                                                       std::numeric_limits<int32_t>::max(), "kind"));
        claim(eventNames_, e.name, "event");
        events.push_back(std::move(e));
    }

    void reg(const std::vector<Token>& tokens) {
        if (registers.size() >= kMaxRegisters) refuse("too many registers");
        RegisterDef r;
        r.name = takeName(tokens, "register");
        auto attrs = takeAttributes(tokens, 2, {"index", "width", "writable", "init"});
        if (attrs.count("index") == 0 || attrs.count("width") == 0) refuse("register needs index= and width=");
        // The index is limited to the int32 range, so Hap_GetRegisterIndex can return it as an
        // int32_t without it turning negative.
        r.index = static_cast<uint32_t>(parseInteger(attrs["index"], 0, std::numeric_limits<int32_t>::max(), "index"));
        r.width = static_cast<uint32_t>(parseInteger(attrs["width"], 1, 64, "width"));
        if (auto a = attrs.find("writable"); a != attrs.end()) r.writable = parseInteger(a->second, 0, 1, "writable") == 1;
        if (auto a = attrs.find("init"); a != attrs.end()) {
            // With width=4 the mask is 0xf, so init=16 sets bit 4 and is refused, while init=15 is
            // accepted.
            r.init = std::get<uint64_t>(parseOrRefuse(a->second, NumKind::Unsigned, "init"));
            if ((r.init & ~registerMask(r.width)) != 0) refuse("register init wider than the register");
        }
        claim(registerNames_, r.name, "register");
        // Both the name and the index must be unique, because the lookups by name and by index
        // each map to exactly one position.
        if (!registerIndices_.insert(r.index).second) refuse("repeated register index " + attrs["index"]);
        registers.push_back(std::move(r));
    }
};

bool isControlByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    // Tab is allowed because the tokenizer treats it as a blank; a trailing CR has already been
    // stripped before this check runs.
    return (u < 0x20 && c != '\t') || u == 0x7f;
}

}  // namespace

bool isPentaroOwnId(int32_t id) {
    return std::find(kPentaroOwnIds.begin(), kPentaroOwnIds.end(), id) != kPentaroOwnIds.end();
}

// Arr32 and Text fall through to Unsigned, while the signed array type shares Signed storage with
// I32 and I64.
NumKind storageKind(CqType type) {
    switch (type) {
    case CqType::I32:
    case CqType::I64:
    case CqType::IArr32:
        return NumKind::Signed;
    case CqType::F64:
        return NumKind::Real;
    default:
        return NumKind::Unsigned;
    }
}

std::optional<size_t> Design::paramByName(std::string_view name) const {
    auto it = paramByName_.find(name);
    if (it == paramByName_.end()) return std::nullopt;
    return it->second;
}

std::optional<size_t> Design::paramById(int32_t id) const {
    auto it = paramById_.find(id);
    if (it == paramById_.end()) return std::nullopt;
    return it->second;
}

std::optional<size_t> Design::registerByIndex(uint32_t index) const {
    auto it = registerByIndex_.find(index);
    if (it == registerByIndex_.end()) return std::nullopt;
    return it->second;
}

std::optional<size_t> Design::registerByName(std::string_view name) const {
    auto it = registerByName_.find(std::string(name));
    if (it == registerByName_.end()) return std::nullopt;
    return it->second;
}

const HapEventRecord* Design::event(uint32_t index) const {
    // The index is a position in declaration order, not an event's kind; any index at or past the
    // count gives null.
    return index < eventRecords_.size() ? &eventRecords_[index] : nullptr;
}

std::shared_ptr<const Design> parseHapImage(std::string_view text, std::string* error) {
    Parser parser;
    size_t lineNumber = 0;
    try {
        // The size is checked before any scanning, so an oversized image is refused without being
        // split into lines.
        if (text.size() > kMaxImageBytes) refuse("image too large");
        size_t start = 0;
        // A trailing newline adds no extra line, and empty text has no lines at all, so it is
        // refused for lacking a design line.
        while (start < text.size()) {
            ++lineNumber;
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(start, end - start);
            start = end + 1;
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (line.size() > kMaxLineBytes) refuse("line too long");
            if (std::any_of(line.begin(), line.end(), isControlByte)) refuse("control byte in line");
            const auto tokens = tokenize(line);
            if (!tokens.empty()) parser.statement(tokens);
        }
        // Cleared so that refusals from the end-of-image checks carry no line prefix.
        lineNumber = 0;
        if (!parser.designName) refuse("no design line");
        parser.assignIds();
    } catch (const ParseError& e) {
        if (error != nullptr) *error = (lineNumber != 0 ? "line " + std::to_string(lineNumber) + ": " : "") + e.message;
        return nullptr;
    }

    auto design = std::make_shared<Design>();
    design->name_ = std::move(*parser.designName);
    design->params_ = std::move(parser.params);
    design->events_ = std::move(parser.events);
    design->registers_ = std::move(parser.registers);
    // The parser refused repeated names, ids and indices, so none of these emplace calls can
    // silently drop an entry.
    for (size_t i = 0; i < design->params_.size(); ++i) {
        design->paramByName_.emplace(design->params_[i].name, i);
        design->paramById_.emplace(design->params_[i].id, i);
    }
    for (size_t i = 0; i < design->registers_.size(); ++i) {
        design->registerByName_.emplace(design->registers_[i].name, i);
        design->registerByIndex_.emplace(design->registers_[i].index, i);
    }
    // Built last: the records point into the event names, which no longer move.
    for (const EventDef& e : design->events_) {
        // Value-initialised, so the reserved fields read as zero.
        HapEventRecord record{};
        record.name = e.name.c_str();
        record.kind = e.kind;
        design->eventRecords_.push_back(record);
    }
    // On success the error text is emptied, so a caller never sees a stale message alongside a
    // design.
    if (error != nullptr) error->clear();
    return design;
}

}  // namespace velk::sim
