#include "game/piece_view.h"

#include <QColor>
#include <QVariantList>

#include "kinds/piece_data.h"
#include "model/applied_effect.h"
#include "widgets/kind_catalog.h"

namespace vorrald {

QVariantMap pieceView(const Piece& piece) {
    const PieceGraphic graphic = piece.data->buildGraphic();
    QVariantList effects;
    for (const AppliedEffectPtr& effect : piece.effects)
        effects.push_back(QVariantMap{{"effect", KindCatalog::effectView(*effect->data)},
                                      {"strength", effect->strength},
                                      {"persistent", effect->data->isPersistent}});
    const PlayerPieceData* player = piece.data->asPlayerKind();
    QVariantMap view = KindCatalog::graphicView(graphic);
    view.insert(QVariantMap{{"id", QString::fromStdString(piece.id())},
            {"name", QString::fromStdString(piece.data->name)},
            {"isPlayer", player != nullptr},
            {"isStatic", piece.data->isStatic},
            {"rank", player ? player->rank : -1},
            {"hp", piece.hp},
            {"maxHp", piece.maxHp},
            {"shield", piece.shield},
            {"xp", piece.xp},
            {"effects", effects}});
    return view;
}

QString pieceHealthText(const Piece& piece) {
    return QStringLiteral("%1, %2 of %3 hit points").arg(QString::fromStdString(piece.data->name)).arg(piece.hp).arg(piece.maxHp);
}

}  // namespace vorrald
