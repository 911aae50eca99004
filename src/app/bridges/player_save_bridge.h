#pragma once

#include <QObject>
#include <QQmlEngine>

#include "profile/player_save_provider.h"
#include "startup/startup_provider.h"
#include "util/subscription.h"

namespace vorrald {

// The profile, for the views (QML name PlayerSaveProvider).
class PlayerSaveBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isInitialized READ isInitialized NOTIFY changed)
    Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY changed)
    Q_PROPERTY(QString playerName READ playerName NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
    Q_PROPERTY(QString unreadableProfileNotice READ unreadableProfileNotice NOTIFY changed)
    Q_PROPERTY(QString unreadableProfilePath READ unreadableProfilePath NOTIFY changed)
    Q_PROPERTY(bool profileKeptInPlace READ profileKeptInPlace NOTIFY changed)
    Q_PROPERTY(QString lastSaveError READ lastSaveError NOTIFY changed)

public:
    // Views read the profile again when it changes its saving state and when start-up has finished
    // (loading the profile does not notify by itself).
    PlayerSaveBridge(PlayerSaveProvider& playerSave, StartupProvider& startup, Logger& logger, QObject* parent = nullptr);

    bool isInitialized() const { return playerSave_.isInitialized(); }
    bool hasProfile() const { return playerSave_.playerSave().has_value(); }
    QString playerName() const;
    bool isSaving() const { return playerSave_.isSaving(); }
    // Empty unless start-up found a profile it could not use: what went wrong and where the file
    // is, in sentences for the player (the reader's own words go to the log).
    QString unreadableProfileNotice() const;
    // Where that file is now: moved aside, or still at the save location.
    QString unreadableProfilePath() const;
    // That file could not be read and stays where it is: the game offers to read it again or to
    // quit, and no new profile over it.
    bool profileKeptInPlace() const { return playerSave_.profileKeptInPlace(); }
    // Reads the profile kept in place again.
    Q_INVOKABLE void retryLoad();
    QString lastSaveError() const;

    // The name the intro screen would store for this text, by the profile's rule: trimmed of white
    // space at both ends; empty when nothing is left or it is too long.
    Q_INVOKABLE static QString playerNameFrom(const QString& text);
    // "Continue" is offered only for a name the profile accepts.
    Q_INVOKABLE static bool isValidPlayerName(const QString& text) { return !playerNameFrom(text).isEmpty(); }
    // What the name field keeps of an edit that turned `before` into `after`: all of it within the
    // limit; otherwise the inserted text is cut to the room left, as a field's length limit does,
    // counted in code points and never inside a character.
    Q_INVOKABLE static QString fittedNameEdit(const QString& before, const QString& after);
    // Creates the profile with the trimmed name, unless one is being saved already or the name is
    // empty. Returns whether it started.
    Q_INVOKABLE bool createSave(const QString& text);

Q_SIGNALS:
    void changed();
    // A write of the profile (a save or a creation) has just ended without writing it; the reason
    // is `lastSaveError`, and the log has it too.
    void saveFailed();

private:
    void playerSaveChanged();

    PlayerSaveProvider& playerSave_;
    StartupProvider& startup_;
    Logger& logger_;
    bool wasSaving_ = false;
    Subscription listener_;
    Subscription startupListener_;
};

}  // namespace vorrald
