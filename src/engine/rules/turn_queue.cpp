/*
 * Keeps one vector ordered as a block of player pieces followed by a block of enemy pieces. Both
 * functions find the border by scanning for the last player piece, so no separate index has to be
 * kept in step.
 */
#include "rules/turn_queue.h"

#include <algorithm>

#include "util/saturating.h"

namespace vorrald {

namespace {
// Index of the last player piece, or -1 when there is none.
int lastPlayerIndex(const std::vector<BoardPiecePtr>& queue) {
    for (int i = static_cast<int>(queue.size()) - 1; i >= 0; --i)
        if (queue[static_cast<std::size_t>(i)]->isPlayerPiece()) return i;
    // With no player piece, callers' `+ 1` turns this into index 0, the front of the queue.
    return -1;
}
}  // namespace

void enqueue(std::vector<BoardPiecePtr>& queue, const BoardPiecePtr& piece) {
    if (piece->isPlayerPiece())
        queue.insert(queue.begin() + (lastPlayerIndex(queue) + 1), piece);
    else
        queue.push_back(piece);
}

void changeSpeed(std::vector<BoardPiecePtr>& queue, const Piece& piece, int amount) {
    const auto found = std::find_if(queue.begin(), queue.end(), [&](const auto& p) { return *p == piece; });
    if (found == queue.end()) return;
    const int from = static_cast<int>(found - queue.begin());
    const int lastPlayer = lastPlayerIndex(queue);
    const int last = static_cast<int>(queue.size()) - 1;
    // A stacked speed change may be anywhere in the int range.
    const int wanted = saturatingSubtract(from, amount);
    // With three player pieces and two enemies, the enemy at index 4 sped up by 10 wants -6 and
    // gets 3, just behind the players.
    const int to = piece.isPlayerPiece() ? std::clamp(wanted, 0, std::max(lastPlayer, 0))
                                         : std::clamp(wanted, lastPlayer + 1, last);
    BoardPiecePtr moving = *found;
    // `moving` holds the piece because erasing invalidates `found`; `to` is then its final index.
    queue.erase(found);
    queue.insert(queue.begin() + to, std::move(moving));
}

}  // namespace vorrald
