#pragma once

#include <QLockFile>
#include <QString>
#include <chrono>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QQmlEngine;
class QObject;
class QQuickWindow;

namespace vorrald {

class DesktopWindow;
class Logger;

// What a start of the game found when it claimed its profile.
enum class ProfileClaim {
    // This copy holds the profile and runs.
    taken,
    // The copy already running came to the front: this one has nothing more to do.
    handedOver,
    // A copy holds the profile but gave no answer.
    heldSilently,
    // The lock could not be written at all (the folder cannot be made, or is not writable).
    folderUnusable,
};

// One copy of the game per profile: two would write the same files. A lock file in the profile's
// folder says which copy holds it (one left by a killed copy names a process that is gone and is
// taken over). The copy that holds it answers later starts over a local socket named after the
// folder by bringing its window to the front, so that starting the game again from the
// applications menu shows the game already running instead of doing nothing.
class OneCopy {
public:
    explicit OneCopy(const QString& profileFolder);
    ~OneCopy();
    OneCopy(const OneCopy&) = delete;
    OneCopy& operator=(const OneCopy&) = delete;

    // Takes the profile's lock; when a running copy holds it, asks that copy to come to the front
    // and waits up to `answerLimit` for its answer (it listens only once its window has drawn).
    ProfileClaim claim(std::chrono::milliseconds answerLimit = std::chrono::milliseconds(2000));
    // What a start that does not run tells the player, after `heldSilently` or `folderUnusable`.
    QString message() const { return message_; }

    // From now on a later start's request brings `window` to the front. After `taken` only; a
    // socket that cannot be opened is logged, and the game runs on without answering.
    void answerLaterStarts(DesktopWindow& window, Logger& logger);

    // The socket's name for the profile in `folder`: a hash of its path, short enough for any
    // system's limit and never a path of its own.
    static QString socketName(const QString& folder);

private:
    void answer(QLocalSocket* socket, DesktopWindow& window, Logger& logger);

    QString folder_;
    QLockFile lock_;
    QString message_;
    // Declared after the lock: the socket closes before the lock is released, so that a start in
    // between never finds the lock free and a live socket.
    std::unique_ptr<QLocalServer> server_;
};

// A small window of its own that says why this start of the game does not run; the application
// quits when it is closed.
class StartMessage {
public:
    // A view that fails to load is logged.
    StartMessage(const QString& message, Logger& logger);
    ~StartMessage();

    // Null when it could not be shown.
    QQuickWindow* window() const;

private:
    std::unique_ptr<QQmlEngine> engine_;
    // Made by this code, so owned by it; it goes before its engine.
    std::unique_ptr<QObject> root_;
};

}  // namespace vorrald
