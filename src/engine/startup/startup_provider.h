#pragma once

#include <vector>

#include "startup/init_provider.h"
#include "util/base_provider.h"
#include "util/logger.h"

namespace vorrald {

// Runs the start-up work of the holders that have some (the profile's) and tells the screens once
// all of it is done: the menu shows its loading screen until this holder notifies.
class StartupProvider : public BaseProvider, public InitProvider {
public:
    explicit StartupProvider(Logger& logger) : logger_(logger) {}

    // The holders whose start-up work to run, in order; only stores them.
    void update(std::vector<InitProvider*> holders) { holders_ = std::move(holders); }

    // Sets the flag, starts every holder's initialisation in list order without waiting between
    // them, waits for all of them, logs "initialize" and notifies once. A holder whose work fails is
    // logged and does not stop the others or the notification: the game must get past its loading
    // screen whatever start-up found.
    Task<void> initialize() override;

private:
    Logger& logger_;
    std::vector<InitProvider*> holders_;
};

}  // namespace vorrald
