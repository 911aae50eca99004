#include "screens/options_working_copy.h"

#include <QPointer>
#include <algorithm>

#include "profile/options_provider.h"
#include "profile/player_save_provider.h"
#include "view_services.h"
#include "async/detached.h"

namespace vorrald {

namespace {

QVariantMap choice(const QVariant& value, const QString& label) { return {{"value", value}, {"label", label}}; }

QVariant ratioValue(const std::optional<double>& ratio) { return ratio ? QVariant(*ratio) : QVariant::fromValue(nullptr); }

std::optional<double> ratioFrom(const QVariant& value) {
    if (value.isNull() || !value.canConvert<double>()) return std::nullopt;
    return value.toDouble();
}

double volumeFrom(const QVariant& value) { return std::clamp(value.toDouble(), 0.0, 1.0); }

// Applies the options and waits for the window, then starts the profile's write and lets the
// screen (when it is still open) copy what is now in force.
Task<void> applyOptions(Options options, OptionsProvider* holder, PlayerSaveProvider* playerSave, Logger* logger,
                        QPointer<OptionsWorkingCopy> screen) {
    co_await holder->updateOptions(std::move(options));
    startDetached(playerSave->save(), *logger, "OptionsScreen");
    if (screen) screen->takeOptionsInForce();
}

}  // namespace

OptionsWorkingCopy::OptionsWorkingCopy(QObject* parent) : QObject(parent) {}

void OptionsWorkingCopy::classBegin() {
    services_ = &viewServicesOf(*this);
    copy_ = services_->options.options();
    // The buttons' enabled states follow the options in force too.
    optionsInForce_ = Subscription::to(services_->options, [this] { Q_EMIT changed(); });
}

QString OptionsWorkingCopy::windowMode() const {
    return QString::fromUtf8(WindowModeUtil::toText(copy_.windowMode).data());
}

QVariant OptionsWorkingCopy::aspectRatio() const { return ratioValue(copy_.aspectRatio); }

bool OptionsWorkingCopy::isChanged() const { return copy_ != services_->options.options(); }

QVariantList OptionsWorkingCopy::windowModeChoices() const {
    return {choice("fullscreen", "Fullscreen"), choice("windowed", "Windowed")};
}

QVariantList OptionsWorkingCopy::aspectRatioChoices() const {
    QVariantList choices;
    if (services_->formFactor == FormFactor::desktop) choices.push_back(choice(QVariant::fromValue(nullptr), "Auto"));
    choices << choice(16.0 / 9.0, "16:9") << choice(16.0 / 10.0, "16:10") << choice(4.0 / 3.0, "4:3");
    return choices;
}

QVariantList OptionsWorkingCopy::uiScalingChoices() const {
    return {choice(0.8, "Small"), choice(1.0, "Medium"), choice(1.2, "Large")};
}

QVariantList OptionsWorkingCopy::screenTransitionChoices() const {
    return {choice(true, "Enabled"), choice(false, "Disabled")};
}

bool OptionsWorkingCopy::isChosen(const QString& field, const QVariant& value) const {
    if (field == "windowMode") return windowMode() == value.toString();
    if (field == "aspectRatio") return copy_.aspectRatio == ratioFrom(value);
    if (field == "uiScaling") return copy_.uiScaling == value.toDouble();
    if (field == "screenTransitions") return copy_.screenTransitions == value.toBool();
    return false;
}

void OptionsWorkingCopy::choose(const QString& field, const QVariant& value) {
    const Options before = copy_;
    if (field == "windowMode") {
        if (auto mode = WindowModeUtil::fromText(value.toString().toStdString())) copy_.windowMode = *mode;
    } else if (field == "aspectRatio") {
        copy_.aspectRatio = ratioFrom(value);
    } else if (field == "uiScaling") {
        copy_.uiScaling = value.toDouble();
    } else if (field == "screenTransitions") {
        copy_.screenTransitions = value.toBool();
    } else if (field == "masterVolume") {
        copy_.masterVolume = volumeFrom(value);
    } else if (field == "effectsVolume") {
        copy_.effectsVolume = volumeFrom(value);
    } else if (field == "musicVolume") {
        copy_.musicVolume = volumeFrom(value);
    }
    if (copy_ != before) Q_EMIT changed();
}

void OptionsWorkingCopy::saveChanges() {
    if (!isChanged()) return;
    startDetached(applyOptions(copy_, &services_->options, &services_->playerSaveHolder, &services_->logger, this),
                  services_->logger, "OptionsScreen");
}

void OptionsWorkingCopy::discardChanges() { takeOptionsInForce(); }

void OptionsWorkingCopy::resetToDefault() {
    startDetached(applyOptions(Options{}, &services_->options, &services_->playerSaveHolder, &services_->logger, this),
                  services_->logger, "OptionsScreen");
}

void OptionsWorkingCopy::takeOptionsInForce() {
    copy_ = services_->options.options();
    Q_EMIT changed();
}

}  // namespace vorrald
