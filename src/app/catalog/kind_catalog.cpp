#include "widgets/kind_catalog.h"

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

QColor colorOf(Argb argb) { return QColor::fromRgba(argb.value); }

// The names QML knows the icon sets by, in the order of IconSet.
constexpr const char* iconSetNames[] = {"solid", "regular", "brands", "rolePlaying"};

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

const PieceData* findAnyPiece(const QString& name) {
    if (const PlayerPieceData* piece = findPiece(name)) return piece;
    const PieceDataService& service = PieceDataService::instance();
    for (const auto* list : {&service.enemyPieces, &service.bossPieces})
        for (const EnemyPieceData* piece : *list)
            if (QString::fromStdString(piece->name) == name) return piece;
    return nullptr;
}

bool mentionsStrength(const Description& spans) {
    for (const SpanData& span : spans)
        if (std::holds_alternative<StrengthSpanData>(span)) return true;
    return false;
}

SpanData spanFromMap(const QVariantMap& map) {
    if (map.contains("lineBreak")) return lineBreak();
    if (map.contains("strength") && !map.contains("effect")) return strengthSpan();
    if (map.contains("effect")) {
        const EffectData* effect = findEffect(map.value("effect").toString());
        if (!effect) return text(map.value("effect").toString().toStdString());
        std::optional<int> strength;
        if (map.contains("strength")) strength = map.value("strength").toInt();
        return effectSpan(*effect, strength);
    }
    if (map.contains("piece")) {
        const PlayerPieceData* piece = findPiece(map.value("piece").toString());
        if (!piece) return text(map.value("piece").toString().toStdString());
        return pieceSpan(*piece);
    }
    return TextSpanData{map.value("text").toString().toStdString(), map.value("emphasized").toBool()};
}

}  // namespace

QVariantMap KindCatalog::icon(Glyph glyph) {
    const char32_t codePoint = glyph.codePoint;
    return {{"text", QString::fromUcs4(&codePoint, 1)}, {"set", QString::fromLatin1(iconSetNames[int(glyph.set)])}};
}

bool KindCatalog::drawsIconNatively(const QString& set, const QString& text) const {
    const auto named = std::find_if(std::begin(iconSetNames), std::end(iconSetNames),
                                    [&](const char* name) { return set == QLatin1String(name); });
    const QList<uint> codePoints = text.toUcs4();
    if (named == std::end(iconSetNames) || codePoints.size() != 1) return false;
    return vorrald::drawsIconNatively(
        Glyph{IconSet(named - std::begin(iconSetNames)), char32_t(codePoints.front())});
}

QVariantMap KindCatalog::effectView(const EffectData& effect) {
    return {{"name", QString::fromStdString(effect.name)},
            {"color", colorOf(effect.color)},
            {"icon", icon(effect.icon)},
            {"targetsAllies", effect.targetsAllies},
            {"targetsEnemies", effect.targetsEnemies},
            {"description", QVariant::fromValue(effect.description)},
            {"hasStrength", mentionsStrength(effect.description)},
            {"isPersistent", effect.isPersistent},
            {"doesNotStack", effect.isPersistent && effect.mergeType != EffectMergeType::stack}};
}

QVariantMap KindCatalog::pieceView(const PlayerPieceData& piece) {
    const PieceGraphic graphic = piece.buildGraphic();
    return {{"name", QString::fromStdString(piece.name)},
            {"summary", QString::fromStdString(piece.summary)},
            {"color", colorOf(graphic.color)},
            {"icon", icon(graphic.glyph)},
            {"description", QVariant::fromValue(piece.description)},
            {"hasDescription", !piece.description.empty()}};
}

QVariantMap KindCatalog::graphicView(const PieceGraphic& graphic) {
    QVariantMap view{{"color", colorOf(graphic.color)}, {"icon", icon(graphic.glyph)}};
    if (const auto& badge = graphic.badge)
        view.insert("badge", QVariantMap{{"icon", icon(badge->glyph)},
                                         {"color", colorOf(badge->color)},
                                         {"size", badge->size},
                                         {"shadowColor", colorOf(badge->shadowColor)},
                                         {"shadowOffset", QPointF(badge->shadowOffset.x, badge->shadowOffset.y)},
                                         {"top", badge->top}});
    return view;
}

