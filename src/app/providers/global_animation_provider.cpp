#include "providers/global_animation_provider.h"

#include "app_root.h"

namespace vorrald {

GlobalAnimationProvider::GlobalAnimationProvider(QObject* parent) : QObject(parent) {
    animation_.setDuration(2 * halfPeriodMs);
    animation_.setKeyValueAt(0, 0.0);
    animation_.setKeyValueAt(0.5, 1.0);
    animation_.setKeyValueAt(1, 0.0);
    animation_.setLoopCount(-1);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        pulse_ = value.toDouble();
        emit pulseChanged();
    });
    animation_.start();
}

GlobalAnimationProvider* GlobalAnimationProvider::create(QQmlEngine*, QJSEngine*) {
    return AppRoot::singleton(&AppRoot::animation);
}

}  // namespace vorrald
