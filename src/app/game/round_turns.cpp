/*
 * Keeps the screen's picture of the round's time: turn, phase, queue of pieces and chips of coming
 * turns. sync refreshes the turn and both lists from the game state, while syncPhase separately
 * sets whether a turn can begin or is running. Signals go out only for values that changed. begin
 * goes the other way, handing the start of the turn to the play as a planning action, and needs
 * setPlay first.
 */
#include "game/round_turns.h"

#include "game/changed_value.h"
#include "game/game_focus_provider.h"
#include "game/piece_view.h"
#include "game/round_play.h"
#include "kinds/turn_data.h"
#include "model/game_state.h"
#include "round/game_provider.h"

namespace vorrald {

namespace {

RoundTurns::Kind turnKind(const TurnData& turn) {
    switch (turn.kind()) {
        case TurnKind::wave: return RoundTurns::Kind::Wave;
        case TurnKind::boss: return RoundTurns::Kind::Boss;
        case TurnKind::final: return RoundTurns::Kind::Final;
        case TurnKind::simple: break;
    }
    return RoundTurns::Kind::Simple;
}

// The casts trust kind(): a turn that reports wave or boss must really be of that class. The -1
// tells "no points" apart from a wave worth 0.
int wavePointsOf(const TurnData& turn) {
    switch (turn.kind()) {
        case TurnKind::wave: return static_cast<const WaveTurnData&>(turn).wavePoints;
        case TurnKind::boss: return static_cast<const BossTurnData&>(turn).wavePoints;
        case TurnKind::simple:
        case TurnKind::final: break;
    }
    return -1;
}

}  // namespace

RoundTurns::RoundTurns(QObject* parent)
    : QObject(parent),
      queue_({role<&QueueRow::piece>("piece"), role<&QueueRow::isStatic>("isStatic"),
              role<&QueueRow::isSelected>("isSelected"), role<&QueueRow::isFocused>("isFocused"),
              role<&QueueRow::name>("name")}),
      chips_({role<&TurnChipRow::index>("index"), role<&TurnChipRow::current>("current"),
              role<&TurnChipRow::name>("name"), role<&TurnChipRow::kind>("kind"), role<&TurnChipRow::color>("color"),
              role<&TurnChipRow::expandsBoard>("expandsBoard"), role<&TurnChipRow::wavePoints>("wavePoints"),
              role<&TurnChipRow::description>("description")}) {}

// The turn and planning signals go out before the lists are rebuilt, so a handler that reads the
// queue or chips then still finds the earlier rows.
void RoundTurns::sync(const GameState& state, const GameFocusProvider& focus, PieceViews& views) {
    if (assignChanged(turnIndex_, state.turnIndex)) Q_EMIT turnIndexChanged();
    if (assignChanged(isPlanning_, state.isPlanning)) Q_EMIT isPlanningChanged();
    syncQueue(state, focus, views);
    syncChips(state);
}

void RoundTurns::syncPhase(bool canBegin, bool running) {
    if (assignChanged(canBegin_, canBegin)) Q_EMIT canBeginChanged();
    if (assignChanged(running_, running)) Q_EMIT runningChanged();
}

void RoundTurns::begin() {
    if (!play_ || !play_->planningOpen() || !play_->game().canBeginTurn()) return;
    // The turn may have become impossible to begin between this call and the moment the action is
    // taken, hence the second check.
    play_->takePlanningAction([&game = play_->game()] {
        if (game.canBeginTurn()) game.beginTurn();
    });
}

void RoundTurns::syncQueue(const GameState& state, const GameFocusProvider& focus, PieceViews& views) {
    // Either may be null, which leaves its flag false in every row.
    const PiecePtr selected = focus.selectedPiece();
    const PiecePtr focused = focus.focusedPiece();
    std::vector<QueueRow> rows;
    rows.reserve(state.queue.size());
    int position = 0;
    for (const BoardPiecePtr& piece : state.queue) {
        ++position;
        const PieceViews::View& view = views.of(*piece);
        // The key is the view's id, not the position: a piece moving up keeps its key while its
        // name goes from "Queue 3: " to "Queue 2: ".
        rows.push_back({.key = view.id,
                        .piece = view.piece,
                        .isStatic = piece->data->isStatic,
                        .isSelected = selected && *selected == *piece,
                        .isFocused = focused && *focused == *piece,
                        .name = QStringLiteral("Queue ") + QString::number(position) + QStringLiteral(": ") +
                                QString::fromStdString(piece->data->name)});
    }
    queue_.sync(std::move(rows));
}

void RoundTurns::syncChips(const GameState& state) {
    std::vector<TurnChipRow> rows;
    const int count = int(state.turns.size());
    // At turnIndex 5 of 7 turns this gives chips 5 and 6. At -1 it starts from 0 and gives 0, 1
    // and 2, none of them current.
    for (int index = std::max(state.turnIndex, 0); index <= state.turnIndex + 3 && index < count; ++index) {
        const TurnData& turn = *state.turns[std::size_t(index)];
        // The key is the turn's index, so when turn 4 gives way to 5, chips 5 to 7 keep their
        // keys.
        rows.push_back({.key = QString::number(index),
                        .index = index,
                        .current = index == state.turnIndex,
                        .name = QString::fromStdString(turn.name),
                        .kind = turnKind(turn),
                        .color = QColor::fromRgba(turn.color.value),
                        .expandsBoard = turn.expandsBoard,
                        .wavePoints = wavePointsOf(turn),
                        .description = DescriptionView{turn.description}});
    }
    chips_.sync(std::move(rows));
}

}  // namespace vorrald
