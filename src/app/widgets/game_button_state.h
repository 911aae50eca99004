#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQmlParserStatus>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace vorrald {

class AudioService;
class TooltipProvider;

// The behaviour every clickable control shares: hover and press, the click sounds, the tooltip
// beside the control (on hover on a desktop, on a held press on a phone) and the short pressed
// flash after a tap. The control's QML wires its pointer handlers to the operations below and
// draws from `pressed` and `hovered`; `tapped` runs its action. The state dies with its control,
// which also cancels the delayed steps.
class GameButtonState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The control reacts: sound on press, sound and tooltip on hover.
    Q_PROPERTY(bool enabled MEMBER enabled_ NOTIFY enabledChanged)
    Q_PROPERTY(QQmlComponent* tooltip MEMBER tooltip_ NOTIFY tooltipChanged)
    // Why the control is disabled, for a reason the player sees nowhere else: shown on hover (or
    // a held press) while disabled, where an ordinary tooltip is not.
    Q_PROPERTY(QQmlComponent* disabledReason MEMBER disabledReason_ NOTIFY disabledReasonChanged)
    // The control's own item: the tooltip opens beside it.
    Q_PROPERTY(QQuickItem* control MEMBER control_ NOTIFY controlChanged)
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)
    Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged)

public:
    // How long a tap shows the pressed look, and how long a press is held before a phone shows
    // the tooltip.
    static constexpr int pressedFlashMs = 50;
    static constexpr int heldPressMs = 100;

    explicit GameButtonState(QObject* parent = nullptr);
    ~GameButtonState() override;

    bool pressed() const { return pressed_; }
    bool hovered() const { return hovered_; }

    Q_INVOKABLE void tapDown();
    Q_INVOKABLE void tapUp();
    Q_INVOKABLE void tap();
    Q_INVOKABLE void tapCancel();
    Q_INVOKABLE void setHovered(bool hovered);

    // The sounds and the tooltip holder come from the engine's services.
    void classBegin() override;
    void componentComplete() override {}

Q_SIGNALS:
    void enabledChanged();
    void tooltipChanged();
    void disabledReasonChanged();
    void controlChanged();
    void pressedChanged();
    void hoveredChanged();
    // A completed tap: the control runs its action.
    void tapped();
    // Each hover enter (true) and exit (false).
    void hoverChanged(bool hovered);

private:
    void setPressed(bool pressed);
    // The tooltip the control shows now, if any.
    QQmlComponent* currentTooltip() const;
    void showTooltip(QQmlComponent* content);
    void hideTooltip();

    AudioService* audio_ = nullptr;
    TooltipProvider* tooltips_ = nullptr;
    bool isPhone_ = false;
    bool enabled_ = false;
    QPointer<QQmlComponent> tooltip_;
    QPointer<QQmlComponent> disabledReason_;
    QPointer<QQuickItem> control_;
    bool pressed_ = false;
    bool hovered_ = false;
    QTimer releaseTimer_;
    QTimer heldPressTimer_;
};

}  // namespace vorrald
