// Numbers as the simulated platform stores them, and the conversions between
// that storage and the value types of a typed parameter access.
#ifndef VELK_SIM_VALUE_H
#define VELK_SIM_VALUE_H

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace velk::sim {

// A scalar held as a signed integer, an unsigned integer or a double; the
// alternative order matches NumKind.
using Num = std::variant<int64_t, uint64_t, double>;

enum class NumKind : uint8_t { Signed = 0, Unsigned = 1, Real = 2 };

// Lossless conversion into `kind`; nullopt when the value has no counterpart
// there (negative into unsigned, beyond 2^63 into signed, non-finite into an
// integer). Doubles going to an integer are rounded half away from zero.
std::optional<Num> convertExact(const Num& n, NumKind kind);

// True when a, lo and hi are of one kind and lo <= a <= hi (NaN never is).
bool within(const Num& a, const Num& lo, const Num& hi);

// C-style conversion that never fails: integers wrap to the target width,
// doubles are rounded and saturate, NaN becomes 0.
template <class T>
T castNum(const Num& n) {
    return std::visit(
        [](auto v) -> T {
            using V = decltype(v);
            if constexpr (std::is_floating_point_v<V> && !std::is_floating_point_v<T>) {
                if (std::isnan(v)) return T{0};
                const double r = std::round(v);
                if (r <= static_cast<double>(std::numeric_limits<T>::lowest())) return std::numeric_limits<T>::lowest();
                if (r >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
                return static_cast<T>(r);
            } else {
                return static_cast<T>(v);
            }
        },
        n);
}

// Parses a number written in an image or handed over as text: decimal or
// 0x-hex integers (a leading '-' for Signed only), strtod syntax for Real.
// The whole text must be consumed; NaN and infinities are refused.
std::optional<Num> parseNum(std::string_view text, NumKind kind);

std::string formatNum(const Num& n);

// ---- the scalar value types of a typed access (1 to 5) -------------------
// Width in bytes of a scalar access type, 0 when `type` is not one.
size_t scalarWidth(int32_t type);
// Reads exactly scalarWidth(type) bytes at p.
Num loadScalar(const void* p, int32_t type);
// Writes exactly scalarWidth(type) bytes at p.
void storeScalar(void* p, int32_t type, const Num& n);

}  // namespace velk::sim

#endif
