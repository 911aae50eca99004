#include "platform/accessible_control.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

namespace vorrald {

namespace {

// The object behind an item's `Accessible.*` in QML. Its class is private to Qt Quick, so it is
// found among the item's children by class name and read through its properties.
QObject* accessibleAttached(const QObject* item) {
    for (QObject* child : item->children())
        if (child->inherits("QQuickAccessibleAttached")) return child;
    return nullptr;
}

QAccessible::Role roleOf(const QObject* attached) { return attached->property("role").value<QAccessible::Role>(); }

// A missing property reads false.
bool flag(const QObject* object, const char* name) { return object->property(name).toBool(); }

// GameButton's `isEnabled` is false for a button without an action, which stays enabled as an
// item so that it still tracks hover.
bool usable(const QQuickItem* item) {
    const QVariant declared = item->property("isEnabled");
    return item->isEnabled() && (!declared.isValid() || declared.toBool());
}

// A page fading out keeps its items visible at opacity zero.
bool shown(const QQuickItem* item) {
    const QQuickWindow* window = item->window();
    if (!window || !window->isVisible() || !item->isVisible()) return false;
    for (const QQuickItem* at = item; at; at = at->parentItem())
        if (qFuzzyIsNull(at->opacity())) return false;
    return true;
}

// Tells assistive technology when a control becomes usable or unusable, which Qt Quick never does.
class StateReporter final : public QObject {
    Q_OBJECT

public:
    explicit StateReporter(QQuickItem* item);

public Q_SLOTS:
    void check();

private:
    QQuickItem* item_;
    bool disabled_;
};

// A control as assistive technology sees it: a leaf with a name, a role, its extents on screen,
// its state and a press action that runs what `Accessible.onPressAction` runs.
class AccessibleControl final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleControl(QQuickItem* item, QObject* attached)
        : item_(item), attached_(attached), reporter_(std::make_unique<StateReporter>(item)) {}

    bool isValid() const override { return !item_.isNull(); }
    QObject* object() const override { return item_; }
    QWindow* window() const override { return item_ ? item_->window() : nullptr; }

    QAccessibleInterface* parent() const override {
        if (!item_) return nullptr;
        QQuickWindow* window = item_->window();
        const QQuickItem* content = window ? window->contentItem() : nullptr;
        // The nearest ancestor Qt Quick describes at all, as its own items find theirs.
        for (QQuickItem* at = item_->parentItem(); at && at != content; at = at->parentItem())
            if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(at)) return face;
        return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        if (!attached_) return {};
        switch (kind) {
        case QAccessible::Name: return attached_->property("name").toString();
        case QAccessible::Description: return attached_->property("description").toString();
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!item_ || !shown(item_)) return {};
        // Through the render surface's scale, unlike Qt Quick's own extents.
        const QRectF scene = item_->mapRectToScene(QRectF(0, 0, item_->width(), item_->height()));
        return scene.translated(item_->window()->mapToGlobal(QPoint(0, 0))).toAlignedRect();
    }

    QAccessible::Role role() const override { return attached_ ? roleOf(attached_) : QAccessible::Button; }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!item_) {
            state.invalid = true;
            return state;
        }
        if (attached_) {
            state.focusable = flag(attached_, "focusable");
            state.focused = flag(attached_, "focused");
            state.selectable = flag(attached_, "selectable");
            state.selected = flag(attached_, "selected");
            state.pressed = flag(attached_, "pressed");
            state.checkable = flag(attached_, "checkable");
            state.checked = flag(attached_, "checked");
            state.defaultButton = flag(attached_, "defaultButton");
        }
        // Slots and tiles carry their own `selected` without an accessible one.
        if (flag(item_, "selected")) state.selected = true;
        if (item_->activeFocusOnTab()) state.focusable = true;
        if (item_->hasActiveFocus()) state.focused = true;
        state.disabled = !usable(item_);
        state.invisible = !shown(item_);
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    // A control that cannot be used now offers nothing to do.
    QStringList actionNames() const override {
        return item_ && usable(item_) ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (name != pressAction() || !attached_ || !item_ || !usable(item_)) return;
        // Emitting the attached object's signal runs the item's `Accessible.onPressAction`.
        QMetaObject::invokeMethod(attached_, "pressAction");
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QQuickItem> item_;
    QPointer<QObject> attached_;
    std::unique_ptr<StateReporter> reporter_;
};

StateReporter::StateReporter(QQuickItem* item) : item_(item), disabled_(!usable(item)) {
    connect(item, &QQuickItem::enabledChanged, this, &StateReporter::check);
    const QMetaProperty declared = item->metaObject()->property(item->metaObject()->indexOfProperty("isEnabled"));
    if (declared.hasNotifySignal())
        connect(item, declared.notifySignal(), this, metaObject()->method(metaObject()->indexOfSlot("check()")));
}

void StateReporter::check() {
    const bool disabled = !usable(item_);
    if (disabled == disabled_) return;
    disabled_ = disabled;
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(item_, changed);
    QAccessible::updateAccessibility(&event);
}

