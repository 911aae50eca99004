#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace vorrald {

// An ordered list of callbacks. Listeners may add or remove listeners while being notified:
// a listener removed during a notification is not called afterwards, one added is called from
// the next notification on.
template <class... Args>
class Listeners {
public:
    using Id = std::uint64_t;
    using Callback = std::function<void(Args...)>;

    Id add(Callback callback) {
        entries_.push_back({nextId_, std::move(callback), true});
        return nextId_++;
    }

    void remove(Id id) {
        for (auto& entry : entries_)
            if (entry.id == id) {
                entry.live = false;
                hasRemoved_ = true;
            }
        if (depth_ == 0) compact();
    }

    void clear() {
        for (auto& entry : entries_) entry.live = false;
        hasRemoved_ = true;
        if (depth_ == 0) compact();
    }

    bool empty() const {
        for (const auto& entry : entries_)
            if (entry.live) return false;
        return true;
    }

    void notify(Args... args) {
        // Without screens (the simulator, replays, the forecast) nobody listens.
        if (entries_.empty()) return;
        notifyEach(args...);
    }

private:
    struct Entry {
        Id id;
        Callback callback;
        bool live;
    };

    void notifyEach(Args... args) {
        ++depth_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (entries_[i].live) entries_[i].callback(args...);
        if (--depth_ == 0) compact();
    }

    // Notifications are frequent and removals rare, so the list is swept only after a removal.
    void compact() {
        if (!hasRemoved_) return;
        std::erase_if(entries_, [](const Entry& e) { return !e.live; });
        hasRemoved_ = false;
    }

    std::vector<Entry> entries_;
    Id nextId_ = 1;
    int depth_ = 0;
    bool hasRemoved_ = false;
};

// A stream of values delivered in order, on the calling thread, to every current listener.
// Once closed it delivers nothing more and forgets its listeners.
template <class T>
class Broadcast {
public:
    using Id = typename Listeners<const T&>::Id;

    Id listen(typename Listeners<const T&>::Callback callback) {
        return closed_ ? 0 : listeners_.add(std::move(callback));
    }
    void cancel(Id id) { listeners_.remove(id); }
    void publish(const T& value) {
        if (!closed_) listeners_.notify(value);
    }
    void close() {
        closed_ = true;
        listeners_.clear();
    }
    bool closed() const { return closed_; }
    bool hasListeners() const { return !listeners_.empty(); }

private:
    Listeners<const T&> listeners_;
    bool closed_ = false;
};

}  // namespace vorrald
