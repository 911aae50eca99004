#pragma once

#include <functional>

#include "util/listeners.h"

namespace vorrald {

// An observable state holder: views and bridges listen, and every change ends with one
// notification, after which they rebuild from the current state.
class BaseProvider {
public:
    using ListenerId = Listeners<>::Id;

    BaseProvider() = default;
    BaseProvider(const BaseProvider&) = delete;
    BaseProvider& operator=(const BaseProvider&) = delete;
    virtual ~BaseProvider() = default;

    ListenerId addListener(std::function<void()> listener) { return listeners_.add(std::move(listener)); }
    void removeListener(ListenerId id) { listeners_.remove(id); }
    // Forgets every listener; nothing is notified afterwards.
    void disposeListeners() { listeners_.clear(); }

protected:
    void notifyListeners() { listeners_.notify(); }

private:
    Listeners<> listeners_;
};

}  // namespace vorrald
