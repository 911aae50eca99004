#pragma once

#include <concepts>
#include <limits>

namespace vorrald {

// Sums that stop at the type's limits instead of overflowing. Effect strengths stack, and pawns
// and shields add up, with no bound in the rules, so their arithmetic goes through these.
template <std::signed_integral T>
constexpr T saturatingAdd(T a, T b) {
    if (b > 0 && a > std::numeric_limits<T>::max() - b) return std::numeric_limits<T>::max();
    if (b < 0 && a < std::numeric_limits<T>::min() - b) return std::numeric_limits<T>::min();
    return a + b;
}

template <std::signed_integral T>
constexpr T saturatingSubtract(T a, T b) {
    if (b < 0 && a > std::numeric_limits<T>::max() + b) return std::numeric_limits<T>::max();
    if (b > 0 && a < std::numeric_limits<T>::min() + b) return std::numeric_limits<T>::min();
    return a - b;
}

}  // namespace vorrald
