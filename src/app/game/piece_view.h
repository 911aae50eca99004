#pragma once

#include <QHash>
#include <QString>
#include <QVariantMap>
#include <string>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/piece.h"

namespace vorrald {

// A piece instance as the piece views draw it: its graphic (color, icon, badge), {id, name,
// isPlayer, isStatic, rank (-1 for enemies), hp, maxHp, shield, xp, effects: [{effect, strength, persistent}]}. Plain
// values, so that a list model reports a change only when something shown changed.
QVariantMap pieceView(const Piece& piece);

// "Rook, 3 of 4 hit points": how a screen reader names a piece on the board.
QString pieceHealthText(const Piece& piece);

// The views of the pieces on screen, each built again only when something it shows changed: a
// round notifies hundreds of times a turn and most pieces stay as they were. An unchanged view is
// the same shared map, which the models compare at once.
class PieceViews {
public:
    struct View {
        QVariantMap map;
        QString id;
        // `pieceHealthText`.
        QString health;
    };
    const View& of(const Piece& piece);
    // The piece shown with this id (as of the views last asked for), or null: what the player acts
    // on is what the screen shows.
    PiecePtr find(const QString& id) const;
    // Forgets the pieces not asked for since the last sweep.
    void sweep();

private:
    // What a view shows of a piece.
    struct Face {
        std::string id;
        const PieceData* data = nullptr;
        int hp = 0, maxHp = 0, shield = 0, xp = 0;
        std::vector<std::pair<const EffectData*, int>> effects;
        bool operator==(const Face&) const = default;
    };
    struct Entry {
        Face face;
        View view;
        std::weak_ptr<const Piece> piece;
        bool used = false;
    };
    static bool shows(const Face& face, const Piece& piece);
    static Face faceOf(const Piece& piece);

    std::unordered_map<const Piece*, Entry> entries_;
    QHash<QString, const Piece*> byId_;
};

}  // namespace vorrald
