#pragma once

#include <QObject>
#include <QVariantAnimation>
#include <QQmlEngine>
#include <QQmlParserStatus>

namespace vorrald {

// The one pulse of the whole application: 0 to 1 in 500 ms and back, forever. Views that pulse
// read it through a `Pulse` instead of running animations of their own. It ticks only while some
// `Pulse` exists: a running animation keeps Qt Quick drawing frames, which an idle screen must not.
class GlobalAnimationProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(double pulse READ pulse NOTIFY pulseChanged)

public:
    static constexpr int halfPeriodMs = 500;

    explicit GlobalAnimationProvider(QObject* parent);

    double pulse() const { return pulse_; }
    bool isRunning() const { return animation_.state() == QAbstractAnimation::Running; }

    // A reader starts the pulse while there was none; the last one to go stops it.
    void addReader();
    void removeReader();

Q_SIGNALS:
    void pulseChanged();

private:
    QVariantAnimation animation_;
    double pulse_ = 0;
    int readers_ = 0;
};

// The pulse's value for one view: `Pulse { id: pulse }` and bind to `pulse.value`.
class Pulse : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(double value READ value NOTIFY valueChanged)

public:
    explicit Pulse(QObject* parent = nullptr);
    ~Pulse() override;

    double value() const { return provider_ ? provider_->pulse() : 0.0; }

    void classBegin() override;
    void componentComplete() override {}

Q_SIGNALS:
    void valueChanged();

private:
    // The application's pulse, known once QML has placed this reader in its engine.
    GlobalAnimationProvider* provider_ = nullptr;
};

}  // namespace vorrald
