#pragma once

#include <utility>

namespace vorrald {

// Sets `member` to `value` and tells whether that changed it: a view model notifies only then.
template <class T, class U>
bool assignChanged(T& member, U&& value) {
    if (member == value) return false;
    member = std::forward<U>(value);
    return true;
}

}  // namespace vorrald
