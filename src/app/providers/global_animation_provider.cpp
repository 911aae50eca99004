/*
 * Runs one looping animation while at least one `Pulse` is registered and passes its value on to
 * them. A `Pulse` registers in `classBegin` and leaves in its destructor, which keeps the count
 * balanced.
 */
#include "providers/global_animation_provider.h"

#include "view_services.h"

namespace vorrald {

GlobalAnimationProvider::GlobalAnimationProvider(QObject* parent) : QObject(parent) {
    animation_.setDuration(2 * halfPeriodMs);
    animation_.setKeyValueAt(0, 0.0);
    // The midpoint of the loop: 500 ms of its 1000.
    animation_.setKeyValueAt(0.5, 1.0);
    animation_.setKeyValueAt(1, 0.0);
    animation_.setLoopCount(-1);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        pulse_ = value.toDouble();
        Q_EMIT pulseChanged();
    });
}

void GlobalAnimationProvider::addReader() {
    if (readers_++ == 0) animation_.start();
}

void GlobalAnimationProvider::removeReader() {
    if (--readers_ == 0) animation_.stop();
}

Pulse::Pulse(QObject* parent) : QObject(parent) {}

void Pulse::classBegin() {
    provider_ = &animationOf(*this);
    connect(provider_, &GlobalAnimationProvider::pulseChanged, this, &Pulse::valueChanged);
    provider_->addReader();
}

Pulse::~Pulse() {
    // Null when `classBegin` never ran, and then no reader was counted.
    if (provider_) provider_->removeReader();
}

}  // namespace vorrald
