#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QStringList>
#include <QQmlEngine>

#include "kinds/appearance.h"
#include "kinds/spans.h"

namespace vorrald {

class EffectData;
class PieceData;
class PlayerPieceData;
struct PieceGraphic;
struct KindIcon;
struct KindBadge;
struct EffectKind;
struct PieceKind;
struct KindRank;
struct DescriptionPartView;
struct DescriptionView;
struct HelpLesson;
struct KindMovePattern;

// The content's kinds as the views show them: names, colours, icons and descriptions of effects and
// pieces, by name, as typed values (below), and the game's explanations. Descriptions travel to QML
// as opaque values and come back to `descriptionParts`.
class KindCatalog : public QObject {
    Q_OBJECT
    Q_PROPERTY(vorrald::KindIcon pawnsIcon READ pawnsIcon CONSTANT)
    // The explanations of the pawns and of the queue, inventory and shop bars.
    Q_PROPERTY(vorrald::DescriptionView pawnsDescription READ pawnsDescription CONSTANT)
    Q_PROPERTY(vorrald::DescriptionView queueDescription READ queueDescription CONSTANT)
    Q_PROPERTY(vorrald::DescriptionView inventoryDescription READ inventoryDescription CONSTANT)
    Q_PROPERTY(vorrald::DescriptionView shopDescription READ shopDescription CONSTANT)
    // The catalogue in its orders: every effect; the player's families (each a list of names by
    // rank); the special player kinds; the enemies, then the bosses. Declared as QList<QString>:
    // Qt 6.4's qmllint takes a QStringList for another type than a `list<string>` property.
    Q_PROPERTY(QList<QString> effectNames READ effectNames CONSTANT)
    Q_PROPERTY(QList<QStringList> playerFamilies READ playerFamilies CONSTANT)
    Q_PROPERTY(QList<QString> specialPieceNames READ specialPieceNames CONSTANT)
    Q_PROPERTY(QList<QString> enemyPieceNames READ enemyPieceNames CONSTANT)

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

    explicit KindCatalog(QObject* parent = nullptr) : QObject(parent) {}

    static KindIcon iconOf(Glyph glyph);
    static EffectKind effectOf(const EffectData& effect);
    static PieceKind pieceKindOf(const PieceData& kind);
    // The graphic's badge, or an invalid one when it has none.
    static KindBadge badgeOf(const PieceGraphic& graphic);
    static KindRank rankView(int rank);
    // Pip `index` (from 0) of a row of one per point of maxHp + shield: a normal one up to `hp`, an
    // empty one up to `maxHp`, then shield ones.
    static Pip pipOf(int index, int hp, int maxHp);

    // An effect, or an invalid one for an unknown name.
    Q_INVOKABLE vorrald::EffectKind effect(const QString& name) const;
    // A player's kind for a chip, or an invalid one for an unknown name.
    Q_INVOKABLE vorrald::PieceKind piece(const QString& name) const;
    // Any kind, the player's, the enemy's or the boss, or an invalid one for an unknown name.
    Q_INVOKABLE vorrald::PieceKind pieceKind(const QString& name) const;
    Q_INVOKABLE vorrald::KindRank rank(int rank) const;
    // A KindCatalog.Pip, as a number (see KindIcon's `set`).
    Q_INVOKABLE int pip(int index, int hp, int maxHp) const { return int(pipOf(index, hp, maxHp)); }
    // Whether TextIcon draws this icon natively (see icon_rendering.h).
    Q_INVOKABLE bool drawsIconNatively(vorrald::KindCatalog::IconSet set, const QString& text) const;

    // The parts of a description's paragraph (see assembleDescription).
    Q_INVOKABLE QList<vorrald::DescriptionPartView> descriptionParts(const vorrald::DescriptionView& description) const;
    // The same paragraph as plain text.
    Q_INVOKABLE QString descriptionText(const vorrald::DescriptionView& description) const;

    // The help screen's lessons, with the one on the keys when `withKeys`.
    Q_INVOKABLE QList<vorrald::HelpLesson> helpLessons(bool withKeys) const;

    // A kind's moves on a small board (see movePatternBoard); no tiles for an unknown name.
    Q_INVOKABLE vorrald::KindMovePattern movePattern(const QString& name) const;

