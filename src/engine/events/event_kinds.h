#pragma once

#include <memory>
#include <string_view>

// The catalogue of event kinds, in one list: the visitor, the resolver and the handler interfaces
// are generated from it, so a new kind cannot be forgotten by any of them.
#define VORRALD_EVENT_KINDS(X)      \
    /* turn flow */                 \
    X(BeginTurnEvent)               \
    X(TurnEvent)                    \
    X(ExecuteNextPieceTurnEvent)    \
    X(ExecutePieceTurnEvent)        \
    X(EndTurnEvent)                 \
    X(SpawnEnemyWaveEvent)          \
    X(GameWinEvent)                 \
    X(GameLoseEvent)                \
    X(VoidEvent)                    \
    /* board */                     \
    X(BoardPlacePieceEvent)         \
    X(BoardAddPieceEvent)           \
    X(InstantBoardPieceEvent)       \
    X(BoardMovePieceEvent)          \
    X(BoardRemovePieceEvent)        \
    X(RecallPieceEvent)             \
    /* shop, inventory and pawns */ \
    X(RollShopEvent)                \
    X(RerollShopEvent)              \
    X(FillShopEvent)                \
    X(UpgradeShopEvent)             \
    X(UpgradeInventoryEvent)        \
    X(BuyPieceEvent)                \
    X(InventoryPlacePieceEvent)     \
    X(InventoryAddPieceEvent)       \
    X(InventoryRemovePieceEvent)    \
    X(InventoryMergePiecesEvent)    \
    X(GainPawnsEvent)               \
    X(SpendPawnsEvent)              \
    /* combat */                    \
    X(DamagePieceAtCoordEvent)      \
    X(DamagePieceEvent)             \
    X(HealPieceEvent)               \
    X(ShieldPieceEvent)             \
    X(KillPieceEvent)               \
    X(ChangePieceSpeedEvent)        \
    /* effects */                   \
    X(AddEffectAtCoordEvent)        \
    X(AddEffectEvent)               \
    X(InstantEffectEvent)           \
    X(UpdateEffectEvent)            \
    X(IncrementEffectStrengthEvent) \
    X(DecrementEffectStrengthEvent) \
    X(RemoveEffectEvent)            \
    /* experience */                \
    X(AddXpEvent)                   \
    X(IncrementXpEvent)             \
    X(RankUpEvent)

namespace vorrald {

class Event;
using EventPtr = std::shared_ptr<Event>;

#define VORRALD_DECLARE_EVENT(Kind) class Kind;
VORRALD_EVENT_KINDS(VORRALD_DECLARE_EVENT)
#undef VORRALD_DECLARE_EVENT

template <class Kind>
inline constexpr std::string_view eventKindName = {};
#define VORRALD_NAME_EVENT(Kind) \
    template <>                  \
    inline constexpr std::string_view eventKindName<Kind> = #Kind;
VORRALD_EVENT_KINDS(VORRALD_NAME_EVENT)
#undef VORRALD_NAME_EVENT

// The one operation each event kind implements: it calls the visitor's overload for its own kind.
// Resolvers and handlers are reached through adapters of this visitor (see event_resolver.h and
// event_handler.h), so no code ever tests an event's kind.
class EventVisitor {
public:
#define VORRALD_VISIT_EVENT(Kind) virtual void visit(const std::shared_ptr<Kind>& event) = 0;
    VORRALD_EVENT_KINDS(VORRALD_VISIT_EVENT)
#undef VORRALD_VISIT_EVENT

protected:
    ~EventVisitor() = default;
};

}  // namespace vorrald
