#pragma once

#include "game/round_session.h"

namespace vorrald {

// What tests and tools reach inside a round on screen to set up or read a situation: the round
// itself and its meta state. The views and the rest of the application never use it.
struct RoundSessionAccess {
    static GameProvider& round(RoundSession& session) { return session.game_; }
    static GameMetaProvider& meta(RoundSession& session) { return session.meta_; }
};

}  // namespace vorrald
