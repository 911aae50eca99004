/*
 * Turns a kind name and a map of values into a PieceView, and builds one fixed sample paragraph. A
 * board piece is created from the kind, its numbers are overwritten, named effects are attached,
 * and the view is taken last so that it is built from the finished piece. Both lookups give null
 * for an unknown name, which the caller checks.
 */
#include "piece_maker.h"

#include "content/effects.h"
#include "content/piece_data_service.h"
#include "content/player_family_pieces.h"
#include "model/applied_effect.h"
#include "model/piece.h"

namespace vorrald {

namespace {

// Searches player, then enemy, then boss kinds for an exact, case-sensitive match; the first one
// found wins.
const PieceData* kindNamed(const QString& name) {
    const PieceDataService& service = PieceDataService::instance();
    for (const PlayerPieceData* kind : service.playerPieces())
        if (QString::fromStdString(kind->name) == name) return kind;
    for (const auto* list : {&service.enemyPieces, &service.bossPieces})
        for (const EnemyPieceData* kind : *list)
            if (QString::fromStdString(kind->name) == name) return kind;
    return nullptr;
}

const EffectData* effectNamed(const QString& name) {
    for (const EffectData* effect : EffectDataService::instance().effects)
        if (QString::fromStdString(effect->name) == name) return effect;
    return nullptr;
}

}  // namespace

DescriptionView PieceMaker::sampleDescription() const {
    return {{text("Deals"), effectSpan(kind<InstantDamageEffectData>(), 2), text("to the"),
             pieceSpan(kind<PlayerRook1PieceData>()), lineBreak(), emphasized("Strength is"), strengthSpan()}};
}

PieceView PieceMaker::piece(const QString& kind, const QVariantMap& state) const {
    const PieceData* data = kindNamed(kind);
    if (!data) return {};
    const BoardPiecePtr piece = BoardPiece::create(*data, {0, 0});
    piece->maxHp = state.value(QStringLiteral("maxHp"), piece->maxHp).toInt();
    // Defaults to the maxHp set just above, so the order matters: {maxHp: 8} alone gives 8 of 8.
    piece->hp = state.value(QStringLiteral("hp"), piece->maxHp).toInt();
    piece->shield = state.value(QStringLiteral("shield"), 0).toInt();
    piece->xp = state.value(QStringLiteral("xp"), 0).toInt();
    for (const QVariant& entry : state.value(QStringLiteral("effects")).toList()) {
        const QVariantMap effect = entry.toMap();
        // An unknown effect name is skipped and the others still apply; a missing strength reads
        // as 0.
        if (const EffectData* named = effectNamed(effect.value(QStringLiteral("effect")).toString()))
            piece->effects.push_back(
                AppliedEffect::create(*named, nullptr, piece, effect.value(QStringLiteral("strength")).toInt()));
    }
    return PieceView(*piece);
}

}  // namespace vorrald
