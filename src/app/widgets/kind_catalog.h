#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QQmlEngine>

#include "kinds/appearance.h"
#include "kinds/spans.h"

Q_DECLARE_METATYPE(vorrald::Description)

namespace vorrald {

class EffectData;
class PlayerPieceData;

// The content's kinds as the views show them: names, colours, icons and descriptions of effects and
// pieces, by name. Descriptions travel to QML as opaque values and come back to `descriptionParts`.
class KindCatalog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariant pawnsDescription READ pawnsDescription CONSTANT)

public:
    using QObject::QObject;
    static KindCatalog* create(QQmlEngine*, QJSEngine*);

    // An icon for TextIcon: {text, set} with set "solid", "regular", "brands" or "rolePlaying".
    static QVariantMap icon(Glyph glyph);
    static QVariantMap effectView(const EffectData& effect);
    static QVariantMap pieceView(const PlayerPieceData& piece);

    // {name, color, icon, targetsAllies, targetsEnemies, description, hasStrength, doesNotStack};
    // empty for an unknown name.
    Q_INVOKABLE QVariantMap effect(const QString& name) const;
    // {name, summary, color, icon, description}; empty for an unknown name.
    Q_INVOKABLE QVariantMap piece(const QString& name) const;

    // The parts of a description's paragraph (see assembleDescription) as maps {kind: "word",
    // "effect", "piece" or "lineBreak"; text, heavy, spaceBefore, effect, strength, piece}.
    // `spans` is a description from this catalogue, or a list of maps {text, emphasized},
    // {strength: true}, {effect: name, strength}, {piece: name}, {lineBreak: true}.
    Q_INVOKABLE QVariantList descriptionParts(const QVariant& spans) const;
    // The same paragraph as plain text.
    Q_INVOKABLE QString descriptionText(const QVariant& spans) const;

    QVariant pawnsDescription() const;

    static Description spansFrom(const QVariant& spans);
};

}  // namespace vorrald
