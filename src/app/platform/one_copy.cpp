#include "platform/one_copy.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "async/detached.h"
#include "platform/desktop_window.h"
#include "util/logger.h"

namespace vorrald {

namespace {

// The whole conversation: a later start asks once, the running copy answers once.
const QByteArray activateRequest = QByteArrayLiteral("activate\n");
const QByteArray activateAnswer = QByteArrayLiteral("ok\n");
// How long a connection may take to ask before it is dropped.
constexpr int requestLimitMs = 2000;
// Between attempts to reach a copy that does not listen yet.
constexpr int connectRetryMs = 50;

int remainingMs(const QDeadlineTimer& deadline) { return int(std::max<qint64>(deadline.remainingTime(), 0)); }

bool askToComeForward(const QString& name, std::chrono::milliseconds limit) {
    const QDeadlineTimer deadline(limit);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(name);
        if (socket.waitForConnected(remainingMs(deadline))) break;
        if (deadline.hasExpired()) return false;
        QThread::msleep(connectRetryMs);
    }
    socket.write(activateRequest);
    socket.flush();
    QByteArray answer;
    while (answer.size() < activateAnswer.size()) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(remainingMs(deadline))) return false;
        answer += socket.read(activateAnswer.size() - answer.size());
    }
    return answer == activateAnswer;
}

// QLockFile does not say why it failed; opening the same file gets the system's own words.
QString whyUnwritable(const QString& lockPath) {
    QFile probe(lockPath);
    const bool existed = probe.exists();
    if (!probe.open(QIODevice::ReadWrite)) return probe.errorString();
    probe.close();
    if (!existed) probe.remove();
    return QStringLiteral("its lock file cannot be written");
}

const QByteArray startMessageView = QByteArrayLiteral(R"(
import QtQuick

Window {
    id: window
    required property string message
    title: "Vorrald"
    width: 460
    height: Math.max(120, label.implicitHeight + 48)
    visible: true
    Text {
        id: label
        anchors.fill: parent
        anchors.margins: 24
        text: window.message
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 16
    }
    Shortcut {
        sequences: [StandardKey.Cancel, "Return", "Enter"]
        onActivated: window.close()
    }
}
)");

}  // namespace

OneCopy::OneCopy(const QString& profileFolder)
    : folder_(profileFolder), lock_(QDir(profileFolder).filePath(QStringLiteral("vorrald.lock"))) {
    lock_.setStaleLockTime(0);
}

OneCopy::~OneCopy() = default;

QString OneCopy::socketName(const QString& folder) {
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    const QString path = canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QStringLiteral("vorrald-") + QString::fromLatin1(digest);
}

ProfileClaim OneCopy::claim(std::chrono::milliseconds answerLimit) {
    QDir().mkpath(folder_);
    if (lock_.tryLock(0)) return ProfileClaim::taken;
    if (lock_.error() != QLockFile::LockFailedError) {
        message_ = QStringLiteral("Vorrald cannot use its data folder %1: %2.")
                       .arg(QDir::toNativeSeparators(folder_), whyUnwritable(lock_.fileName()));
        return ProfileClaim::folderUnusable;
    }
    if (askToComeForward(socketName(folder_), answerLimit)) return ProfileClaim::handedOver;
    // A copy that quit while it was asked has left the profile free.
    if (lock_.tryLock(0)) return ProfileClaim::taken;
    message_ = QStringLiteral("Vorrald is already running with this profile.");
    return ProfileClaim::heldSilently;
}

void OneCopy::answerLaterStarts(DesktopWindow& window, Logger& logger) {
    const QString name = socketName(folder_);
    server_ = std::make_unique<QLocalServer>();
    // Only the player's own account may ask.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A killed copy leaves its socket behind; this copy holds the lock, so no live copy owns it.
    QLocalServer::removeServer(name);
    if (!server_->listen(name)) {
        logger.log(LogLevel::warning, "later starts of the game go unanswered: " + server_->errorString().toStdString(),
                   "OneCopy");
        server_.reset();
        return;
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this, &window, &logger] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) answer(socket, window, logger);
    });
}

// Whoever connects is outside input: at most a request's length is read, a request that does not
// come in time is dropped, and anything else closes the connection unanswered.
void OneCopy::answer(QLocalSocket* socket, DesktopWindow& window, Logger& logger) {
    socket->setReadBufferSize(activateRequest.size());
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    const auto drop = [socket] {
        socket->abort();
        socket->deleteLater();
    };
    QTimer::singleShot(requestLimitMs, socket, drop);
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, drop, &window, &logger] {
        if (socket->bytesAvailable() < activateRequest.size()) return;
        QObject::disconnect(socket, &QLocalSocket::readyRead, nullptr, nullptr);
        if (socket->read(activateRequest.size()) != activateRequest) return drop();
        logger.log(LogLevel::info, "a later start of the game asked for its window: it comes to the front", "OneCopy");
        startDetached(window.activate(), logger, "OneCopy");
        socket->write(activateAnswer);
        socket->disconnectFromServer();
    });
}

StartMessage::StartMessage(const QString& message, Logger& logger) : engine_(std::make_unique<QQmlEngine>()) {
    QQmlComponent component(engine_.get());
    component.setData(startMessageView, QUrl(QStringLiteral("StartMessage.qml")));
    root_.reset(component.createWithInitialProperties({{QStringLiteral("message"), message}}));
    if (!window())
        logger.log(LogLevel::error, "the start's message cannot be shown: " + component.errorString().toStdString(),
                   "StartMessage");
}

StartMessage::~StartMessage() = default;

QQuickWindow* StartMessage::window() const { return qobject_cast<QQuickWindow*>(root_.get()); }

}  // namespace vorrald