QVariantMap KindCatalog::pieceKindView(const PieceData& kind) {
    const PlayerPieceData* player = kind.asPlayerKind();
    const EnemyPieceData* enemy = kind.asEnemyKind();
    QVariantList moveEffects;
    for (const MoveEffect* move : kind.uniqueMoves()) moveEffects.push_back(effectView(*move->effect));
    QVariantMap view = graphicView(kind.buildGraphic());
    view.insert({{"name", QString::fromStdString(kind.name)},
                 {"isPlayer", kind.isPlayerKind()},
                 {"isStatic", kind.isStatic},
                 {"summary", QString::fromStdString(kind.summary)},
                 {"quote", QString::fromStdString(kind.quote.value_or(std::string{}))},
                 {"description", QVariant::fromValue(kind.description)},
                 {"hasDescription", !kind.description.empty()},
                 {"maxHp", kind.maxHp},
                 {"rank", player ? player->rank : -1},
                 {"cost", player ? player->cost : -1},
                 {"bounty", enemy ? enemy->bounty : -1},
                 {"promotion", player && player->promotion ? QVariant(pieceView(*player->promotion))
                                                           : QVariant::fromValue(nullptr)},
                 {"moveEffects", moveEffects}});
    return view;
}

QVariantMap KindCatalog::rankView(int rank) {
    static const char* const letters[] = {"C", "B", "A", "S"};
    static const QRgb colors[] = {0xFF5BF56D, 0xFF6EAEF1, 0xFFF3BA42, 0xFFF85E4A};
    if (rank < 0 || rank > 3) return {};
    return {{"letter", QString::fromLatin1(letters[rank])}, {"color", QColor::fromRgba(colors[rank])}};
}

QStringList KindCatalog::hpPipsOf(int hp, int maxHp, int shield) {
    QStringList pips;
    for (int i = 1; i <= maxHp + shield; ++i)
        pips.push_back(i <= hp ? QStringLiteral("normal") : i <= maxHp ? QStringLiteral("empty") : QStringLiteral("shield"));
    return pips;
}

QStringList KindCatalog::effectNames() {
    QStringList names;
    for (const EffectData* effect : EffectDataService::instance().effects) names.push_back(QString::fromStdString(effect->name));
    return names;
}

QVariantList KindCatalog::playerFamilies() {
    QVariantList families;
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

QVariantMap KindCatalog::movePattern(const QString& name) const {
    const PieceData* kind = findAnyPiece(name);
    if (!kind) return {};
    const MovePatternBoard board = movePatternBoard(kind->moves);
    QVariantList tiles;
    for (const MovePatternBoard::Tile& tile : board.tiles) {
        QVariantList moves;
        // Every move as it stands on an empty board: in its effect's colour, never pulsing.
        for (const MoveEffect* move : tile.effects)
            moves.push_back(QVariantMap{{"color", colorOf(move->effect->color)},
                                        {"strength", move->strength},
                                        {"icon", icon(move->effect->icon)}});
        tiles.push_back(QVariantMap{{"column", tile.offset.x + board.radius},
                                    {"row", tile.offset.y + board.radius},
                                    {"moves", moves}});
    }
    return {{"radius", board.radius}, {"tiles", tiles}};
}

QVariantMap KindCatalog::effect(const QString& name) const {
    const EffectData* effect = findEffect(name);
    return effect ? effectView(*effect) : QVariantMap{};
}

QVariantMap KindCatalog::piece(const QString& name) const {
    const PlayerPieceData* piece = findPiece(name);
    return piece ? pieceView(*piece) : QVariantMap{};
}

QVariantMap KindCatalog::pieceKind(const QString& name) const {
    const PieceData* kind = findAnyPiece(name);
    return kind ? pieceKindView(*kind) : QVariantMap{};
}

Description KindCatalog::spansFrom(const QVariant& spans) {
    if (spans.metaType() == QMetaType::fromType<Description>()) return spans.value<Description>();
    Description description;
    for (const QVariant& entry : spans.toList()) description.push_back(spanFromMap(entry.toMap()));
    return description;
}

QVariantList KindCatalog::descriptionParts(const QVariant& spans) const {
    static const char* const kinds[] = {"word", "effect", "piece", "lineBreak", "newLine"};
    QVariantList list;
    for (const DescriptionPart& part : assembleDescription(spansFrom(spans))) {
        QVariantMap map{{"kind", QString::fromLatin1(kinds[int(part.kind)])},
                        {"text", part.text},
                        {"heavy", part.heavy},
                        {"spaceBefore", part.spaceBefore}};
        if (part.effect) map.insert("effect", effectView(*part.effect));
        if (part.strength) map.insert("strength", *part.strength);
        if (part.piece) map.insert("piece", pieceView(*part.piece));
        list.push_back(map);
    }
    return list;
}

QString KindCatalog::descriptionText(const QVariant& spans) const {
    return vorrald::descriptionText(assembleDescription(spansFrom(spans)));
}

QVariant KindCatalog::pawnsDescription() const {
    return QVariant::fromValue(Description{
        text("The primary game currency"), lineBreak(),
        text("Pawns are gained at the start of each turn and when killing an enemy piece"), lineBreak(),
        text("Pawns can be spent on buying pieces or upgrading the player's shop and inventory")});
}

}  // namespace vorrald
