#pragma once

#include <QList>
#include <QQuickItem>
#include <QString>
#include <functional>

namespace vorrald::testing {

// Visits `item` and every item under it that is shown, parents before children; a hidden item's
// children are skipped with it.
void walkShown(QQuickItem* item, const std::function<void(QQuickItem*)>& visit);
// The shown items of that name under `scope`, in tree order.
QList<QQuickItem*> shownItems(QQuickItem* scope, const QString& objectName);
// The `text` of the first shown item of that name under `scope`; empty when there is none.
QString shownText(QQuickItem* scope, const QString& objectName);
// What a screen reader names the item.
QString accessibleNameOf(QQuickItem* item);

}  // namespace vorrald::testing
