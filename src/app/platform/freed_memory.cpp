#include "platform/freed_memory.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vorrald {

namespace {

// Long enough for the deferred deletions and the render thread's clean-up of the screen's nodes.
constexpr int afterTheScreenMs = 1000;
// Smaller blocks come and go every frame on a software renderer: their own pages would cost a
// page fault each time.
constexpr int largeBlockBytes = 4 << 20;

void returnToSystem() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

void returnFreedMemorySoon() {
    QTimer::singleShot(afterTheScreenMs, QCoreApplication::instance(), [] {
        bool drawing = false;
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            auto* quick = qobject_cast<QQuickWindow*>(window);
            if (!quick || !quick->isExposed()) continue;
            quick->releaseResources();
            // The graphics resources released go with the next frame (it signals from its render
            // thread); the memory is returned after it.
            QObject::connect(quick, &QQuickWindow::frameSwapped, QCoreApplication::instance(), returnToSystem,
                             Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
            quick->update();
            drawing = true;
        }
        if (!drawing) returnToSystem();
    });
}

void keepLargeBlocksApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
#endif
}

}  // namespace vorrald
