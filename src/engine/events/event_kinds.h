#pragma once

#include <cstddef>
#include <cstdint>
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

// Each kind's place in the list, for sets of kinds.
namespace detail {
enum class EventKindOrdinal : std::size_t {
#define VORRALD_ORDINAL_OF_EVENT(Kind) Kind,
    VORRALD_EVENT_KINDS(VORRALD_ORDINAL_OF_EVENT)
#undef VORRALD_ORDINAL_OF_EVENT
        count
};
}  // namespace detail
inline constexpr std::size_t eventKindCount = static_cast<std::size_t>(detail::EventKindOrdinal::count);
template <class Kind>
inline constexpr std::size_t eventKindIndex = eventKindCount;
#define VORRALD_INDEX_EVENT(Kind) \
    template <>                   \
    inline constexpr std::size_t eventKindIndex<Kind> = static_cast<std::size_t>(detail::EventKindOrdinal::Kind);
VORRALD_EVENT_KINDS(VORRALD_INDEX_EVENT)
#undef VORRALD_INDEX_EVENT

// A set of event kinds, one bit each.
using EventKindSet = std::uint64_t;
static_assert(eventKindCount <= 64, "a set of event kinds is one 64-bit word");
template <class Kind>
inline constexpr EventKindSet eventKindBit = EventKindSet{1} << eventKindIndex<Kind>;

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
