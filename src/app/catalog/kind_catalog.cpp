/*
 * Looks effect and piece kinds up by name in the data services and copies what the views need into
 * plain values. A name goes through findEffect, findPiece or findAnyPiece, and the kind found goes
 * through effectOf or pieceKindOf, which build on iconOf, colorOf and badgeOf. An unknown name
 * gives a default-made value instead of an error. Descriptions pass through assembleDescription,
 * both for their parts and for their plain text. The catalogue keeps no state of its own.
 */
#include "catalog/kind_catalog.h"

#include <QColor>
#include <QPointF>
#include <algorithm>
#include <iterator>

#include "content/effects.h"
#include "content/piece_data_service.h"
#include "kinds/effect_data.h"
#include "kinds/piece_data.h"
#include "widgets/icon_rendering.h"
#include "widgets/move_pattern.h"
#include "widgets/rich_description.h"

namespace vorrald {

namespace {

// fromRgba keeps the alpha, which QColor's constructor from a QRgb would drop.
QColor colorOf(Argb argb) { return QColor::fromRgba(argb.value); }

const EffectData* findEffect(const QString& name) {
    for (const EffectData* effect : EffectDataService::instance().effects)
        if (QString::fromStdString(effect->name) == name) return effect;
    return nullptr;
}

const PlayerPieceData* findPiece(const QString& name) {
    for (const PlayerPieceData* piece : PieceDataService::instance().playerPieces())
        if (QString::fromStdString(piece->name) == name) return piece;
    return nullptr;
}

// Searches the player's kinds, then the enemies, then the bosses, so the earlier kind wins if two
// share a name.
const PieceData* findAnyPiece(const QString& name) {
    if (const PlayerPieceData* piece = findPiece(name)) return piece;
    const PieceDataService& service = PieceDataService::instance();
    // The lists go in by address, since an initializer list would copy them.
    for (const auto* list : {&service.enemyPieces, &service.bossPieces})
        for (const EnemyPieceData* piece : *list)
            if (QString::fromStdString(piece->name) == name) return piece;
    return nullptr;
}

// An effect counts as having a strength when its description has a strength span, so editing that
// text can change hasStrength.
bool mentionsStrength(const Description& spans) {
    for (const SpanData& span : spans)
        if (std::holds_alternative<StrengthSpanData>(span)) return true;
    return false;
}

}  // namespace

// The cast needs both IconSet enums to keep the same order. A code point above 0xFFFF takes two
// QChars, so the text's size() may be 2 for a single icon.
KindIcon KindCatalog::iconOf(Glyph glyph) {
    const char32_t codePoint = glyph.codePoint;
    return {QString::fromUcs4(&codePoint, 1), IconSet(int(glyph.set))};
}

// Undoes iconOf. Counting code points and not QChars lets a surrogate pair pass as one icon; empty
// or longer text is never an icon.
bool KindCatalog::drawsIconNatively(IconSet set, const QString& text) const {
    const QList<uint> codePoints = text.toUcs4();
    if (codePoints.size() != 1) return false;
    return vorrald::drawsIconNatively(Glyph{vorrald::IconSet(int(set)), char32_t(codePoints.front())});
}

// `doesNotStack` is false for every effect that is not persistent, so false alone does not mean
// that the effect stacks.
EffectKind KindCatalog::effectOf(const EffectData& effect) {
    return {.valid = true,
            .name = QString::fromStdString(effect.name),
            .color = colorOf(effect.color),
            .icon = iconOf(effect.icon),
            .targetsAllies = effect.targetsAllies,
            .targetsEnemies = effect.targetsEnemies,
            .description = {effect.description},
            .hasStrength = mentionsStrength(effect.description),
            .isPersistent = effect.isPersistent,
            .doesNotStack = effect.isPersistent && effect.mergeType != EffectMergeType::stack};
}


KindBadge KindCatalog::badgeOf(const PieceGraphic& graphic) {
    const auto& badge = graphic.badge;
    if (!badge) return {};
    return {.valid = true,
            .icon = iconOf(badge->glyph),
            .color = colorOf(badge->color),
            .size = badge->size,
            .shadowColor = colorOf(badge->shadowColor),
            .shadowOffset = QPointF(badge->shadowOffset.x, badge->shadowOffset.y),
            .top = badge->top};
}

// `player` or `enemy` is null when the kind is not of that side, and the fields of that side then
// become -1 or null. The id, shield and experience keep their defaults.
PieceKind KindCatalog::pieceKindOf(const PieceData& kind) {
    const PlayerPieceData* player = kind.asPlayerKind();
    const EnemyPieceData* enemy = kind.asEnemyKind();
    const PieceGraphic graphic = kind.buildGraphic();
    PieceKind view;
    view.valid = true;
    view.name = QString::fromStdString(kind.name);
    view.color = colorOf(graphic.color);
    view.icon = iconOf(graphic.glyph);
    view.badge = badgeOf(graphic);
    view.isPlayer = kind.isPlayerKind();
    view.isStatic = kind.isStatic;
    view.rank = player ? player->rank : -1;
    view.hp = view.maxHp = kind.maxHp;
    view.summary = QString::fromStdString(kind.summary);
    view.quote = QString::fromStdString(kind.quote.value_or(std::string{}));
    view.description = {kind.description};
    view.hasDescription = !kind.description.empty();
    view.cost = player ? player->cost : -1;
    view.bounty = enemy ? enemy->bounty : -1;
    // Only the pointer is kept, and promotionKind() converts it when read, so a chain of
    // promotions unfolds one step at a time.
    view.promotion = player ? player->promotion : nullptr;
    for (const MoveEffect* move : kind.uniqueMoves()) view.moveEffects.push_back(effectOf(*move->effect));
    return view;
}


// Defined here because passing the promotion on as a PieceData needs the full class, which the
// header only declares.
PieceKind PieceKind::promotionKind() const { return promotion ? KindCatalog::pieceKindOf(*promotion) : PieceKind{}; }

// Rank 2 gives "A". Both tables and the upper bound must change together; the -1 of enemy kinds
// gives the empty rank.
KindRank KindCatalog::rankView(int rank) {
    static const char* const letters[] = {"C", "B", "A", "S"};
    static const QRgb colors[] = {0xFF5BF56D, 0xFF6EAEF1, 0xFFF3BA42, 0xFFF85E4A};
    if (rank < 0 || rank > 3) return {};
    return {QString::fromLatin1(letters[rank]), QColor::fromRgba(colors[rank])};
}

KindRank KindCatalog::rank(int rank) const { return rankView(rank); }

// With hp 3, maxHp 5 and 2 points of shield, pips 0 to 2 are normal, 3 and 4 empty, 5 and 6
// shield.
KindCatalog::Pip KindCatalog::pipOf(int index, int hp, int maxHp) {
    return index < hp ? Pip::NormalPip : index < maxHp ? Pip::EmptyPip : Pip::ShieldPip;
}

QStringList KindCatalog::effectNames() {
    QStringList names;
    for (const EffectData* effect : EffectDataService::instance().effects) names.push_back(QString::fromStdString(effect->name));
    return names;
}

QList<QStringList> KindCatalog::playerFamilies() {
    QList<QStringList> families;
    for (const auto& family : PieceDataService::instance().playerPieceFamilies) {
        QStringList names;
        for (const PlayerPieceData* piece : family) names.push_back(QString::fromStdString(piece->name));
        families.push_back(names);
    }
    return families;
}

QStringList KindCatalog::specialPieceNames() {
    QStringList names;
    for (const PlayerPieceData* piece : PieceDataService::instance().specialPieces)
        names.push_back(QString::fromStdString(piece->name));
    return names;
}

QStringList KindCatalog::enemyPieceNames() {
    QStringList names;
    const PieceDataService& service = PieceDataService::instance();
    for (const auto* list : {&service.enemyPieces, &service.bossPieces})
        for (const EnemyPieceData* piece : *list) names.push_back(QString::fromStdString(piece->name));
    return names;
}

// Offsets count from the piece in the middle, so adding the radius makes them start at 0: with
// radius 2, offset (-2, 1) becomes column 0, row 3.
KindMovePattern KindCatalog::movePattern(const QString& name) const {
    const PieceData* kind = findAnyPiece(name);
    if (!kind) return {};
    const MovePatternBoard board = movePatternBoard(kind->moves);
    KindMovePattern pattern{board.radius, {}};
    for (const MovePatternBoard::Tile& tile : board.tiles) {
        PatternTile shown{tile.offset.x + board.radius, tile.offset.y + board.radius, {}};
        for (const MoveEffect* move : tile.effects)
            shown.moves.push_back(MoveMark{colorOf(move->effect->color), move->strength, iconOf(move->effect->icon)});
        pattern.tiles.push_back(shown);
    }
    return pattern;
}

EffectKind KindCatalog::effect(const QString& name) const {
    const EffectData* effect = findEffect(name);
    return effect ? effectOf(*effect) : EffectKind{};
}

PieceKind KindCatalog::piece(const QString& name) const {
    const PlayerPieceData* piece = findPiece(name);
    return piece ? pieceKindOf(*piece) : PieceKind{};
}

PieceKind KindCatalog::pieceKind(const QString& name) const {
    const PieceData* kind = findAnyPiece(name);
    return kind ? pieceKindOf(*kind) : PieceKind{};
}

QList<DescriptionPartView> KindCatalog::descriptionParts(const DescriptionView& description) const {
    QList<DescriptionPartView> list;
    for (const DescriptionPart& part : assembleDescription(description.spans)) {
        DescriptionPartView view;
        // Relies on Part listing its values in the same order as the engine's enum.
        view.kind = Part(int(part.kind));
        view.text = part.text;
        view.heavy = part.heavy;
        view.spaceBefore = part.spaceBefore;
        if (part.effect) view.effect = effectOf(*part.effect);
        // Tells a strength of 0 from no strength at all, as both leave 0 in `strength`.
        view.showsStrength = part.strength.has_value();
        view.strength = part.strength.value_or(0);
        if (part.piece) view.piece = pieceKindOf(*part.piece);
        list.push_back(view);
    }
    return list;
}

QString KindCatalog::descriptionText(const DescriptionView& description) const {
    // Qualified to reach the free function, which this member's name hides.
    return vorrald::descriptionText(assembleDescription(description.spans));
}

}  // namespace vorrald
