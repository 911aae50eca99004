/*
 * Turns pieces into values the screen can show and caches them per piece. of() rebuilds a view
 * only when something it was made from has changed, and marks the entry as used; sweep() then
 * drops the entries not asked for since the previous sweep. find() leads from an id back to the
 * live piece.
 */
#include "game/piece_view.h"

#include <QColor>
#include <algorithm>

#include "kinds/piece_data.h"
#include "model/applied_effect.h"
#include "catalog/kind_catalog.h"

namespace vorrald {

PieceView::PieceView(const Piece& piece) {
    const PieceGraphic graphic = piece.data->buildGraphic();
    const PlayerPieceData* player = piece.data->asPlayerKind();
    // A kind that is not a player's gets rank -1.
    auto data = std::make_shared<Data>(Data{.id = QString::fromStdString(piece.id()),
                                            .name = QString::fromStdString(piece.data->name),
                                            .color = QColor::fromRgba(graphic.color.value),
                                            .icon = KindCatalog::iconOf(graphic.glyph),
                                            .badge = KindCatalog::badgeOf(graphic),
                                            .isPlayer = player != nullptr,
                                            .isStatic = piece.data->isStatic,
                                            .rank = player ? player->rank : -1,
                                            .hp = piece.hp,
                                            .maxHp = piece.maxHp,
                                            .shield = piece.shield,
                                            .xp = piece.xp,
                                            .lastingEffects = {}});
    // Only persistent effects reach the view, in the piece's order.
    for (const AppliedEffectPtr& effect : piece.effects)
        if (effect->data->isPersistent)
            data->lastingEffects.push_back({.effect = KindCatalog::effectOf(*effect->data), .strength = effect->strength});
    d_ = std::move(data);
}

QString pieceHealthText(const Piece& piece) {
    return QStringLiteral("%1, %2 of %3 hit points").arg(QString::fromStdString(piece.data->name)).arg(piece.hp).arg(piece.maxHp);
}

// Compares the values the view was built from, which is cheaper than building a new view to
// compare. The four-iterator std::equal also fails on lists of different length, and the same
// effects in another order count as a change.
bool PieceViews::shows(const Face& face, const Piece& piece) {
    return face.data == piece.data && face.hp == piece.hp && face.maxHp == piece.maxHp &&
           face.shield == piece.shield && face.xp == piece.xp && face.id == piece.id() &&
           std::equal(face.effects.begin(), face.effects.end(), piece.effects.begin(), piece.effects.end(),
                      [](const auto& seen, const AppliedEffectPtr& effect) {
                          return seen.first == effect->data && seen.second == effect->strength;
                      });
}

PieceViews::Face PieceViews::faceOf(const Piece& piece) {
    Face face{piece.id(), piece.data, piece.hp, piece.maxHp, piece.shield, piece.xp, {}};
    // Every effect is recorded here, persistent or not, so a change in any of them rebuilds the
    // view.
    for (const AppliedEffectPtr& effect : piece.effects) face.effects.emplace_back(effect->data, effect->strength);
    return face;
}

// Entries are keyed by the piece's address, and a first request creates an empty one that the
// isEmpty() test catches. The returned reference points into the entry, so it must not be kept
// past a sweep that erases it.
const PieceViews::View& PieceViews::of(const Piece& piece) {
    Entry& entry = entries_[&piece];
    // A new piece may take the place of one that is gone: the face holds its id.
    if (entry.view.piece.isEmpty() || !shows(entry.face, piece)) {
        entry.face = faceOf(piece);
        entry.view = {PieceView(piece), QString::fromStdString(piece.id()), pieceHealthText(piece)};
    }
    // A new piece may stand at the address of one gone and show alike: the entry follows it.
    if (entry.piece.expired()) entry.piece = piece.weak_from_this();
    // Set on every request, even when the cached view is reused, or the next sweep would drop a
    // piece still on screen.
    entry.used = true;
    byId_.insert(entry.view.id, &piece);
    return entry.view;
}

PiecePtr PieceViews::find(const QString& id) const {
    const auto known = byId_.constFind(id);
    if (known == byId_.cend()) return nullptr;
    const auto entry = entries_.find(known.value());
    if (entry == entries_.end()) return nullptr;
    // The entry holds the piece weakly, so the cache does not keep it alive; a piece already gone
    // gives null.
    return std::const_pointer_cast<Piece>(entry->second.piece.lock());
}

void PieceViews::sweep() {
    for (auto at = entries_.begin(); at != entries_.end();) {
        // Reads the mark and clears it in one step, so an entry must be requested again before the
        // next sweep to survive.
        if (std::exchange(at->second.used, false)) {
            ++at;
            continue;
        }
        const auto named = byId_.find(at->second.view.id);
        // The id may by now name a newer piece at another address; its mapping must outlive the
        // old entry.
        if (named != byId_.end() && named.value() == at->first) byId_.erase(named);
        at = entries_.erase(at);
    }
}

}  // namespace vorrald
