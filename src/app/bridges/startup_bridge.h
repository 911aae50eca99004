#pragma once

#include <QObject>
#include <QQuickItem>
#include <QQmlEngine>

#include "startup/startup_provider.h"
#include "util/subscription.h"

namespace vorrald {

class Logger;

// Start-up, for the views (QML name StartupProvider). `isInitialized` changes only when the holder
// notifies, after every start-up task has finished, so that the loading screen stays up until then.
class StartupBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isInitialized READ isInitialized NOTIFY changed)

public:
    StartupBridge(StartupProvider& startup, Logger& logger, QObject* parent = nullptr);

    bool isInitialized() const { return isInitialized_; }

    // Starts the start-up work, without waiting for it, once `view` has drawn its first frame.
    Q_INVOKABLE void initializeAfterFirstFrame(QQuickItem* view);

Q_SIGNALS:
    void changed();

private:
    // Only the first call does anything: a menu route built again must not load the profile twice.
    void initialize();

    StartupProvider& startup_;
    Logger& logger_;
    bool started_ = false;
    bool isInitialized_ = false;
    Subscription listener_;
};

}  // namespace vorrald
