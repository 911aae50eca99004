#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QQmlEngine>

#include "kinds/appearance.h"
#include "kinds/spans.h"

Q_DECLARE_METATYPE(vorrald::Description)

namespace vorrald {

class EffectData;
class PieceData;
class PlayerPieceData;
struct PieceGraphic;

// The content's kinds as the views show them: names, colours, icons and descriptions of effects and
// pieces, by name. Descriptions travel to QML as opaque values and come back to `descriptionParts`.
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
    using QObject::QObject;

    // An icon for TextIcon: {text, set} with set "solid", "regular", "brands" or "rolePlaying".
    static QVariantMap icon(Glyph glyph);
    static QVariantMap effectView(const EffectData& effect);
    static QVariantMap pieceView(const PlayerPieceData& piece);
    // {color, icon} and, when the graphic has one, badge {icon, color, size, shadowColor,
    // shadowOffset (a point), top}; badge sizes are in units of a 24-unit glyph.
    static QVariantMap graphicView(const PieceGraphic& graphic);
    // Everything a piece's detail panel shows of its kind (see pieceKind).
    static QVariantMap pieceKindView(const PieceData& kind);
    // The letter and colour of a player rank (0 to 3): {letter, color}; empty for any other rank.
    static QVariantMap rankView(int rank);
    // One pip per point of `maxHp` + `shield`: "normal" up to `hp`, "empty" up to `maxHp`, then
    // "shield".
    static QStringList hpPipsOf(int hp, int maxHp, int shield);

    // {name, color, icon, targetsAllies, targetsEnemies, description, hasStrength, doesNotStack};
    // empty for an unknown name.
    Q_INVOKABLE QVariantMap effect(const QString& name) const;
    // {name, summary, color, icon, description, hasDescription}; empty for an unknown name.
    Q_INVOKABLE QVariantMap piece(const QString& name) const;
    // Any kind, the player's, the enemy's or the boss: {name, color, icon, badge (only when drawn),
    // isPlayer, isStatic, summary, quote ("" when none), description, hasDescription, maxHp, rank
    // (-1 for enemy kinds), cost (-1 for enemy kinds), bounty (-1 for player kinds), promotion (a
    // `piece` map, or null), moveEffects (effect views of the distinct effects its moves apply)};
    // empty for an unknown name.
    Q_INVOKABLE QVariantMap pieceKind(const QString& name) const;
    Q_INVOKABLE QVariantMap rank(int rank) const { return rankView(rank); }
    Q_INVOKABLE QStringList hpPips(int hp, int maxHp, int shield) const { return hpPipsOf(hp, maxHp, shield); }
    // Whether TextIcon draws this icon (an `icon`'s set and text) natively (see icon_rendering.h).
    Q_INVOKABLE bool drawsIconNatively(const QString& set, const QString& text) const;

    // The parts of a description's paragraph (see assembleDescription) as maps {kind: "word",
    // "effect", "piece" or "lineBreak"; text, heavy, spaceBefore, effect, strength, piece}.
    // `spans` is a description from this catalogue, or a list of maps {text, emphasized},
    // {strength: true}, {effect: name, strength}, {piece: name}, {lineBreak: true}.
    Q_INVOKABLE QVariantList descriptionParts(const QVariant& spans) const;
    // The same paragraph as plain text.
    Q_INVOKABLE QString descriptionText(const QVariant& spans) const;

    // A kind's moves on a small board (see movePatternBoard): {radius, tiles: [{column, row,
    // moves: [{color, strength, icon}]}]} with columns and rows from 0; empty for an unknown name.
    Q_INVOKABLE QVariantMap movePattern(const QString& name) const;

    QVariant pawnsDescription() const;
    static QStringList effectNames();
    static QVariantList playerFamilies();
    static QStringList specialPieceNames();
    static QStringList enemyPieceNames();

    static Description spansFrom(const QVariant& spans);
};

}  // namespace vorrald
