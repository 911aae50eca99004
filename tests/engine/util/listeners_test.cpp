/*
 * Checks which callbacks run when a listener list is changed from inside a notification and
 * between notifications.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/listeners.h"

namespace vorrald {
namespace {

// Listeners removed or added while a notification runs, and removals between notifications.
TEST(Listeners, ChangesDuringANotificationTakeEffectAsPromised) {
    Listeners<int> listeners;
    std::vector<std::string> calls;
    // Declared before the first listener, whose lambda captures it by reference and so sees the id
    // assigned later.
    Listeners<int>::Id second = 0;
    const auto first = listeners.add([&](int n) {
        calls.push_back("first " + std::to_string(n));
        if (n == 1) {
            listeners.remove(second);
            listeners.add([&](int m) { calls.push_back("late " + std::to_string(m)); });
        }
    });
    second = listeners.add([&](int n) { calls.push_back("second " + std::to_string(n)); });

    listeners.notify(1);
    listeners.notify(2);
    listeners.remove(first);
    listeners.notify(3);
    // During 1, "second" is removed before its turn and "late" is added but not yet called; 2
    // reaches both remaining listeners, 3 only "late".
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "late 2", "late 3"}));
    listeners.clear();
    EXPECT_TRUE(listeners.empty());
}

}  // namespace
}  // namespace vorrald
