#pragma once

#include <functional>
#include <utility>

#include "util/base_provider.h"
#include "util/listeners.h"

namespace vorrald {

// A listener registration that ends when this object does (or on `reset`): the one way to listen
// to a holder or a stream without forgetting to stop. The holder or stream must outlive it.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset() {
        if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
    }

    static Subscription to(BaseProvider& holder, std::function<void()> listener) {
        const auto id = holder.addListener(std::move(listener));
        return Subscription([&holder, id] { holder.removeListener(id); });
    }
    template <class T, class Callback>
    static Subscription to(Broadcast<T>& stream, Callback callback) {
        const auto id = stream.listen(std::move(callback));
        return Subscription([&stream, id] { stream.cancel(id); });
    }

private:
    std::function<void()> cancel_;
};

}  // namespace vorrald
