/*
 * Lets the options screen edit a copy of the options and put it in force only on request. choose()
 * changes the copy, and the buttons' states come from comparing it with a choice's value or with
 * the options in force. Saving and resetting share one coroutine, which applies a set of options,
 * starts the profile's write and then has the screen copy what is in force. That coroutine can
 * outlive the screen, so it holds the screen only weakly.
 */
#include "screens/options_working_copy.h"

#include <QPointer>
#include <algorithm>

#include "profile/options_provider.h"
#include "profile/player_save_provider.h"
#include "view_services.h"
#include "async/detached.h"

namespace vorrald {

namespace {

// The null pointer reaches QML as null; an empty QVariant would arrive as undefined.
QVariant ratioValue(const std::optional<double>& ratio) { return ratio ? QVariant(*ratio) : QVariant::fromValue(nullptr); }

std::optional<double> ratioFrom(const QVariant& value) {
    // Reads the null of ratioValue() back as none, and likewise whatever cannot become a number.
    if (value.isNull() || !value.canConvert<double>()) return std::nullopt;
    return value.toDouble();
}

// 1.2 becomes 1 and -0.1 becomes 0.
double volumeFrom(const QVariant& value) { return std::clamp(value.toDouble(), 0.0, 1.0); }

// Applies the options and waits for the window, then starts the profile's write and lets the
// screen (when it is still open) copy what is now in force.
Task<void> applyOptions(Options options, OptionsProvider* holder, PlayerSaveProvider* playerSave, Logger* logger,
                        QPointer<OptionsWorkingCopy> screen) {
    // The options were taken by value, as the screen may edit its copy or close during this wait.
    co_await holder->updateOptions(std::move(options));
    // Not awaited, so the screen need not wait for the write to finish.
    startDetached(playerSave->save(), *logger, "OptionsScreen");
    if (screen) screen->takeOptionsInForce();
}

}  // namespace

OptionsWorkingCopy::OptionsWorkingCopy(QObject* parent) : QObject(parent) {}

// By now QML has tied the object to its engine, which the lookups need; the constructor would be
// too early.
void OptionsWorkingCopy::classBegin() {
    options_ = &optionsHolderOf(*this);
    playerSave_ = &playerSaveHolderOf(*this);
    logger_ = &loggerOf(*this);
    formFactor_ = formFactorOf(*this);
    copy_ = options_->options();
    // The buttons' enabled states follow the options in force too.
    optionsInForce_ = Subscription::to(*options_, [this] { Q_EMIT changed(); });
}

OptionsWorkingCopy::Window OptionsWorkingCopy::windowMode() const {
    return copy_.windowMode == WindowMode::windowed ? Window::Windowed : Window::Fullscreen;
}

QVariant OptionsWorkingCopy::aspectRatio() const { return ratioValue(copy_.aspectRatio); }

bool OptionsWorkingCopy::isChanged() const { return copy_ != options_->options(); }

QList<OptionChoice> OptionsWorkingCopy::windowModeChoices() const {
    // The modes travel as ints, which isChosen() and choose() read back with toInt().
    return {{int(Window::Fullscreen), "Fullscreen"}, {int(Window::Windowed), "Windowed"}};
}

QList<OptionChoice> OptionsWorkingCopy::aspectRatioChoices() const {
    QList<OptionChoice> choices;
    if (formFactor_ == FormFactor::desktop) choices.push_back({QVariant::fromValue(nullptr), "Auto"});
    // isChosen() compares exactly: a ratio of 1.7778 would not match 16.0 / 9.0, while one set
    // from these choices is the same double.
    choices << OptionChoice{16.0 / 9.0, "16:9"} << OptionChoice{16.0 / 10.0, "16:10"} << OptionChoice{4.0 / 3.0, "4:3"};
    return choices;
}

QList<OptionChoice> OptionsWorkingCopy::uiScalingChoices() const {
    return {{0.8, "Small"}, {1.0, "Medium"}, {1.2, "Large"}};
}

QList<OptionChoice> OptionsWorkingCopy::screenTransitionChoices() const {
    return {{true, "Enabled"}, {false, "Disabled"}};
}

bool OptionsWorkingCopy::isChosen(Field field, const QVariant& value) const {
    switch (field) {
        case Field::WindowMode: return int(windowMode()) == value.toInt();
        case Field::AspectRatio: return copy_.aspectRatio == ratioFrom(value);
        case Field::UiScaling: return copy_.uiScaling == value.toDouble();
        case Field::ScreenTransitions: return copy_.screenTransitions == value.toBool();
        // Volumes are set to any value in their range and have no list of choices, so none counts
        // as chosen.
        case Field::MasterVolume:
        case Field::EffectsVolume:
        case Field::MusicVolume: break;
    }
    return false;
}

void OptionsWorkingCopy::choose(Field field, const QVariant& value) {
    const Options before = copy_;
    switch (field) {
        case Field::WindowMode:
            // A number that is neither mode leaves the copy as it was.
            if (value.toInt() == int(Window::Windowed)) copy_.windowMode = WindowMode::windowed;
            else if (value.toInt() == int(Window::Fullscreen)) copy_.windowMode = WindowMode::fullscreen;
            break;
        case Field::AspectRatio: copy_.aspectRatio = ratioFrom(value); break;
        case Field::UiScaling: copy_.uiScaling = value.toDouble(); break;
        case Field::ScreenTransitions: copy_.screenTransitions = value.toBool(); break;
        case Field::MasterVolume: copy_.masterVolume = volumeFrom(value); break;
        case Field::EffectsVolume: copy_.effectsVolume = volumeFrom(value); break;
        case Field::MusicVolume: copy_.musicVolume = volumeFrom(value); break;
    }
    // A volume at 1 that is set to 1.2 is clamped back to 1 and gives no signal.
    if (copy_ != before) Q_EMIT changed();
}

void OptionsWorkingCopy::saveChanges() {
    if (!isChanged()) return;
    // Hands over the copy as it is at this moment; `this` turns into the QPointer that the
    // coroutine checks.
    startDetached(applyOptions(copy_, options_, playerSave_, logger_, this), *logger_, "OptionsScreen");
}

void OptionsWorkingCopy::discardChanges() { takeOptionsInForce(); }

void OptionsWorkingCopy::resetToDefault() {
    // No isChanged() check here: a copy equal to the options in force can still differ from the
    // defaults.
    startDetached(applyOptions(Options{}, options_, playerSave_, logger_, this), *logger_, "OptionsScreen");
}

void OptionsWorkingCopy::takeOptionsInForce() {
    copy_ = options_->options();
    // Sent even when the copy comes out the same, since isChanged() also depends on the options in
    // force.
    Q_EMIT changed();
}

}  // namespace vorrald
