#pragma once

#include <QObject>
#include <QVariant>
#include <QList>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include "platform/environment.h"
#include "profile/options.h"
#include "util/subscription.h"

namespace vorrald {

class Logger;
class OptionsProvider;
class PlayerSaveProvider;

// One choice of an options row: the value it sets its field to (a Window, a ratio or null, a
// scale, whether transitions show) and its button's label.
struct OptionChoice {
    Q_GADGET
    QML_VALUE_TYPE(optionChoice)
    Q_PROPERTY(QVariant value MEMBER value)
    Q_PROPERTY(QString label MEMBER label)

public:
    QVariant value;
    QString label;
    bool operator==(const OptionChoice&) const = default;
};

// The options screen's state: a private copy of the options that the screen's choices and sliders
// edit, and the three actions that apply it, drop it or go back to the defaults. Nothing takes
// effect before "Save changes".
class OptionsWorkingCopy : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The copy's fields as the screen shows them; `aspectRatio` is a number or null (the window's
    // own ratio).
    Q_PROPERTY(vorrald::OptionsWorkingCopy::Window windowMode READ windowMode NOTIFY changed)
    Q_PROPERTY(QVariant aspectRatio READ aspectRatio NOTIFY changed)
    Q_PROPERTY(double uiScaling READ uiScaling NOTIFY changed)
    Q_PROPERTY(double masterVolume READ masterVolume NOTIFY changed)
    Q_PROPERTY(double effectsVolume READ effectsVolume NOTIFY changed)
    Q_PROPERTY(double musicVolume READ musicVolume NOTIFY changed)
    Q_PROPERTY(bool screenTransitions READ screenTransitions NOTIFY changed)
    // Whether the copy differs from the options in force (all seven fields).
    Q_PROPERTY(bool isChanged READ isChanged NOTIFY changed)
    // The choices of each row: window mode, aspect ratio ("Auto" first on a
    // desktop), interface scale, screen transitions.
    Q_PROPERTY(QList<vorrald::OptionChoice> windowModeChoices READ windowModeChoices CONSTANT)
    Q_PROPERTY(QList<vorrald::OptionChoice> aspectRatioChoices READ aspectRatioChoices CONSTANT)
    Q_PROPERTY(QList<vorrald::OptionChoice> uiScalingChoices READ uiScalingChoices CONSTANT)
    Q_PROPERTY(QList<vorrald::OptionChoice> screenTransitionChoices READ screenTransitionChoices CONSTANT)

public:
    // The fields a choice or a slider edits (`OptionsWorkingCopy.UiScaling`, ...).
    enum class Field { WindowMode, AspectRatio, UiScaling, ScreenTransitions, MasterVolume, EffectsVolume, MusicVolume };
    Q_ENUM(Field)
    // The window's modes, the values of the window mode's choices.
    enum class Window { Fullscreen, Windowed };
    Q_ENUM(Window)

    explicit OptionsWorkingCopy(QObject* parent = nullptr);

    Window windowMode() const;
    QVariant aspectRatio() const;
    double uiScaling() const { return copy_.uiScaling; }
    double masterVolume() const { return copy_.masterVolume; }
    double effectsVolume() const { return copy_.effectsVolume; }
    double musicVolume() const { return copy_.musicVolume; }
    bool screenTransitions() const { return copy_.screenTransitions; }
    bool isChanged() const;

    QList<OptionChoice> windowModeChoices() const;
    QList<OptionChoice> aspectRatioChoices() const;
    QList<OptionChoice> uiScalingChoices() const;
    QList<OptionChoice> screenTransitionChoices() const;

    // Whether the copy's field holds that choice's value: numbers by value, none equal only to
    // none.
    Q_INVOKABLE bool isChosen(vorrald::OptionsWorkingCopy::Field field, const QVariant& value) const;
    // Sets the copy's field to a choice's value, or a volume to a value from 0 to 1.
    Q_INVOKABLE void choose(vorrald::OptionsWorkingCopy::Field field, const QVariant& value);

    // Applies the copy and waits for it, starts writing the profile, then copies the options in
    // force again.
    Q_INVOKABLE void saveChanges();
    // Copies the options in force again.
    Q_INVOKABLE void discardChanges();
    // Applies the default options (even when nothing differs) and waits for it, starts writing
    // the profile, then copies the options in force again.
    Q_INVOKABLE void resetToDefault();

    // Copies the options in force (after they were applied).
    void takeOptionsInForce();

    // The copy starts from the options in force, which come from the engine's services.
    void classBegin() override;
    void componentComplete() override {}

Q_SIGNALS:
    void changed();

private:
    // The options in force, which the actions apply and the profile saves, from the engine's
    // services; the aspect ratio's choices depend on the form factor.
    OptionsProvider* options_ = nullptr;
    PlayerSaveProvider* playerSave_ = nullptr;
    Logger* logger_ = nullptr;
    FormFactor formFactor_ = FormFactor::desktop;
    Options copy_;
    Subscription optionsInForce_;
};

}  // namespace vorrald
