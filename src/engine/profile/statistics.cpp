/*
 * Adds to 64-bit counters without overflow, and keeps usage counts in a vector that is searched
 * linearly by name and appended to only when the name is absent, so names stay unique and keep
 * their places.
 */
#include "profile/statistics.h"

#include <algorithm>
#include <limits>

namespace vorrald {

std::int64_t saturatingAdd(std::int64_t value, std::int64_t amount) {
    using Limits = std::numeric_limits<std::int64_t>;
    // The room left is compared instead of the sum, since signed overflow is undefined: with
    // `value` at max - 2 and `amount` 5, max - 5 is below `value`, so max is returned.
    if (amount > 0 && value > Limits::max() - amount) return Limits::max();
    if (amount < 0 && value < Limits::min() - amount) return Limits::min();
    return value + amount;
}

UsageCounts::Entry* UsageCounts::find(std::string_view name) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == name; });
    return it == entries_.end() ? nullptr : &*it;
}

const UsageCounts::Entry* UsageCounts::find(std::string_view name) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == name; });
    return it == entries_.end() ? nullptr : &*it;
}

std::int64_t UsageCounts::count(std::string_view name) const {
    const Entry* entry = find(name);
    return entry ? entry->second : 0;
}

void UsageCounts::increment(std::string_view name) {
    if (Entry* entry = find(name))
        entry->second = saturatingAdd(entry->second, 1);
    else
        entries_.emplace_back(std::string(name), 1);
}

void UsageCounts::set(std::string_view name, std::int64_t value) {
    if (Entry* entry = find(name))
        entry->second = value;
    else
        entries_.emplace_back(std::string(name), value);
}

}  // namespace vorrald
