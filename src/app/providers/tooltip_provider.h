#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QRectF>
#include <QQmlEngine>

#include "providers/game_media_query_provider.h"
#include "providers/tooltip_placement.h"

namespace vorrald {

// The one tooltip on screen: the control it belongs to (its top-left corner in window coordinates
// with its own size) and the view to show. Whoever calls last wins.
class TooltipProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isShown READ isShown NOTIFY changed)
    Q_PROPERTY(QRectF anchorRect READ anchorRect NOTIFY changed)
    Q_PROPERTY(QQmlComponent* content READ content NOTIFY changed)
    Q_PROPERTY(double width READ width CONSTANT)
    Q_PROPERTY(double placedX READ placedX NOTIFY changed)
    Q_PROPERTY(double placedY READ placedY NOTIFY changed)
    Q_PROPERTY(bool alignBottom READ alignBottom NOTIFY changed)

public:
    TooltipProvider(GameMediaQueryProvider& media, FormFactor formFactor, QObject* parent = nullptr);

    bool isShown() const { return content_ && anchorRect_.isValid(); }
    QRectF anchorRect() const { return anchorRect_; }
    QQmlComponent* content() const { return content_; }
    // The tooltip's width in render units.
    double width() const { return width_; }
    double placedX() const { return placement_.x; }
    double placedY() const { return placement_.y; }
    bool alignBottom() const { return placement_.alignBottom; }

    // `owner` is the control's state, for `hideTooltipOf`.
    Q_INVOKABLE void showTooltip(QRectF anchorRect, QQmlComponent* content, QObject* owner = nullptr);
    // Hides whatever tooltip is shown.
    Q_INVOKABLE void hideTooltip();
    // Hides the tooltip only if `owner` showed it. Qt may tell a control that the pointer entered
    // before telling the previous one it left, and the leaving control must not hide the new tooltip.
    void hideTooltipOf(QObject* owner);

Q_SIGNALS:
    void changed();

private:
    void place();

    GameMediaQueryProvider& media_;
    double width_;
    QRectF anchorRect_;
    QPointer<QQmlComponent> content_;
    QPointer<QObject> owner_;
    TooltipPlacement placement_;
};

}  // namespace vorrald
