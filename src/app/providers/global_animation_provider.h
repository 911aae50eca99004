#pragma once

#include <QObject>
#include <QVariantAnimation>
#include <QQmlEngine>

namespace vorrald {

// The one pulse of the whole application: 0 to 1 in 500 ms and back, forever. Views that pulse
// read it instead of running animations of their own.
class GlobalAnimationProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double pulse READ pulse NOTIFY pulseChanged)

public:
    static constexpr int halfPeriodMs = 500;

    explicit GlobalAnimationProvider(QObject* parent = nullptr);
    static GlobalAnimationProvider* create(QQmlEngine*, QJSEngine*);

    double pulse() const { return pulse_; }

signals:
    void pulseChanged();

private:
    QVariantAnimation animation_;
    double pulse_ = 0;
};

}  // namespace vorrald
