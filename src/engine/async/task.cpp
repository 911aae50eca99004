#include "async/task.h"

#include <array>
#include <cstdint>
#include <new>
#include <utility>

namespace vorrald::detail {

namespace {

// Frames are kept in classes of 64 bytes up to 1 KiB, at most 64 of each class per thread, so a
// thread never keeps more than 0.6 MiB of them.
constexpr std::size_t classStep = 64;
constexpr std::size_t classCount = 16;
constexpr std::uint16_t keptPerClass = 64;

struct FreeFrame {
    FreeFrame* next;
};

// Trivially destructible, so it can still be read after the thread's other objects are gone: a
// frame freed then goes back to the heap.
struct Lists {
    std::array<FreeFrame*, classCount> heads;
    std::array<std::uint16_t, classCount> counts;
    bool draining;
};
thread_local Lists lists{};

// Gives the kept frames back to the heap when the thread ends.
struct Drain {
    ~Drain() {
        lists.draining = true;
        for (FreeFrame*& head : lists.heads)
            while (head) ::operator delete(std::exchange(head, head->next));
    }
};
thread_local Drain drain;

std::size_t classOf(std::size_t size) { return (size + classStep - 1) / classStep - 1; }

}  // namespace

void* FramePool::allocate(std::size_t size) {
    const std::size_t sizeClass = classOf(size);
    if (sizeClass >= classCount) return ::operator new(size);
    if (FreeFrame* frame = lists.heads[sizeClass]) {
        lists.heads[sizeClass] = frame->next;
        --lists.counts[sizeClass];
        return frame;
    }
    return ::operator new((sizeClass + 1) * classStep);
}

void FramePool::release(void* frame, std::size_t size) noexcept {
    const std::size_t sizeClass = classOf(size);
    if (sizeClass >= classCount || lists.draining || lists.counts[sizeClass] == keptPerClass) {
        ::operator delete(frame);
        return;
    }
    static_cast<void>(drain);  // made on the thread's first use, so that it ends with the thread
    lists.heads[sizeClass] = new (frame) FreeFrame{lists.heads[sizeClass]};
    ++lists.counts[sizeClass];
}

}  // namespace vorrald::detail
