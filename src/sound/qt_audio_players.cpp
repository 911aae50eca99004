#include "qt_audio_players.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QSoundEffect>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <stdexcept>

namespace vorrald {

namespace {

// A backend that never reports back must not hold the start of the game: the first loads of all
// players share this much time from the factory's creation, and any later load gets as much again.
constexpr qint64 loadTimeoutMs = 5000;

// How long a player's load may wait: first loads share the start-up budget.
struct LoadBudget {
    std::shared_ptr<const QElapsedTimer> sinceStart;
    bool loadedBefore = false;
    int nextTimeoutMs() {
        const qint64 left = loadedBefore ? loadTimeoutMs : std::max<qint64>(0, loadTimeoutMs - sinceStart->elapsed());
        loadedBefore = true;
        return int(left);
    }
};

// Suspends a coroutine until `signal` of `sender` fires and `settled` holds (checked first, so an
// already settled object does not wait), or the time-out passes. Resumes at once if the sender is
// destroyed meanwhile.
template <class Sender, class Signal>
auto settledBy(Sender* sender, Signal signal, std::function<bool()> settled, int timeoutMs) {
    struct Awaiter {
        Sender* sender;
        Signal signal;
        std::function<bool()> settled;
        int timeoutMs;
        bool await_ready() const { return settled(); }
        void await_suspend(std::coroutine_handle<> waiting) {
            struct Wait {
                QMetaObject::Connection onSignal, onDestroyed;
            };
            auto wait = std::make_shared<Wait>();
            // Whichever comes first ends the wait; the others then find it gone. The coroutine
            // resumes from the event loop, not from inside the backend's signal.
            auto finish = [weak = std::weak_ptr<Wait>(wait), waiting] {
                const auto current = weak.lock();
                if (!current) return;
                QObject::disconnect(current->onSignal);
                QObject::disconnect(current->onDestroyed);
                QMetaObject::invokeMethod(QCoreApplication::instance(), [waiting] { waiting.resume(); }, Qt::QueuedConnection);
            };
            // The signal's handler owns the wait until `finish` disconnects it.
            wait->onSignal = QObject::connect(sender, signal, sender, [wait, finish, check = settled] {
                if (check()) finish();
            });
            wait->onDestroyed = QObject::connect(sender, &QObject::destroyed, finish);
            QTimer::singleShot(timeoutMs, sender, finish);
        }
        void await_resume() const noexcept {}
    };
    return Awaiter{sender, signal, std::move(settled), timeoutMs};
}

QUrl resourceUrl(const std::string& uri) {
    static const std::string assetScheme = "asset:///";
    if (uri.rfind(assetScheme, 0) == 0) return QUrl(QStringLiteral("qrc:/") + QString::fromStdString(uri.substr(assetScheme.size())));
    return QUrl(QString::fromStdString(uri));
}

class SoundEffectPlayer final : public AudioPlayer {
public:
    explicit SoundEffectPlayer(LoadBudget budget) : budget_(std::move(budget)) {}

    void setSource(const std::string& uri, bool) override { effect_.setSource(resourceUrl(uri)); }
    void setLoopForever() override { effect_.setLoopCount(QSoundEffect::Infinite); }
    void setVolume(double volume) override { effect_.setVolume(float(volume)); }

    AudioProcessingState state() const override {
        switch (effect_.status()) {
            case QSoundEffect::Loading: return AudioProcessingState::loading;
            case QSoundEffect::Ready: return AudioProcessingState::ready;
            default: return AudioProcessingState::idle;
        }
    }
    bool isPlaying() const override { return effect_.isPlaying(); }

    Task<void> load() override {
        QSoundEffect* effect = &effect_;
        co_await settledBy(effect, &QSoundEffect::statusChanged,
                           [effect] { return effect->status() == QSoundEffect::Ready || effect->status() == QSoundEffect::Error; },
                           budget_.nextTimeoutMs());
        if (effect_.status() != QSoundEffect::Ready) throw std::runtime_error("cannot load " + effect_.source().toString().toStdString());
    }
    Task<void> play() override {
        effect_.play();
        co_return;
    }
    Task<void> stop() override {
        effect_.stop();
        co_return;
    }
    // A sound effect has no position: restarting it is stopping and playing again.
    Task<void> seekToStart() override {
        if (effect_.isPlaying()) {
            effect_.stop();
            effect_.play();
        }
        co_return;
    }
    Task<void> dispose() override {
        effect_.stop();
        co_return;
    }

private:
    LoadBudget budget_;
    QSoundEffect effect_;
};

class MusicPlayer final : public AudioPlayer {
public:
    explicit MusicPlayer(LoadBudget budget) : budget_(std::move(budget)) { player_.setAudioOutput(&output_); }

