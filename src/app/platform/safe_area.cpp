#include "platform/safe_area.h"

#include <QtGlobal>

#if defined(Q_OS_ANDROID)
#include <QCoreApplication>
#include <QGuiApplication>
#include <QJniObject>
#include <QScreen>
#include <algorithm>
#endif

namespace vorrald {

namespace {

#if defined(Q_OS_ANDROID)
// The insets of the activity's window (Android 10 and later): the cut-out's safe edges and the
// edges where a swipe belongs to the system, whichever is wider, in device pixels turned logical.
QMarginsF platformInsets() {
    if (QNativeInterface::QAndroidApplication::sdkVersion() < 29) return {};
    QJniObject activity = QNativeInterface::QAndroidApplication::context();
    QJniObject window = activity.callObjectMethod("getWindow", "()Landroid/view/Window;");
    QJniObject decor = window.isValid() ? window.callObjectMethod("getDecorView", "()Landroid/view/View;") : QJniObject();
    QJniObject insets = decor.isValid() ? decor.callObjectMethod("getRootWindowInsets", "()Landroid/view/WindowInsets;") : QJniObject();
    if (!insets.isValid()) return {};

    int left = 0, top = 0, right = 0, bottom = 0;
    const QJniObject cutout = insets.callObjectMethod("getDisplayCutout", "()Landroid/view/DisplayCutout;");
    if (cutout.isValid()) {
        left = cutout.callMethod<jint>("getSafeInsetLeft");
        top = cutout.callMethod<jint>("getSafeInsetTop");
        right = cutout.callMethod<jint>("getSafeInsetRight");
        bottom = cutout.callMethod<jint>("getSafeInsetBottom");
    }
    const QJniObject gestures = insets.callObjectMethod("getMandatorySystemGestureInsets", "()Landroid/graphics/Insets;");
    if (gestures.isValid()) {
        left = std::max(left, int(gestures.getField<jint>("left")));
        top = std::max(top, int(gestures.getField<jint>("top")));
        right = std::max(right, int(gestures.getField<jint>("right")));
        bottom = std::max(bottom, int(gestures.getField<jint>("bottom")));
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double pixelRatio = screen ? screen->devicePixelRatio() : 1.0;
    return QMarginsF(left, top, right, bottom) / pixelRatio;
}
#else
// Desktop windows have no such edges (and iOS is not built for yet).
QMarginsF platformInsets() { return {}; }
#endif

}  // namespace

QMarginsF SafeArea::insets() const { return forced_ ? *forced_ : platformInsets(); }

}  // namespace vorrald
