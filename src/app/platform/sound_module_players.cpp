#include "platform/sound_module_players.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <optional>
#include <string>

namespace vorrald {

namespace {

constexpr std::string_view source = "AudioService";
using CreateAudioPlayers = AudioPlayerFactory* (*)();

// Stands for a module's player until the module is loaded: keeps what it is told, and hands it on
// to the real player made at the first step that needs one.
class DeferredPlayer final : public AudioPlayer {
public:
    explicit DeferredPlayer(SoundModulePlayers& players) : players_(players) {}

    void setSource(const std::string& uri, bool preload) override {
        source_ = uri;
        preload_ = preload;
        if (real_) real_->setSource(uri, preload);
    }
    void setLoopForever() override {
        loopForever_ = true;
        if (real_) real_->setLoopForever();
    }
    void setVolume(double volume) override {
        volume_ = volume;
        if (real_) real_->setVolume(volume);
    }
    AudioProcessingState state() const override { return real_ ? real_->state() : AudioProcessingState::idle; }
    bool isPlaying() const override { return real_ && real_->isPlaying(); }

    Task<void> load() override { return real().load(); }
    Task<void> play() override { return real().play(); }
    Task<void> stop() override { return real().stop(); }
    Task<void> seekToStart() override { return real().seekToStart(); }
    // A player never used has nothing to release, and no reason to load the module.
    Task<void> dispose() override { return real_ ? real_->dispose() : Task<void>{}; }

private:
    AudioPlayer& real() {
        if (!real_) {
            real_ = players_.loaded().createPlayer();
            if (source_) real_->setSource(*source_, preload_);
            if (loopForever_) real_->setLoopForever();
            if (volume_) real_->setVolume(*volume_);
        }
        return *real_;
    }

    SoundModulePlayers& players_;
    std::unique_ptr<AudioPlayer> real_;
    std::optional<std::string> source_;
    bool preload_ = false;
    bool loopForever_ = false;
    std::optional<double> volume_;
};

}  // namespace

SoundModulePlayers::SoundModulePlayers(Logger& logger, QStringList folders)
    : logger_(logger), folders_(std::move(folders)) {}

std::unique_ptr<AudioPlayer> SoundModulePlayers::createPlayer() { return std::make_unique<DeferredPlayer>(*this); }

AudioPlayerFactory& SoundModulePlayers::loaded() {
    if (tried_) return module_ ? *module_ : static_cast<AudioPlayerFactory&>(silent_);
    tried_ = true;
    QString problem = QStringLiteral("nowhere to look");
    for (const QString& folder : std::as_const(folders_)) {
        // An absolute path: the module is the game's own, never one found on a search path.
        QLibrary module(QDir(folder).absoluteFilePath(QStringLiteral("vorrald-sound")));
        // Its players live as long as the process: it stays loaded.
        module.setLoadHints(QLibrary::PreventUnloadHint);
        if (!module.load()) {
            problem = module.errorString();
            continue;
        }
        const auto create = reinterpret_cast<CreateAudioPlayers>(module.resolve("vorraldCreateAudioPlayers"));
        if (!create) {
            problem = module.errorString();
            break;
        }
        module_.reset(create());
        if (!module_) logger_.log(LogLevel::warning, "no audio output found: the game plays without sound", source);
        return loaded();
    }
    logger_.log(LogLevel::warning, "cannot load the sound module (" + problem.toStdString() + "): the game plays without sound",
                source);
    return silent_;
}

QStringList SoundModulePlayers::gameFolders() {
    const QDir binary(QCoreApplication::applicationDirPath());
    return {binary.absolutePath(), QDir::cleanPath(binary.absoluteFilePath(QStringLiteral(VORRALD_SOUND_MODULE_FROM_BINARY)))};
}

}  // namespace vorrald