    void setSource(const std::string& uri, bool) override { player_.setSource(resourceUrl(uri)); }
    void setLoopForever() override { player_.setLoops(QMediaPlayer::Infinite); }
    void setVolume(double volume) override { output_.setVolume(float(volume)); }

    AudioProcessingState state() const override {
        switch (player_.mediaStatus()) {
            case QMediaPlayer::LoadingMedia: return AudioProcessingState::loading;
            case QMediaPlayer::BufferingMedia:
            case QMediaPlayer::StalledMedia: return AudioProcessingState::buffering;
            case QMediaPlayer::LoadedMedia:
            case QMediaPlayer::BufferedMedia: return AudioProcessingState::ready;
            case QMediaPlayer::EndOfMedia: return AudioProcessingState::completed;
            default: return AudioProcessingState::idle;
        }
    }
    bool isPlaying() const override { return player_.playbackState() == QMediaPlayer::PlayingState; }

    Task<void> load() override {
        QMediaPlayer* player = &player_;
        co_await settledBy(
            player, &QMediaPlayer::mediaStatusChanged,
            [player] {
                const auto status = player->mediaStatus();
                return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia ||
                       status == QMediaPlayer::InvalidMedia || player->error() != QMediaPlayer::NoError ||
                       !player->isAvailable();
            },
            budget_.nextTimeoutMs());
        if (state() != AudioProcessingState::ready)
            throw std::runtime_error("cannot load " + player_.source().toString().toStdString() + ": " +
                                     player_.errorString().toStdString());
    }
    Task<void> play() override {
        player_.play();
        co_return;
    }
    Task<void> stop() override {
        player_.stop();
        co_return;
    }
    Task<void> seekToStart() override {
        player_.setPosition(0);
        co_return;
    }
    Task<void> dispose() override {
        player_.stop();
        co_return;
    }

private:
    LoadBudget budget_;
    QMediaPlayer player_;
    QAudioOutput output_;
};

}  // namespace

QtAudioPlayerFactory::QtAudioPlayerFactory() : sinceStart_(std::make_shared<QElapsedTimer>()) { sinceStart_->start(); }

std::unique_ptr<AudioPlayer> QtAudioPlayerFactory::createPlayer() {
    // The service sets the source right after creating a player; only the music needs a full
    // media player, but the factory cannot know the file yet, so it hands out a player that picks
    // its backend from the source.
    class ChoosingPlayer final : public AudioPlayer {
    public:
        explicit ChoosingPlayer(std::shared_ptr<const QElapsedTimer> sinceStart) : sinceStart_(std::move(sinceStart)) {}
        void setSource(const std::string& uri, bool preload) override {
            const bool isEffect = uri.size() >= 4 && uri.compare(uri.size() - 4, 4, ".wav") == 0;
            if (isEffect)
                inner_ = std::make_unique<SoundEffectPlayer>(LoadBudget{sinceStart_});
            else
                inner_ = std::make_unique<MusicPlayer>(LoadBudget{sinceStart_});
            inner_->setSource(uri, preload);
        }
        void setLoopForever() override { inner().setLoopForever(); }
        void setVolume(double volume) override { inner().setVolume(volume); }
        AudioProcessingState state() const override { return inner_ ? inner_->state() : AudioProcessingState::idle; }
        bool isPlaying() const override { return inner_ && inner_->isPlaying(); }
        Task<void> load() override { return inner().load(); }
        Task<void> play() override { return inner().play(); }
        Task<void> stop() override { return inner().stop(); }
        Task<void> seekToStart() override { return inner().seekToStart(); }
        Task<void> dispose() override { return inner().dispose(); }

    private:
        AudioPlayer& inner() {
            if (!inner_) throw std::logic_error("audio player used before its source was set");
            return *inner_;
        }
        std::shared_ptr<const QElapsedTimer> sinceStart_;
        std::unique_ptr<AudioPlayer> inner_;
    };
    return std::make_unique<ChoosingPlayer>(sinceStart_);
}

bool hasAudioOutput() {
    // Without a sound server the backend complains while it looks; the caller says it once, plainly.
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const bool found = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(previous);
    return found;
}

}  // namespace vorrald
