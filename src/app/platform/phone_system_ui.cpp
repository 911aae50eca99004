#include "platform/phone_system_ui.h"

#include <QWindow>
#include <QtGlobal>

#if defined(Q_OS_ANDROID)
#include <QCoreApplication>
#include <QJniObject>
#endif

namespace vorrald {

void enterImmersiveFullScreen(QWindow& window) {
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    // On both systems a full-screen window hides the bars; Qt's Android port makes it sticky.
    window.showFullScreen();
#else
    (void)window;
#endif
}

void restrictToPortrait() {
#if defined(Q_OS_ANDROID)
    // ActivityInfo.SCREEN_ORIENTATION_SENSOR_PORTRAIT: portrait and upside-down portrait.
    constexpr jint sensorPortrait = 7;
    QNativeInterface::QAndroidApplication::runOnAndroidMainThread([] {
        QJniObject activity = QNativeInterface::QAndroidApplication::context();
        activity.callMethod<void>("setRequestedOrientation", "(I)V", sensorPortrait);
    });
#endif
    // iOS takes the allowed orientations from the application's Info.plist
    // (UISupportedInterfaceOrientations: portrait and upside-down), not from code.
}

}  // namespace vorrald
