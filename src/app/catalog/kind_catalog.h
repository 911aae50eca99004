#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QQmlEngine>
#include <optional>

#include "kinds/appearance.h"
#include "kinds/spans.h"

Q_DECLARE_METATYPE(vorrald::Description)

namespace vorrald {

class EffectData;
class PieceData;
class PlayerPieceData;
struct PieceGraphic;
struct KindIcon;
struct EffectKind;
struct PieceKind;
struct KindRank;
struct DescriptionPartView;
struct KindMovePattern;

// The content's kinds as the views show them: names, colours, icons and descriptions of effects and
// pieces, by name, as typed values (below). Descriptions travel to QML as opaque values and come
// back to `descriptionParts`.
class KindCatalog : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant pawnsDescription READ pawnsDescription CONSTANT)
    // The catalogue in its orders: every effect; the player's families (each a list of names by
    // rank); the special player kinds; the enemies, then the bosses.
    Q_PROPERTY(QStringList effectNames READ effectNames CONSTANT)
    Q_PROPERTY(QVariantList playerFamilies READ playerFamilies CONSTANT)
    Q_PROPERTY(QStringList specialPieceNames READ specialPieceNames CONSTANT)
    Q_PROPERTY(QStringList enemyPieceNames READ enemyPieceNames CONSTANT)

public:
    // The icon fonts (`KindCatalog.Solid`, ...), in the engine's order.
    enum class IconSet { Solid, Regular, Brands, RolePlaying };
    Q_ENUM(IconSet)
    // A hit-point pip: a point left, a point lost, a shield point.
    enum class Pip { NormalPip, EmptyPip, ShieldPip };
    Q_ENUM(Pip)
    // A part of a description's paragraph (see assembleDescription).
    enum class Part { WordPart, EffectPart, PiecePart, LineBreakPart, NewLinePart };
    Q_ENUM(Part)

    using QObject::QObject;

    static KindIcon iconOf(Glyph glyph);
    static EffectKind effectOf(const EffectData& effect);
    static PieceKind pieceKindOf(const PieceData& kind);
    // An icon as a value in a map, for the views still built of maps.
    static QVariant icon(Glyph glyph);
    // The graphic's badge (a KindBadge), or null when it has none.
    static QVariant badgeView(const PieceGraphic& graphic);
    static KindRank rankView(int rank);
    // One pip per point of `maxHp` + `shield`: a normal one up to `hp`, an empty one up to `maxHp`,
    // then shield ones.
    static QVariantList hpPipsOf(int hp, int maxHp, int shield);

    // An effect, or an invalid one for an unknown name.
    Q_INVOKABLE vorrald::EffectKind effect(const QString& name) const;
    // A player's kind for a chip, or an invalid one for an unknown name.
    Q_INVOKABLE vorrald::PieceKind piece(const QString& name) const;
    // Any kind, the player's, the enemy's or the boss, or an invalid one for an unknown name.
    Q_INVOKABLE vorrald::PieceKind pieceKind(const QString& name) const;
    Q_INVOKABLE vorrald::KindRank rank(int rank) const;
    // Pips (KindCatalog.Pip values).
    Q_INVOKABLE QVariantList hpPips(int hp, int maxHp, int shield) const { return hpPipsOf(hp, maxHp, shield); }
    // Whether TextIcon draws this icon natively (see icon_rendering.h).
    Q_INVOKABLE bool drawsIconNatively(vorrald::KindCatalog::IconSet set, const QString& text) const;

    // The parts of a description's paragraph (see assembleDescription), each a
    // DescriptionPartView. `spans` is a description from this catalogue, or a list of maps
    // {text, emphasized}, {strength: true}, {effect: name, strength}, {piece: name},
    // {lineBreak: true}.
    Q_INVOKABLE QVariantList descriptionParts(const QVariant& spans) const;
    // The same paragraph as plain text.
    Q_INVOKABLE QString descriptionText(const QVariant& spans) const;

    // A kind's moves on a small board (see movePatternBoard); no tiles for an unknown name.
    Q_INVOKABLE vorrald::KindMovePattern movePattern(const QString& name) const;

    QVariant pawnsDescription() const;
    static QStringList effectNames();
    static QVariantList playerFamilies();
    static QStringList specialPieceNames();
    static QStringList enemyPieceNames();

    static Description spansFrom(const QVariant& spans);
};

