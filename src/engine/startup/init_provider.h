#pragma once

#include "async/task.h"

namespace vorrald {

// The role of a holder that has asynchronous work to do at start-up.
class InitProvider {
public:
    virtual ~InitProvider() = default;

    // Set as the first step of `initialize`, before its work is done.
    bool isInitialized() const { return isInitialized_; }

    // Runs `initialize`; completes when it completes.
    Task<void> startInitialization() { return initialize(); }

    // The work. The base form only sets the flag; every holder's own form begins by awaiting it.
    virtual Task<void> initialize() {
        isInitialized_ = true;
        return {};
    }

private:
    bool isInitialized_ = false;
};

}  // namespace vorrald
