#pragma once

#include <QHash>
#include <QString>
#include <QColor>
#include <QList>
#include <QtQml/qqmlregistration.h>
#include <string>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "catalog/kind_catalog.h"
#include "model/piece.h"

namespace vorrald {

// One lasting effect on a piece as its chips show it: the effect and its strength.
struct PieceEffectView {
    Q_GADGET
    QML_VALUE_TYPE(pieceEffect)
    Q_PROPERTY(vorrald::EffectKind effect MEMBER effect CONSTANT)
    Q_PROPERTY(int strength MEMBER strength CONSTANT)

public:
    EffectKind effect;
    int strength = 0;
    bool operator==(const PieceEffectView&) const = default;
};

// A piece instance as the piece views draw it, keyed by its id: its graphic (color, icon and badge,
// under the names a catalogue's kind has them), name, side, rank (-1 for enemies), hit points,
// shield, experience and lasting effects. The empty view (no id) stands for no piece. A view is
// made once per state of its piece and then shared: two views are equal when they are the same
// making, so that a list model compares an unchanged piece at once.
class PieceView {
    Q_GADGET
    QML_VALUE_TYPE(pieceView)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QColor color READ color CONSTANT)
    Q_PROPERTY(vorrald::KindIcon icon READ icon CONSTANT)
    // An invalid badge when the kind has none.
    Q_PROPERTY(vorrald::KindBadge badge READ badge CONSTANT)
    Q_PROPERTY(bool isPlayer READ isPlayer CONSTANT)
    Q_PROPERTY(bool isStatic READ isStatic CONSTANT)
    Q_PROPERTY(int rank READ rank CONSTANT)
    Q_PROPERTY(int hp READ hp CONSTANT)
    Q_PROPERTY(int maxHp READ maxHp CONSTANT)
    Q_PROPERTY(int shield READ shield CONSTANT)
    Q_PROPERTY(int xp READ xp CONSTANT)
    // In the piece's order; a passing effect is not shown.
    Q_PROPERTY(QList<vorrald::PieceEffectView> lastingEffects READ lastingEffects CONSTANT)

public:
    PieceView() = default;
    explicit PieceView(const Piece& piece);

    bool isEmpty() const { return !d_; }
    QString id() const { return d_ ? d_->id : QString(); }
    QString name() const { return d_ ? d_->name : QString(); }
    QColor color() const { return d_ ? d_->color : QColor(); }
    KindIcon icon() const { return d_ ? d_->icon : KindIcon(); }
    KindBadge badge() const { return d_ ? d_->badge : KindBadge(); }
    bool isPlayer() const { return d_ && d_->isPlayer; }
    bool isStatic() const { return d_ && d_->isStatic; }
    int rank() const { return d_ ? d_->rank : -1; }
    int hp() const { return d_ ? d_->hp : 0; }
    int maxHp() const { return d_ ? d_->maxHp : 0; }
    int shield() const { return d_ ? d_->shield : 0; }
    int xp() const { return d_ ? d_->xp : 0; }
    QList<PieceEffectView> lastingEffects() const { return d_ ? d_->lastingEffects : QList<PieceEffectView>(); }

    bool operator==(const PieceView& other) const { return d_ == other.d_; }

private:
    struct Data {
        QString id, name;
        QColor color;
        KindIcon icon;
        KindBadge badge;
        bool isPlayer = false, isStatic = false;
        int rank = -1, hp = 0, maxHp = 0, shield = 0, xp = 0;
        QList<PieceEffectView> lastingEffects;
    };
    std::shared_ptr<const Data> d_;
};

// "Rook, 3 of 4 hit points": how a screen reader names a piece on the board.
QString pieceHealthText(const Piece& piece);

// The views of the pieces on screen, each built again only when something it shows changed: a
// round notifies hundreds of times a turn and most pieces stay as they were. An unchanged view is
// the same shared view, which the models compare at once.
class PieceViews {
public:
    struct View {
        PieceView piece;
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
