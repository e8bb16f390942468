/*
 * Converts between the Num variant and the other forms a value takes: another kind without loss, a
 * range test, text in and out, and the raw bytes of the scalar access types 1 to 5. parseNum hands
 * integer kinds to parseMagnitude and Real to strtod. loadScalar and storeScalar share
 * withScalarType, which picks one C type per access type, so the bytes they copy match scalarWidth
 * for types 1 to 5.
 */
#include "value.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace velk::sim {

namespace {

// Both powers of two are exact doubles, so a rounded double strictly below them fits int64_t or
// uint64_t with no overflow in the cast.
constexpr double kTwoPow63 = 9223372036854775808.0;
constexpr double kTwoPow64 = 18446744073709551616.0;

// The 0x prefix counts only with digits after it: "0x" alone stays decimal and fails at 'x'.
// from_chars takes no sign or space and reports overflow, so "0x1F" gives 31 while 2^64 gives
// nullopt.
std::optional<uint64_t> parseMagnitude(std::string_view digits) {
    int base = 10;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.remove_prefix(2);
    }
    if (digits.empty()) return std::nullopt;
    uint64_t v = 0;
    const char* end = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), end, v, base);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}

}  // namespace

// Each kind returns a value already of its own kind unchanged. A double is rounded half away from
// zero first, so 2.5 becomes 3 and -0.4 becomes 0 even as Unsigned.
std::optional<Num> convertExact(const Num& n, NumKind kind) {
    switch (kind) {
    case NumKind::Signed:
        if (auto* u = std::get_if<uint64_t>(&n)) {
            if (*u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
            return Num{static_cast<int64_t>(*u)};
        }
        if (auto* d = std::get_if<double>(&n)) {
            const double r = std::round(*d);
            // Written as a negation so that NaN, which fails every comparison, is refused too.
            if (!(r >= -kTwoPow63 && r < kTwoPow63)) return std::nullopt;
            return Num{static_cast<int64_t>(r)};
        }
        return n;
    case NumKind::Unsigned:
        if (auto* s = std::get_if<int64_t>(&n)) {
            if (*s < 0) return std::nullopt;
            return Num{static_cast<uint64_t>(*s)};
        }
        if (auto* d = std::get_if<double>(&n)) {
            const double r = std::round(*d);
            if (!(r >= 0.0 && r < kTwoPow64)) return std::nullopt;
            return Num{static_cast<uint64_t>(r)};
        }
        return n;
    case NumKind::Real:
        // Conversion to Real always succeeds.
        return Num{castNum<double>(n)};
    }
    // Reached only for a NumKind outside the three enumerators.
    return std::nullopt;
}

bool within(const Num& a, const Num& lo, const Num& hi) {
    // Kinds are never mixed: int64_t 5 against uint64_t bounds is false.
    if (a.index() != lo.index() || a.index() != hi.index()) return false;
    return std::visit(
        [&](auto v) {
            using V = decltype(v);
            return std::get<V>(lo) <= v && v <= std::get<V>(hi);
        },
        a);
}

std::optional<Num> parseNum(std::string_view text, NumKind kind) {
    if (text.empty()) return std::nullopt;
    if (kind == NumKind::Real) {
        // strtod would skip leading white space, which the whole-text rule forbids.
        if (std::strchr(" \t\n\v\f\r", text[0]) != nullptr) return std::nullopt;
        const std::string copy(text);
        // An embedded NUL would end the C string early and hide the rest from strtod.
        if (copy.find('\0') != std::string::npos) return std::nullopt;
        char* end = nullptr;
        const double d = std::strtod(copy.c_str(), &end);
        // strtod accepts "inf" and "nan" and gives HUGE_VAL on overflow; isfinite refuses all of
        // these.
        if (end != copy.c_str() + copy.size() || !std::isfinite(d)) return std::nullopt;
        return Num{d};
    }
    const bool negative = text[0] == '-';
    if (negative) {
        if (kind == NumKind::Unsigned) return std::nullopt;
        text.remove_prefix(1);
    }
    const auto magnitude = parseMagnitude(text);
    if (!magnitude) return std::nullopt;
    if (kind == NumKind::Unsigned) return Num{*magnitude};
    constexpr uint64_t kMaxPositive = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (!negative) {
        if (*magnitude > kMaxPositive) return std::nullopt;
        return Num{static_cast<int64_t>(*magnitude)};
    }
    // One more than the positive maximum is allowed: "-9223372036854775808" has magnitude 2^63,
    // whose negation is INT64_MIN.
    if (*magnitude > kMaxPositive + 1) return std::nullopt;
    // Two's complement negation of the magnitude, defined for 2^63 as well.
    return Num{static_cast<int64_t>(~*magnitude + 1)};
}

// to_chars writes the shortest text that reads back exactly; 64 bytes hold that for any of the
// three kinds.
std::string formatNum(const Num& n) {
    char buffer[64];
    const auto result = std::visit(
        [&](auto v) { return std::to_chars(buffer, buffer + sizeof buffer, v); }, n);
    return std::string(buffer, result.ptr);
}

size_t scalarWidth(int32_t type) {
    switch (type) {
    case 1:
    case 2:
        return 4;
    case 3:
    case 4:
    case 5:
        return 8;
    default:
        return 0;
    }
}

namespace {

// Calls f with a value of the C type that a scalar access type names.
template <class F>
decltype(auto) withScalarType(int32_t type, F f) {
    // Type 4, like any type not listed, is handled as uint64_t.
    switch (type) {
    case 1:
        return f(int32_t{});
    case 2:
        return f(uint32_t{});
    case 3:
        return f(int64_t{});
    case 5:
        return f(double{});
    default:
        return f(uint64_t{});
    }
}

}  // namespace

Num loadScalar(const void* p, int32_t type) {
    return withScalarType(type, [p](auto v) {
        // memcpy puts no alignment requirement on p; a 32-bit signed value is sign-extended to
        // int64_t.
        std::memcpy(&v, p, sizeof v);
        using V = decltype(v);
        if constexpr (std::is_floating_point_v<V>) return Num{v};
        else if constexpr (std::is_signed_v<V>) return Num{int64_t{v}};
        else return Num{uint64_t{v}};
    });
}

void storeScalar(void* p, int32_t type, const Num& n) {
    withScalarType(type, [&](auto v) {
        // castNum wraps or saturates instead of failing: int64_t -1 into type 2 stores 4294967295,
        // and double 3e9 into type 1 stores INT32_MAX.
        v = castNum<decltype(v)>(n);
        std::memcpy(p, &v, sizeof v);
    });
}

}  // namespace velk::sim