// An icon for TextIcon: a one-character text in one of the icon fonts.
struct KindIcon {
    Q_GADGET
    QML_VALUE_TYPE(kindIcon)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(vorrald::KindCatalog::IconSet set MEMBER set)

public:
    QString text;
    KindCatalog::IconSet set = KindCatalog::IconSet::Solid;
    bool operator==(const KindIcon&) const = default;
};

// A small icon drawn over a kind's glyph. Sizes are in units of a 24-unit glyph; `top` is measured
// from the top of the glyph's line.
struct KindBadge {
    Q_GADGET
    QML_VALUE_TYPE(kindBadge)
    Q_PROPERTY(vorrald::KindIcon icon MEMBER icon)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(int size MEMBER size)
    Q_PROPERTY(QColor shadowColor MEMBER shadowColor)
    Q_PROPERTY(QPointF shadowOffset MEMBER shadowOffset)
    Q_PROPERTY(int top MEMBER top)

public:
    KindIcon icon;
    QColor color;
    int size = 0;
    QColor shadowColor;
    QPointF shadowOffset;
    int top = 0;
    bool operator==(const KindBadge&) const = default;
};

// An effect kind: what its chip shows and its tooltip tells. `valid` is false for an unknown name.
struct EffectKind {
    Q_GADGET
    QML_VALUE_TYPE(effectKind)
    Q_PROPERTY(bool valid MEMBER valid)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(vorrald::KindIcon icon MEMBER icon)
    Q_PROPERTY(bool targetsAllies MEMBER targetsAllies)
    Q_PROPERTY(bool targetsEnemies MEMBER targetsEnemies)
    Q_PROPERTY(vorrald::Description description MEMBER description)
    Q_PROPERTY(bool hasStrength MEMBER hasStrength)
    Q_PROPERTY(bool isPersistent MEMBER isPersistent)
    Q_PROPERTY(bool doesNotStack MEMBER doesNotStack)

public:
    bool valid = false;
    QString name;
    QColor color;
    KindIcon icon;
    bool targetsAllies = false, targetsEnemies = false;
    Description description;
    bool hasStrength = false, isPersistent = false, doesNotStack = false;
    bool operator==(const EffectKind&) const = default;
};

// A piece kind, the player's, the enemy's or the boss, under the names a piece's view has too
// (a kind is shown as a fresh piece of it: full hit points, no shield, no experience), so that the
// piece widgets read both alike. `valid` is false for an unknown name.
struct PieceKind {
    Q_GADGET
    QML_VALUE_TYPE(pieceKind)
    Q_PROPERTY(bool valid MEMBER valid)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(vorrald::KindIcon icon MEMBER icon)
    // The badge, or null when the kind has none.
    Q_PROPERTY(QVariant badge READ badgeValue)
    Q_PROPERTY(bool isPlayer MEMBER isPlayer)
    Q_PROPERTY(bool isStatic MEMBER isStatic)
    // From 0, or -1 for enemy kinds.
    Q_PROPERTY(int rank MEMBER rank)
    Q_PROPERTY(int hp MEMBER hp)
    Q_PROPERTY(int maxHp MEMBER maxHp)
    Q_PROPERTY(int shield MEMBER shield)
    Q_PROPERTY(int xp MEMBER xp)
    Q_PROPERTY(QString summary MEMBER summary)
    // Empty when it has none.
    Q_PROPERTY(QString quote MEMBER quote)
    Q_PROPERTY(vorrald::Description description MEMBER description)
    Q_PROPERTY(bool hasDescription MEMBER hasDescription)
    // -1 for enemy kinds.
    Q_PROPERTY(int cost MEMBER cost)
    // -1 for player kinds.
    Q_PROPERTY(int bounty MEMBER bounty)
    // The kind it promotes to (a pieceKind), or null.
    Q_PROPERTY(QVariant promotion READ promotionValue)
    // The distinct effects its moves apply, each an EffectKind.
    Q_PROPERTY(QVariantList moveEffects MEMBER moveEffects)
    // A kind has no effects on it: an empty list, as a piece without any has.
    Q_PROPERTY(QVariantList effects READ effects)

public:
    bool valid = false;
    QString id;
    QString name;
    QColor color;
    KindIcon icon;
    std::optional<KindBadge> badge;
    bool isPlayer = false, isStatic = false;
    int rank = -1;
    int hp = 0, maxHp = 0, shield = 0, xp = 0;
    QString summary, quote;
    Description description;
    bool hasDescription = false;
    int cost = -1, bounty = -1;
    const PlayerPieceData* promotion = nullptr;
    QVariantList moveEffects;

