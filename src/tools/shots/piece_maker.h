#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include "game/piece_view.h"

namespace vorrald {

// Pieces for the gallery, made as a round makes them: a kind by its name, hurt, shielded,
// experienced and under effects as told; and a paragraph with a span of each kind.
class PieceMaker : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    // `state`: {hp, maxHp, shield, xp, effects: [{effect: name, strength}]}, each optional; an
    // unknown kind gives the empty view.
    Q_INVOKABLE vorrald::PieceView piece(const QString& kind, const QVariantMap& state) const;
    Q_INVOKABLE vorrald::DescriptionView sampleDescription() const;
};

}  // namespace vorrald
