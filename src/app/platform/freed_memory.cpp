#include "platform/freed_memory.h"

#include <QCoreApplication>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vorrald {

namespace {
// Long enough for the deferred deletions and the render thread's clean-up of the screen's nodes.
constexpr int afterTheScreenMs = 1000;
}  // namespace

void returnFreedMemorySoon() {
#if defined(__GLIBC__)
    QTimer::singleShot(afterTheScreenMs, QCoreApplication::instance(), [] { malloc_trim(0); });
#endif
}

}  // namespace vorrald
