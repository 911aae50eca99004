/*
 * Looks up items of a live Qt Quick scene by object name; both lookups rest on one depth-first
 * walk, so they agree on what counts as shown.
 */
#include "support/shown_items.h"

#include <QAccessible>

namespace vorrald::testing {

void walkShown(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
    // False under a hidden ancestor too, whereas an item with zero opacity still counts as
    // visible.
    if (!item->isVisible()) return;
    visit(item);
    for (QQuickItem* child : item->childItems()) walkShown(child, visit);
}

QList<QQuickItem*> shownItems(QQuickItem* scope, const QString& objectName) {
    QList<QQuickItem*> found;
    walkShown(scope, [&](QQuickItem* item) {
        if (item->objectName() == objectName) found << item;
    });
    return found;
}

QString shownText(QQuickItem* scope, const QString& objectName) {
    const QList<QQuickItem*> items = shownItems(scope, objectName);
    // An item without a `text` property also gives an empty string.
    return items.isEmpty() ? QString() : items.first()->property("text").toString();
}

QString accessibleNameOf(QQuickItem* item) {
    QAccessibleInterface* face = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return face ? face->text(QAccessible::Name) : QString();
}

}  // namespace vorrald::testing
