#include "game/round_session.h"

#include <QQuickWindow>
#include <limits>

#include "app_root.h"
#include "async/detached.h"
#include "game/changed_value.h"
#include "profile/game_settings.h"
#include "providers/drag_drop_provider.h"
#include "round/kept_round_logs.h"

namespace vorrald {

namespace {

constexpr const char* logSource = "RoundSession";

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
      focus_(services.logger, meta_, game_) {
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

RoundSession::MetaState RoundSession::metaStateNow() const {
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

bool RoundSession::draggingNow() const {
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

void RoundSession::refresh() {
    const GameState& state = game_.state();
    const bool idle = meta_.state() == GameMetaState::idle;
    if (assignChanged(dragging_, draggingNow())) Q_EMIT draggingChanged();
    board_.sync(game_, focus_, dragging_, pieceViews_);
    board_.syncForecast(game_, idle && services_.settings.settings().enemyForecast, services_.logger);
    shop_.sync(game_, idle, pieceViews_);
    inventory_.sync(game_, !meta_.finished() && meta_.state() != GameMetaState::paused, pieceViews_);
    turns_.sync(state, focus_, pieceViews_);
    currency_.sync(state.pawns);
    selection_.sync(focus_, pieceViews_);
    pieceViews_.sweep();
    if (assignChanged(roundSeed_, started_ && state.hasRandomStreams() ? double(game_.actionLog().seed) : -1.0))
        Q_EMIT roundSeedChanged();
    // Last, so that a view that follows the meta state finds the models already as it stands.
    if (assignChanged(metaState_, metaStateNow())) Q_EMIT metaStateChanged();
    keepLogOfFinishedRound();
    Q_EMIT refreshed();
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

}  // namespace vorrald
