#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "async/scheduler.h"
#include "async/task.h"
#include "profile/achievements_provider.h"
#include "profile/options_provider.h"
#include "profile/player_save.h"
#include "profile/player_save_service.h"
#include "profile/statistics_provider.h"
#include "startup/init_provider.h"
#include "util/base_provider.h"
#include "util/logger.h"

namespace vorrald {

// The holders a profile is made of: a load fills them, a save writes what they hold.
struct ProfileHolders {
    OptionsProvider& options;
    AchievementsProvider& achievements;
    StatisticsProvider& statistics;
};

// Owns the current profile: loads it at start-up and hands its parts to the options, achievements
// and statistics holders, writes it back when a screen asks, and creates it from the name the
// player enters. Listeners are notified when `isSaving` changes.
class PlayerSaveProvider : public BaseProvider, public InitProvider {
public:
    // How long "Saving..." shows before a write.
    static constexpr Duration saveDelay{1000};

    // `saveSupported` is whether this platform keeps a profile (desktop and phone systems do).
    PlayerSaveProvider(PlayerSaveService& service, Scheduler& scheduler, Logger& logger, bool saveSupported,
                       ProfileHolders holders)
        : service_(service), scheduler_(scheduler), logger_(logger), saveSupported_(saveSupported), holders_(holders) {}

    bool saveSupported() const { return saveSupported_; }
    bool isSaving() const { return isSaving_; }
    // None until a profile is loaded or created.
    const std::optional<PlayerSave>& playerSave() const { return playerSave_; }

    // Set when start-up found a profile file it could not use: why, and where it was moved. The
    // game then starts without a profile.
    const std::optional<UnreadableProfile>& unreadableProfile() const { return unreadableProfile_; }
    // The profile file exists but could not be used and is still at the save location: nothing is
    // written over it, so no new profile can be made until `retryLoad` succeeds.
    bool profileKeptInPlace() const { return unreadableProfile_ && unreadableProfile_->setAsidePath.empty(); }
    // Where the profile file belongs.
    std::filesystem::path saveFile() const { return service_.saveFile(); }
    // Why the last write of the profile failed; cleared by the next write that succeeds.
    const std::optional<std::string>& lastSaveError() const { return lastSaveError_; }

    // Loads the profile (none when there is none or it cannot be read) and hands its parts, or
    // defaults, to the three holders. Never fails for a bad or missing file.
    Task<void> initialize() override;

    // Reads the profile kept in place again (the player gave the permission back, plugged the disk
    // in...), as start-up did, and notifies. Does nothing unless `profileKeptInPlace`.
    Task<void> retryLoad();

    // After the saving delay, takes the options, achievements and statistics from their holders
    // and writes the profile. Does nothing where saving is not supported.
    Task<void> save();

    // After the saving delay, makes a new profile with this name, trimmed, and writes it; a name
    // that breaks the name rules makes none and fails as a write does.
    Task<void> createSave(std::string name);

private:
    Task<void> load();
    void setSaving(bool saving);
    Task<void> write(PlayerSave save);
    void saveFailed(std::string reason);

    PlayerSaveService& service_;
    Scheduler& scheduler_;
    Logger& logger_;
    bool saveSupported_;
    ProfileHolders holders_;
    bool isSaving_ = false;
    std::optional<PlayerSave> playerSave_;
    std::optional<UnreadableProfile> unreadableProfile_;
    std::optional<std::string> lastSaveError_;
};

}  // namespace vorrald
