/*
 * Lets QML read two of the player's options without being able to set them. Each read goes
 * straight to the provider, so one `changed` signal serves both properties.
 */
#pragma once

#include <QObject>
#include <QQmlEngine>

#include "profile/options_provider.h"
#include "util/subscription.h"

namespace vorrald {

// The options in force, for the views (QML name OptionsProvider).
class OptionsBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool screenTransitions READ screenTransitions NOTIFY changed)
    Q_PROPERTY(double uiScaling READ uiScaling NOTIFY changed)

public:
    explicit OptionsBridge(OptionsProvider& options, QObject* parent = nullptr);

    bool screenTransitions() const { return options_.options().screenTransitions; }
    double uiScaling() const { return options_.options().uiScaling; }

Q_SIGNALS:
    void changed();

private:
    // Held by reference: the provider has to outlive this bridge.
    OptionsProvider& options_;
    Subscription listener_;
};

}  // namespace vorrald
