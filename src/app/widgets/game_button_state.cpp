#include "widgets/game_button_state.h"

#include "audio/audio_service.h"
#include "providers/tooltip_provider.h"
#include "view_services.h"

namespace vorrald {

GameButtonState::GameButtonState(QObject* parent) : QObject(parent) {
    releaseTimer_.setSingleShot(true);
    releaseTimer_.setInterval(pressedFlashMs);
    connect(&releaseTimer_, &QTimer::timeout, this, [this] { setPressed(false); });
    heldPressTimer_.setSingleShot(true);
    heldPressTimer_.setInterval(heldPressMs);
    connect(&heldPressTimer_, &QTimer::timeout, this, [this] {
        if (QQmlComponent* content = currentTooltip(); pressed_ && content) showTooltip(content);
    });
    // A control turned off under the pointer no longer shows its tooltip; its reason, if it has
    // one, takes the tooltip's place (and leaves once the control is back on).
    connect(this, &GameButtonState::enabledChanged, this, [this] {
        if (!hovered_ || isPhone_ || !tooltips_) return;
        if (!enabled_ && disabledReason_) showTooltip(disabledReason_);
        else hideTooltip();
    });
}

GameButtonState::~GameButtonState() {
    // A control that leaves the screen (hovered, or held on a phone) takes its tooltip with it.
    if (tooltips_) tooltips_->hideTooltipOf(this);
}

void GameButtonState::classBegin() {
    audio_ = &audioOf(*this);
    tooltips_ = &tooltipsOf(*this);
    isPhone_ = formFactorOf(*this) == FormFactor::phone;
}

void GameButtonState::tapDown() {
    setPressed(true);
    if (enabled_) audio_->playClick();
}

void GameButtonState::tapUp() { setPressed(false); }

void GameButtonState::tap() {
    if (enabled_) Q_EMIT tapped();
    setPressed(true);
    releaseTimer_.start();
}

void GameButtonState::tapCancel() { setPressed(false); }

void GameButtonState::setPressed(bool pressed) {
    if (pressed_ != pressed) {
        pressed_ = pressed;
        Q_EMIT pressedChanged();
    }
    if (!isPhone_) return;
    if (pressed)
        heldPressTimer_.start();
    else {
        heldPressTimer_.stop();
        hideTooltip();
    }
}

void GameButtonState::setHovered(bool hovered) {
    Q_EMIT hoverChanged(hovered);
    if (hovered_ != hovered) {
        hovered_ = hovered;
        Q_EMIT hoveredChanged();
    }
    if (enabled_ && hovered) {
        audio_->playClickAlt();
        if (tooltip_) showTooltip(tooltip_);
    } else if (!enabled_ && hovered && disabledReason_) {
        showTooltip(disabledReason_);
    } else if (tooltip_ || disabledReason_) {
        hideTooltip();
    }
}

QQmlComponent* GameButtonState::currentTooltip() const {
    // A phone's held press has always shown the ordinary tooltip, enabled or not.
    return !enabled_ && disabledReason_ ? disabledReason_.get() : tooltip_.get();
}

void GameButtonState::showTooltip(QQmlComponent* content) {
    if (!control_) return;
    const QPointF topLeft = control_->mapToScene({0, 0});
    tooltips_->showTooltip(QRectF(topLeft, QSizeF(control_->width(), control_->height())), content, this);
}

void GameButtonState::hideTooltip() { tooltips_->hideTooltipOf(this); }

}  // namespace vorrald