// Gives way to our description once the item's role turns out to be a button.
void replaceDescription(QQuickItem* item) {
    QAccessibleInterface* earlier = QAccessible::queryAccessibleInterface(item);
    if (!earlier || dynamic_cast<AccessibleControl*>(earlier)) return;
    QAccessibleEvent gone(earlier, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(earlier));
    if (QAccessibleInterface* ours = QAccessible::queryAccessibleInterface(item)) {
        QAccessibleEvent made(ours, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&made);
    }
}

// Qt Quick announces an item as soon as its `Accessible` object exists, before the QML sets its
// role, and keeps the description it made then; this waits for the role.
class RoleWatcher final : public QObject {
    Q_OBJECT

public:
    RoleWatcher(QQuickItem* item, QObject* attached) : QObject(attached), item_(item) {
        connect(attached, SIGNAL(roleChanged()), this, SLOT(roleSet()));
    }

public Q_SLOTS:
    void roleSet() {
        QObject* attached = parent();
        disconnect(attached, nullptr, this, nullptr);
        if (item_ && roleOf(attached) == QAccessible::Button) replaceDescription(item_);
        deleteLater();
    }

private:
    QPointer<QQuickItem> item_;
};

// Whether the player can see what lies under `item`: a page says with its `seen` whether another
// page covers it or it is leaving.
bool inSight(const QQuickItem* item) {
    const QVariant seen = item->property("seen");
    return !seen.isValid() || seen.toBool();
}

// An item Qt Quick describes as a node of its own, rather than passing through to its children.
bool describedAlone(const QQuickItem* item) {
    const QObject* attached = accessibleAttached(item);
    return attached && !flag(attached, "ignored");
}

void collectInSight(const QQuickItem* item, QList<QQuickItem*>& found) {
    for (QQuickItem* child : item->childItems()) {
        if (!inSight(child)) continue;
        if (describedAlone(child)) found.append(child);
        else collectInSight(child, found);
    }
}

// The game's window as assistive technology sees it: the nodes Qt Quick would list, less those on
// pages the player cannot see. Qt Quick's own window lists every page of the stack, so a screen
// reader would offer the main menu's buttons under the game screen.
class AccessibleGameWindow final : public QAccessibleObject {
public:
    explicit AccessibleGameWindow(QQuickWindow* window) : QAccessibleObject(window) {}

    QWindow* window() const override { return quickWindow(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }

    int childCount() const override { return int(items().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QQuickItem*> found = items();
        return index >= 0 && index < found.size() ? QAccessible::queryAccessibleInterface(found[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        auto* item = child ? qobject_cast<QQuickItem*>(child->object()) : nullptr;
        return item ? int(items().indexOf(item)) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QList<QQuickItem*> found = items();
        for (auto at = found.crbegin(); at != found.crend(); ++at) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(*at);
            if (face && face->rect().contains(x, y)) return face;
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        QQuickItem* focused = quickWindow() ? quickWindow()->activeFocusItem() : nullptr;
        return focused ? QAccessible::queryAccessibleInterface(focused) : nullptr;
    }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && quickWindow() ? quickWindow()->title() : QString();
    }
    QRect rect() const override { return quickWindow() ? quickWindow()->frameGeometry() : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Window; }
    QAccessible::State state() const override {
        QAccessible::State state;
        const QQuickWindow* shown = quickWindow();
        if (!shown) {
            state.invalid = true;
            return state;
        }
        state.active = shown->isActive();
        state.focused = shown->isActive();
        state.invisible = !shown->isVisible();
        state.movable = true;
        state.sizeable = true;
        return state;
    }

private:
    QQuickWindow* quickWindow() const { return static_cast<QQuickWindow*>(object()); }
    QList<QQuickItem*> items() const {
        QList<QQuickItem*> found;
        if (quickWindow()) collectInSight(quickWindow()->contentItem(), found);
        return found;
    }
};

QAccessibleInterface* describeControl(const QString& className, QObject* object) {
    // Asked for the object's own class first; its base classes would get the same answer.
    if (className != QLatin1String(object->metaObject()->className())) return nullptr;
    if (auto* window = qobject_cast<QQuickWindow*>(object)) return new AccessibleGameWindow(window);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) return nullptr;
    QObject* attached = accessibleAttached(item);
    if (!attached) return nullptr;
    const QAccessible::Role role = roleOf(attached);
    if (role == QAccessible::NoRole) {
        if (!attached->findChild<RoleWatcher*>(QString(), Qt::FindDirectChildrenOnly)) new RoleWatcher(item, attached);
        return nullptr;
    }
    // An ignored item is left out, as Qt Quick leaves it out.
    if (role != QAccessible::Button || flag(attached, "ignored")) return nullptr;
    return new AccessibleControl(item, attached);
}

}  // namespace

void installAccessibleControls() {
    // The last factory installed is asked first.
    QAccessible::removeFactory(describeControl);
    QAccessible::installFactory(describeControl);
}

}  // namespace vorrald

#include "accessible_control.moc"