    QVariant badgeValue() const;
    QVariant promotionValue() const;
    static QVariantList effects() { return {}; }
    bool operator==(const PieceKind&) const = default;
};

// A player rank's letter and colour; an empty letter for any other rank.
struct KindRank {
    Q_GADGET
    QML_VALUE_TYPE(kindRank)
    Q_PROPERTY(QString letter MEMBER letter)
    Q_PROPERTY(QColor color MEMBER color)

public:
    QString letter;
    QColor color;
};

// One part of a description's paragraph: a word (`text`, `heavy`), an effect chip (`effect`,
// `strength` when given, else undefined), a piece chip (`piece`), a line break or a new line.
struct DescriptionPartView {
    Q_GADGET
    QML_VALUE_TYPE(descriptionPart)
    Q_PROPERTY(vorrald::KindCatalog::Part kind MEMBER kind)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(bool heavy MEMBER heavy)
    Q_PROPERTY(bool spaceBefore MEMBER spaceBefore)
    Q_PROPERTY(vorrald::EffectKind effect MEMBER effect)
    Q_PROPERTY(QVariant strength MEMBER strength)
    Q_PROPERTY(vorrald::PieceKind piece MEMBER piece)

public:
    KindCatalog::Part kind = KindCatalog::Part::WordPart;
    QString text;
    bool heavy = false, spaceBefore = false;
    EffectKind effect;
    QVariant strength;
    PieceKind piece;
};

// A move's mark on a tile: its effect's colour, its strength and its effect's icon.
struct MoveMark {
    Q_GADGET
    QML_VALUE_TYPE(moveMark)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(int strength MEMBER strength)
    Q_PROPERTY(vorrald::KindIcon icon MEMBER icon)

public:
    QColor color;
    int strength = 0;
    KindIcon icon;
    bool operator==(const MoveMark&) const = default;
};

// A tile of a kind's move board that some move reaches, columns and rows from 0, with the marks
// of its moves (MoveMark values) in chain order.
struct PatternTile {
    Q_GADGET
    QML_VALUE_TYPE(patternTile)
    Q_PROPERTY(int column MEMBER column)
    Q_PROPERTY(int row MEMBER row)
    Q_PROPERTY(QVariantList moves MEMBER moves)

public:
    int column = 0, row = 0;
    QVariantList moves;
};

// A kind's moves on a board of 2 * radius + 1 tiles a side (PatternTile values), each as it stands
// on an empty board: in its effect's colour, never pulsing.
struct KindMovePattern {
    Q_GADGET
    QML_VALUE_TYPE(kindMovePattern)
    Q_PROPERTY(int radius MEMBER radius)
    Q_PROPERTY(QVariantList tiles MEMBER tiles)

public:
    int radius = 0;
    QVariantList tiles;
};

}  // namespace vorrald