    static KindIcon pawnsIcon();
    static DescriptionView pawnsDescription();
    static DescriptionView queueDescription();
    static DescriptionView inventoryDescription();
    static DescriptionView shopDescription();
    static QStringList effectNames();
    static QList<QStringList> playerFamilies();
    static QStringList specialPieceNames();
    static QStringList enemyPieceNames();
};

// A description as QML holds it: the engine's spans, which only the catalogue reads (for a
// paragraph's parts or its text). An engine Description converts to it, so that a view handing one
// on as a plain value reaches RichDescription all the same.
struct DescriptionView {
    Q_GADGET
    QML_VALUE_TYPE(description)

public:
    Description spans;
    bool operator==(const DescriptionView&) const = default;
};

// An icon for TextIcon: a one-character text in one of the icon fonts.
struct KindIcon {
    Q_GADGET
    QML_VALUE_TYPE(kindIcon)
    Q_PROPERTY(QString text MEMBER text)
    // A KindCatalog.IconSet, as a number: Qt 6.4's compiled bindings throw on reading an enum
    // property of a value type.
    Q_PROPERTY(int set READ setNumber)

public:
    QString text;
    KindCatalog::IconSet set = KindCatalog::IconSet::Solid;
    int setNumber() const { return int(set); }
    bool operator==(const KindIcon&) const = default;
};

// A small icon drawn over a kind's glyph. Sizes are in units of a 24-unit glyph; `top` is measured
// from the top of the glyph's line. `valid` is false for a kind without one.
struct KindBadge {
    Q_GADGET
    QML_VALUE_TYPE(kindBadge)
    Q_PROPERTY(bool valid MEMBER valid)
    Q_PROPERTY(vorrald::KindIcon icon MEMBER icon)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(int size MEMBER size)
    Q_PROPERTY(QColor shadowColor MEMBER shadowColor)
    Q_PROPERTY(QPointF shadowOffset MEMBER shadowOffset)
    Q_PROPERTY(int top MEMBER top)

public:
    bool valid = false;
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
    Q_PROPERTY(vorrald::DescriptionView description MEMBER description)
    Q_PROPERTY(bool hasStrength MEMBER hasStrength)
    Q_PROPERTY(bool isPersistent MEMBER isPersistent)
    Q_PROPERTY(bool doesNotStack MEMBER doesNotStack)

public:
    bool valid = false;
    QString name;
    QColor color;
    KindIcon icon;
    bool targetsAllies = false, targetsEnemies = false;
    DescriptionView description;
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
    Q_PROPERTY(vorrald::KindBadge badge MEMBER badge)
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
    Q_PROPERTY(vorrald::DescriptionView description MEMBER description)
    Q_PROPERTY(bool hasDescription MEMBER hasDescription)
    // -1 for enemy kinds.
    Q_PROPERTY(int cost MEMBER cost)
    // -1 for player kinds.
    Q_PROPERTY(int bounty MEMBER bounty)
    // The kind it promotes to, or an invalid one. Made when read: a kind cannot hold its own type.
    Q_PROPERTY(vorrald::PieceKind promotion READ promotionKind)
    // The distinct effects its moves apply.
    Q_PROPERTY(QList<vorrald::EffectKind> moveEffects MEMBER moveEffects)

public:
    bool valid = false;
    QString id;
    QString name;
    QColor color;
    KindIcon icon;
    KindBadge badge;
    bool isPlayer = false, isStatic = false;
    int rank = -1;
    int hp = 0, maxHp = 0, shield = 0, xp = 0;
    QString summary, quote;
    DescriptionView description;
    bool hasDescription = false;
    int cost = -1, bounty = -1;
    const PlayerPieceData* promotion = nullptr;
    QList<EffectKind> moveEffects;

    PieceKind promotionKind() const;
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

// One part of a description's paragraph: a word (`text`, `heavy`), an effect chip (`effect`, and
// `strength` when `showsStrength`), a piece chip (`piece`), a line break or a new line.
struct DescriptionPartView {
    Q_GADGET
    QML_VALUE_TYPE(descriptionPart)
    // A KindCatalog.Part, as a number (see KindIcon's `set`).
    Q_PROPERTY(int kind READ kindNumber)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(bool heavy MEMBER heavy)
    Q_PROPERTY(bool spaceBefore MEMBER spaceBefore)
    Q_PROPERTY(vorrald::EffectKind effect MEMBER effect)
    Q_PROPERTY(int strength MEMBER strength)
    Q_PROPERTY(bool showsStrength MEMBER showsStrength)
    Q_PROPERTY(vorrald::PieceKind piece MEMBER piece)

public:
    KindCatalog::Part kind = KindCatalog::Part::WordPart;
    QString text;
    bool heavy = false, spaceBefore = false;
    EffectKind effect;
    int strength = 0;
    bool showsStrength = false;
    PieceKind piece;
    int kindNumber() const { return int(kind); }
    bool operator==(const DescriptionPartView&) const = default;
};

// A lesson of the help screen: its heading and its text.
struct HelpLesson {
    Q_GADGET
    QML_VALUE_TYPE(helpLesson)
    Q_PROPERTY(QString heading MEMBER heading)
    Q_PROPERTY(vorrald::DescriptionView description MEMBER description)

public:
    QString heading;
    DescriptionView description;
    bool operator==(const HelpLesson&) const = default;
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
// of its moves in chain order.
struct PatternTile {
    Q_GADGET
    QML_VALUE_TYPE(patternTile)
    Q_PROPERTY(int column MEMBER column)
    Q_PROPERTY(int row MEMBER row)
    Q_PROPERTY(QList<vorrald::MoveMark> moves MEMBER moves)

public:
    int column = 0, row = 0;
    QList<MoveMark> moves;
    bool operator==(const PatternTile&) const = default;
};

// A kind's moves on a board of 2 * radius + 1 tiles a side, each as it stands on an empty board: in
// its effect's colour, never pulsing.
struct KindMovePattern {
    Q_GADGET
    QML_VALUE_TYPE(kindMovePattern)
    Q_PROPERTY(int radius MEMBER radius)
    Q_PROPERTY(QList<vorrald::PatternTile> tiles MEMBER tiles)

public:
    int radius = 0;
    QList<PatternTile> tiles;
};

}  // namespace vorrald
