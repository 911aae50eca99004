#include "providers/tooltip_provider.h"


namespace vorrald {

TooltipProvider::TooltipProvider(GameMediaQueryProvider& media, FormFactor formFactor, QObject* parent)
    : QObject(parent), media_(media), width_(formFactor == FormFactor::phone ? 250 : 350) {
    // The anchor is where the control stood in the old window: after a resize or a change of
    // scale it means nothing, so the tooltip goes until the control is hovered again.
    connect(&media_, &GameMediaQueryProvider::changed, this, [this] {
        if (isShown()) hideTooltip();
    });
}

void TooltipProvider::showTooltip(QRectF anchorRect, QQmlComponent* content, QObject* owner) {
    anchorRect_ = anchorRect;
    content_ = content;
    owner_ = owner;
    place();
}

void TooltipProvider::hideTooltip() {
    anchorRect_ = {};
    content_ = nullptr;
    owner_ = nullptr;
    Q_EMIT changed();
}

void TooltipProvider::hideTooltipOf(QObject* owner) {
    if (isShown() && owner_ == owner) hideTooltip();
}

void TooltipProvider::place() {
    placement_ = TooltipPlacement::beside(anchorRect_, media_.media(), width_);
    Q_EMIT changed();
}

}  // namespace vorrald
