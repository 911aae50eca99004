#include "game/round_session.h"

#include <QColor>
#include <QQuickWindow>
#include <QVariantList>
#include <cmath>
#include <limits>
#include <numbers>
#include <unordered_set>

#include "app_root.h"
#include "async/detached.h"
#include "content/effects.h"
#include "game/board_layout.h"
#include "game/piece_view.h"
#include "kinds/effect_data.h"
#include "kinds/turn_data.h"
#include "model/applied_effect.h"
#include "model/piece_lookups.h"
#include "profile/game_settings.h"
#include "providers/drag_drop_provider.h"
#include "round/enemy_forecast.h"
#include "round/kept_round_logs.h"
#include "rules/game_event_resolver_service.h"
#include "widgets/kind_catalog.h"

namespace vorrald {

namespace {

constexpr const char* logSource = "RoundSession";
// Moves that cannot be used are drawn in grey instead of their effect's colour.
constexpr std::uint32_t invalidMoveColor = 0xFF5F5F6A;

QString coordKey(Coord c) { return QStringLiteral("%1,%2").arg(c.x).arg(c.y); }
QString idOf(const PiecePtr& piece) { return piece ? QString::fromStdString(piece->id()) : QString(); }

QColor moveColor(const Move& move) {
    return QColor::fromRgba(move.targetType == MoveTargetType::invalid ? invalidMoveColor
                                                                       : move.moveEffect->effect->color.value);
}

QString turnKind(const TurnData& turn) {
    switch (turn.kind()) {
        case TurnKind::wave: return QStringLiteral("wave");
        case TurnKind::boss: return QStringLiteral("boss");
        case TurnKind::final: return QStringLiteral("final");
        case TurnKind::simple: break;
    }
    return QStringLiteral("simple");
}

int wavePointsOf(const TurnData& turn) {
    switch (turn.kind()) {
        case TurnKind::wave: return static_cast<const WaveTurnData&>(turn).wavePoints;
        case TurnKind::boss: return static_cast<const BossTurnData&>(turn).wavePoints;
        case TurnKind::simple:
        case TurnKind::final: break;
    }
    return -1;
}

RoundServices servicesOfCurrentRoot() {
    AppRoot& root = AppRoot::current();
    return {root.audio(),        root.logger(),     root.achievementsHolder(), root.statisticsHolder(),
            root.playerSaveHolder(), *root.dragDrop(), root.settingsHolder(),     root.roundLogFolder()};
}

}  // namespace

RoundSession::RoundSession(QObject* parent) : RoundSession(servicesOfCurrentRoot(), parent) {}

RoundSession::RoundSession(RoundServices services, QObject* parent)
    : QObject(parent),
      services_(services),
      meta_(services.achievements, services.statistics),
      game_(pace_, services.logger, services.audio, meta_, services.achievements, services.statistics),
      focus_(services.logger, meta_, game_),
      tiles_({"coordX", "coordY", "light", "outer", "corners", "placement", "kingTarget", "pieceId", "moves", "pulse", "name"}),
      pieces_({"coordX", "coordY", "piece", "isSelected", "isFocused", "name"}),
      arrows_({"posX", "posY", "angle", "color"}),
      shopSlots_({"slot", "open", "pieceId", "piece", "price", "affordable", "name"}),
      inventorySlots_({"slot", "open", "pieceId", "piece", "name"}),
      queue_({"piece", "isStatic", "isSelected", "isFocused", "name"}),
      turnChips_({"index", "current", "name", "kind", "color", "expandsBoard", "wavePoints", "description"}),
      forecast_({"kind", "fromX", "fromY", "toX", "toY"}) {
    events_.listen(game_.gameEventStream(), services_.logger);
    for (BaseProvider* holder : std::initializer_list<BaseProvider*>{&meta_, &game_, &focus_})
        subscriptions_.push_back(Subscription::to(*holder, [this] { requestRefresh(); }));
    subscriptions_.push_back(Subscription::to(services_.settings, [this] {
        pace_.setSpeed(battle_speed::valid(services_.settings.settings().battleSpeed));
        requestRefresh();
    }));
    pace_.setSpeed(battle_speed::valid(services_.settings.settings().battleSpeed));
    dragConnection_ = connect(&services_.dragDrop, &DragDropProvider::changed, this, &RoundSession::requestRefresh);
    startTimer_.setSingleShot(true);
    startTimer_.setInterval(startDelayMs);
    connect(&startTimer_, &QTimer::timeout, this, &RoundSession::startNow);
    refresh();
}

RoundSession::~RoundSession() {
    // Nothing may hear the round while it unwinds; then its waits end, then it goes.
    disconnect(dragConnection_);
    subscriptions_.clear();
    events_.stop();
    startTimer_.stop();
    game_.dispose();
    scheduler_.cancelWaits();
}

void RoundSession::startAfterFirstFrame(QQuickItem* view) {
    auto whenShown = [this](QQuickWindow* window) {
        // The window signals frames from its render thread: queue the start on this one.
        if (window)
            connect(window, &QQuickWindow::frameSwapped, &startTimer_, qOverload<>(&QTimer::start),
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    };
    if (view->window()) whenShown(view->window());
    else connect(view, &QQuickItem::windowChanged, this, whenShown);
}

void RoundSession::startNow() {
    startTimer_.stop();
    if (started_) return;
    started_ = true;
    std::optional<std::uint32_t> seed;
    if (seed_ >= 0 && seed_ <= double(std::numeric_limits<std::uint32_t>::max())) seed = static_cast<std::uint32_t>(seed_);
    start(game_.initialize(seed));
}

void RoundSession::start(Task<void> task) { startDetached(std::move(task), services_.logger, logSource); }

// --- Actions -------------------------------------------------------------------------------------

PiecePtr RoundSession::findPiece(const QVariant& view) const {
    const std::string id = view.toMap().value(QStringLiteral("id")).toString().toStdString();
    if (id.empty()) return nullptr;
    const GameState& state = game_.state();
    for (const BoardPiecePtr& piece : state.board.pieces())
        if (piece->id() == id) return piece;
    for (const ShopPiecePtr& piece : state.shop.slots)
        if (piece && piece->id() == id) return piece;
    for (const InventoryPiecePtr& piece : state.inventory.slots)
        if (piece && piece->id() == id) return piece;
    return nullptr;
}

void RoundSession::selectCoord(int x, int y) {
    const Coord coord{x, y};
    const GameState& state = game_.state();
    BoardPiece* standing = state.board.pieceAt(coord);
    if (meta_.state() == GameMetaState::idle && game_.canMoveKing(coord)) game_.moveKing(coord);
    const PiecePtr piece = standing ? standing->shared_from_this() : nullptr;
    screenSelection_ = piece && screenSelection_ && *piece == *screenSelection_ ? nullptr : piece;
    focus_.setSelectedPiece(screenSelection_);
}

void RoundSession::selectPiece(const QVariant& view) {
    const PiecePtr piece = findPiece(view);
    screenSelection_ = piece && screenSelection_ && *piece == *screenSelection_ ? nullptr : piece;
    focus_.setSelectedPiece(screenSelection_);
}

void RoundSession::hoverPiece(const QVariant& view) {
    const PiecePtr piece = findPiece(view);
    const bool same = piece ? (screenHover_ && *piece == *screenHover_) : !screenHover_;
    if (same) return;
    screenHover_ = piece;
    focus_.setFocusedPiece(piece);
}

void RoundSession::focusCoord(const QVariant& coord) {
    const QVariantMap map = coord.toMap();
    if (map.isEmpty()) focus_.setFocusedPieceCoord(std::nullopt);
    else focus_.setFocusedPieceCoord(Coord{map.value("x").toInt(), map.value("y").toInt()});
}

bool RoundSession::canPlacePiece(int x, int y, const QVariant& view) const {
    const PiecePtr piece = findPiece(view);
    return piece && meta_.state() == GameMetaState::idle && game_.canPlacePiece({x, y}, piece);
}

void RoundSession::placePiece(int x, int y, const QVariant& view) {
    if (!canPlacePiece(x, y, view)) return;
    game_.placePiece({x, y}, findPiece(view));
}

bool RoundSession::canAddPieceToInventory(int slot, const QVariant& view) const {
    const PiecePtr piece = findPiece(view);
    return piece && !meta_.finished() && meta_.state() != GameMetaState::paused &&
           game_.canAddPieceToInventory(slot, piece);
}

void RoundSession::addPieceToInventory(int slot, const QVariant& view) {
    if (!canAddPieceToInventory(slot, view)) return;
    game_.addPieceToInventory(slot, findPiece(view));
}

void RoundSession::upgradeShop() {
    if (meta_.state() == GameMetaState::idle && game_.canUpgradeShop()) game_.upgradeShop();
}

void RoundSession::upgradeInventory() {
    if (!meta_.finished() && meta_.state() != GameMetaState::paused && game_.canUpgradeInventory())
        game_.upgradeInventory();
}

void RoundSession::rerollShop() {
    if (meta_.state() == GameMetaState::idle && game_.canRerollShop()) game_.rerollShop();
}

void RoundSession::beginTurn() {
    if (meta_.state() == GameMetaState::idle && game_.canBeginTurn()) game_.beginTurn();
}

void RoundSession::playClick() { services_.audio.playClick(); }
void RoundSession::playClickAlt() { services_.audio.playClickAlt(); }

void RoundSession::exitPressed() { meta_.pause(); }

void RoundSession::back() {
    services_.logger.log(LogLevel::debug, toString(meta_.state()), logSource);
    if (meta_.state() == GameMetaState::paused) meta_.unpause();
    else if (meta_.finished()) Q_EMIT leaveRequested();
    else meta_.pause();
}

void RoundSession::resume() {
    if (meta_.state() == GameMetaState::paused) meta_.unpause();
}

void RoundSession::abandon() {
    if (meta_.state() != GameMetaState::paused) return;
    meta_.unpause();
    game_.abandon();
}

// --- What the views read -------------------------------------------------------------------------

RoundSession::MetaState RoundSession::metaState() const {
    switch (meta_.state()) {
        case GameMetaState::initializing: return MetaState::Initializing;
        case GameMetaState::idle: return MetaState::Idle;
        case GameMetaState::running: return MetaState::Running;
        case GameMetaState::paused: return MetaState::Paused;
        case GameMetaState::won: return MetaState::Won;
        case GameMetaState::lost: return MetaState::Lost;
    }
    return MetaState::Initializing;
}

QVariantMap RoundSession::shop() const {
    const Shop& shop = game_.state().shop;
    const bool idle = meta_.state() == GameMetaState::idle;
    return {{"level", shop.level},
            {"openSlots", shop.openSlots},
            {"maxed", shop.level >= Shop::maxLevel},
            {"upgradePrice", shopUpgradeCost(shop.level)},
            {"canUpgrade", idle && game_.canUpgradeShop()},
            {"rerollPrice", Shop::rerollCost},
            {"canReroll", idle && game_.canRerollShop()}};
}

QVariantMap RoundSession::inventory() const {
    const Inventory& inventory = game_.state().inventory;
    const bool usable = !meta_.finished() && meta_.state() != GameMetaState::paused;
    return {{"level", inventory.level},
            {"openSlots", inventory.openSlots},
            {"maxed", inventory.level >= Inventory::maxLevel},
            {"upgradePrice", inventoryUpgradeCost(inventory.level)},
            {"canUpgrade", usable && game_.canUpgradeInventory()}};
}

QVariant RoundSession::selectedPiece() const {
    const PiecePtr piece = focus_.selectedPiece();
    return piece ? QVariant(pieceView(*piece)) : QVariant();
}

QString RoundSession::selectedPieceId() const { return idOf(focus_.selectedPiece()); }

QVariant RoundSession::selectedKind() const {
    const PiecePtr piece = focus_.selectedPiece();
    return piece ? QVariant(KindCatalog::pieceKindView(*piece->data)) : QVariant();
}

bool RoundSession::dragging() const {
    return services_.dragDrop.isDragging() && services_.dragDrop.draggedObject().isValid();
}

void RoundSession::requestRefresh() {
    // A turn notifies many times between two frames: the views need the round only as it is once
    // the event loop comes back.
    if (refreshPending_) return;
    refreshPending_ = true;
    QMetaObject::invokeMethod(this, [this] {
        refreshPending_ = false;
        refresh();
    }, Qt::QueuedConnection);
}

const QVariantMap& RoundSession::viewOf(const Piece& piece) {
    auto [at, added] = views_.try_emplace(&piece);
    if (added) at->second = pieceView(piece);
    return at->second;
}

void RoundSession::refresh() {
    // Each piece's view is built once per refresh (the board and the queue both show it).
    views_.clear();
    const std::vector<Move> moves = focus_.activePieceMoves();
    syncTiles(moves);
    syncPieces();
    syncArrows();
    syncShop();
    syncInventory();
    syncQueue();
    syncTurnChips();
    syncForecast();
    keepLogOfFinishedRound();
    Q_EMIT changed();
}

double RoundSession::roundSeed() const {
    return started_ && game_.state().hasRandomStreams() ? double(game_.actionLog().seed) : -1;
}

// Made again only when the player has done something since (or a turn has been played); the
// copy replays the whole round, which takes a few milliseconds.
void RoundSession::syncForecast() {
    const GameState& state = game_.state();
    const bool shown = services_.settings.settings().enemyForecast && meta_.state() == GameMetaState::idle &&
                       state.isPlanning && state.hasRandomStreams();
    if (!shown) {
        forecastMadeAt_.reset();
        forecast_.sync({});
        return;
    }
    const std::pair madeAt{game_.actionLog().actions.size(), game_.handledEvents()};
    if (forecastMadeAt_ == madeAt) return;
    forecastMadeAt_ = madeAt;
    QList<QVariantMap> rows;
    for (const EnemyForecast& enemy : forecastEnemies(game_.actionLog(), game_.state(), services_.logger)) {
        Coord from = enemy.from;
        for (const Coord to : enemy.walk) {
            rows.push_back({{"key", "walk:" + coordKey(from) + ">" + coordKey(to)},
                            {"kind", "walk"},
                            {"fromX", from.x},
                            {"fromY", from.y},
                            {"toX", to.x},
                            {"toY", to.y}});
            from = to;
        }
        for (const Coord target : enemy.strikes)
            rows.push_back({{"key", "strike:" + coordKey(enemy.from) + ">" + coordKey(target)},
                            {"kind", "strike"},
                            {"fromX", from.x},
                            {"fromY", from.y},
                            {"toX", target.x},
                            {"toY", target.y}});
    }
    forecast_.sync(rows);
}

// The log of a finished round goes beside the profile, for `vorrald-sim replay`.
void RoundSession::keepLogOfFinishedRound() {
    if (logKept_ || !meta_.finished() || services_.roundLogFolder.empty()) return;
    logKept_ = true;
    try {
        const auto file = kept_round_logs::keep(services_.roundLogFolder, game_.actionLog(),
                                                std::chrono::system_clock::now());
        services_.logger.log(LogLevel::info, "round log kept in " + file.string(), logSource);
    } catch (const std::exception& error) {
        services_.logger.log(LogLevel::warning, std::string("round log not kept: ") + error.what(), logSource);
    }
}

void RoundSession::syncTiles(const std::vector<Move>& activeMoves) {
    const GameState& state = game_.state();
    const Board& board = state.board;
    const std::vector<Coord> visible = visibleCoords(board, activeMoves);
    const std::unordered_set<Coord, CoordIndexHash> visibleSet(visible.begin(), visible.end());
    board_ = {{"centerX", board.center.x},
              {"centerY", board.center.y},
              {"size", board.size},
              {"extent", coordExtent(board.center, visible)}};

    std::unordered_set<Coord, CoordIndexHash> placements;
    for (Coord c : game_.getPiecePlacementCoords()) placements.insert(c);
    std::unordered_set<Coord, CoordIndexHash> kingTargets;
    if (!dragging() && !focus_.activePiece())
        for (Coord c : game_.kingTargets()) kingTargets.insert(c);

    QList<QVariantMap> rows;
    rows.reserve(qsizetype(visible.size()));
    for (Coord c : visible) {
        QVariantList moves;
        bool pulse = false;
        for (const Move& move : activeMoves) {
            if (move.coord != c) continue;
            if (moves.isEmpty()) pulse = move.targetType == MoveTargetType::valid;
            moves.push_back(QVariantMap{{"color", moveColor(move)},
                                        {"strength", move.moveEffect->strength},
                                        {"icon", KindCatalog::icon(move.moveEffect->effect->icon)}});
        }
        const BoardPiece* standing = board.pieceAt(c);
        const QString contents = standing ? pieceHealthText(*standing) : QStringLiteral("empty");
        rows.push_back({{"key", coordKey(c)},
                        {"coordX", c.x},
                        {"coordY", c.y},
                        {"light", ((c.x + c.y) & 1) == 0},
                        {"outer", !board.inInnerBounds(c)},
                        {"corners", roundedCorners(neighbourMask(c, [&](Coord n) { return visibleSet.contains(n); }))},
                        {"placement", placements.contains(c)},
                        {"kingTarget", kingTargets.contains(c)},
                        {"pieceId", standing ? QString::fromStdString(standing->id()) : QString()},
                        {"moves", moves},
                        {"pulse", pulse},
                        {"name", QStringLiteral("Tile %1, %2: %3").arg(c.x).arg(c.y).arg(contents)}});
    }
    tiles_.sync(rows);
}

void RoundSession::syncPieces() {
    const auto selectedCoord = focus_.selectedPieceCoord();
    const PiecePtr focused = focus_.focusedPiece();
    const BoardPiece* focusedOnBoard = focused ? focused->asBoardPiece() : nullptr;
    QList<QVariantMap> rows;
    for (const BoardPiecePtr& piece : game_.state().board.pieces()) {
        const Coord c = piece->coord();
        rows.push_back({{"key", QString::fromStdString(piece->id())},
                        {"coordX", c.x},
                        {"coordY", c.y},
                        {"piece", viewOf(*piece)},
                        {"isSelected", selectedCoord && *selectedCoord == c},
                        {"isFocused", focusedOnBoard && focusedOnBoard->coord() == c},
                        {"name", pieceHealthText(*piece)}});
    }
    pieces_.sync(rows);
}

void RoundSession::syncArrows() {
    QList<QVariantMap> rows;
    if (focus_.selectedPieceCoord() || focus_.focusedPieceCoord()) {
        for (const ChainStep& step : visibleChainedMoves(focus_.activePieceMoveChains())) {
            const Coord to = step.move.coord;
            QColor color = moveColor(step.move);
            color.setAlpha(128);
            rows.push_back({{"key", coordKey(step.from) + ">" + coordKey(to) + ":" +
                                        QString::fromStdString(step.move.moveEffect->effect->name) + ":" +
                                        QString::number(int(step.move.targetType))},
                            {"posX", (step.from.x + to.x) / 2.0},
                            {"posY", (step.from.y + to.y) / 2.0},
                            {"angle", std::atan2(double(to.y - step.from.y), double(to.x - step.from.x)) * 180.0 /
                                          std::numbers::pi},
                            {"color", color}});
        }
    }
    arrows_.sync(rows);
}

void RoundSession::syncShop() {
    const Shop& shop = game_.state().shop;
    QList<QVariantMap> rows;
    for (int slot = 0; slot < Shop::slotCount; ++slot) {
        const ShopPiecePtr& piece = shop.slots[std::size_t(slot)];
        const bool open = slot < shop.openSlots;
        const PlayerPieceData* kind = piece ? piece->data->asPlayerKind() : nullptr;
        const int price = kind ? kind->cost : 0;
        QString name = QStringLiteral("Shop slot %1: ").arg(slot + 1);
        if (!open) name += QStringLiteral("locked");
        else if (!piece) name += QStringLiteral("empty");
        else name += QStringLiteral("%1, %2 pawns").arg(QString::fromStdString(piece->data->name)).arg(price);
        rows.push_back({{"key", QString::number(slot)},
                        {"slot", slot},
                        {"open", open},
                        {"pieceId", idOf(piece)},
                        {"piece", piece ? QVariant(pieceView(*piece)) : QVariant()},
                        {"price", price},
                        {"affordable", piece && meta_.state() == GameMetaState::idle && game_.canBuyPiece(slot)},
                        {"name", name}});
    }
    shopSlots_.sync(rows);
}

void RoundSession::syncInventory() {
    const Inventory& inventory = game_.state().inventory;
    QList<QVariantMap> rows;
    for (int slot = 0; slot < Inventory::slotCount; ++slot) {
        const InventoryPiecePtr& piece = inventory.slots[std::size_t(slot)];
        const bool open = slot < inventory.openSlots;
        QString name = QStringLiteral("Inventory slot %1: ").arg(slot + 1);
        if (!open) name += QStringLiteral("locked");
        else if (!piece) name += QStringLiteral("empty");
        else name += QString::fromStdString(piece->data->name);
        rows.push_back({{"key", QString::number(slot)},
                        {"slot", slot},
                        {"open", open},
                        {"pieceId", idOf(piece)},
                        {"piece", piece ? QVariant(pieceView(*piece)) : QVariant()},
                        {"name", name}});
    }
    inventorySlots_.sync(rows);
}

void RoundSession::syncQueue() {
    const PiecePtr selected = focus_.selectedPiece();
    const PiecePtr focused = focus_.focusedPiece();
    QList<QVariantMap> rows;
    int position = 0;
    for (const BoardPiecePtr& piece : game_.state().queue) {
        ++position;
        rows.push_back({{"key", QString::fromStdString(piece->id())},
                        {"piece", viewOf(*piece)},
                        {"isStatic", piece->data->isStatic},
                        {"isSelected", selected && *selected == *piece},
                        {"isFocused", focused && *focused == *piece},
                        {"name", QStringLiteral("Queue %1: %2").arg(position).arg(QString::fromStdString(piece->data->name))}});
    }
    queue_.sync(rows);
}

void RoundSession::syncTurnChips() {
    const GameState& state = game_.state();
    QList<QVariantMap> rows;
    const int count = int(state.turns.size());
    for (int index = state.turnIndex; index <= state.turnIndex + 3 && index < count; ++index) {
        if (index < 0) continue;
        const TurnData& turn = *state.turns[std::size_t(index)];
        rows.push_back({{"key", QString::number(index)},
                        {"index", index},
                        {"current", index == state.turnIndex},
                        {"name", QString::fromStdString(turn.name)},
                        {"kind", turnKind(turn)},
                        {"color", QColor::fromRgba(turn.color.value)},
                        {"expandsBoard", turn.expandsBoard},
                        {"wavePoints", wavePointsOf(turn)},
                        {"description", QVariant::fromValue(turn.description)}});
    }
    turnChips_.sync(rows);
}

}  // namespace vorrald
