#pragma once

#include <QList>
#include <QPoint>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "game/round_session.h"
#include "support/app_instance.h"

namespace vorrald::testing {

// A returning player's new round, started and waiting for the player.
struct RoundOnScreen {
    AppInstance app;
    RoundSession* session = nullptr;

    explicit RoundOnScreen(AppConfig config = {.savedPlayerName = "Tess"}) : app(std::move(config)) {}

    // Opens the round from the main menu and waits until the loading page has faded out.
    [[nodiscard]] bool open();
    bool fail(const char* why);
    QQuickItem* item(const QString& name) const { return app.item(name); }
    QString accessibleName(QQuickItem* item) const;
    QQuickItem* tile(int x, int y) const { return item(QStringLiteral("tile-%1,%2").arg(x).arg(y)); }

    // Every item of the view whose accessible name matches, in tree order.
    QList<QQuickItem*> named(const QRegularExpression& pattern) const;
    QStringList names(const QRegularExpression& pattern) const;
    int pawnNotifications() const { return item("pawnNotifications")->property("count").toInt(); }

    // Presses on `from`, moves the pointer to `to` in small steps and releases it there.
    void drag(QPoint from, QPoint to);
    QPoint centreOfTile(Coord c) const { return app.centreOf(tile(c.x, c.y)); }
    QPoint centreOfShopSlot(int slot) const { return app.centreOf(item(QStringLiteral("shopSlot-%1").arg(slot))); }
    QPoint centreOfInventorySlot(int slot) const {
        return app.centreOf(item(QStringLiteral("inventorySlot-%1").arg(slot)));
    }
    // Lets the round's dispatches end.
    [[nodiscard]] bool settle();
    // Puts `kind` into every open shop slot, with pawns to spend: a fixture only the rules could
    // otherwise give after many turns.
    void stockShop(const PlayerPieceData& kind, int pawns);
};

}  // namespace vorrald::testing
