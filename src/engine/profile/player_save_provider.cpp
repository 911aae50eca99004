#include "profile/player_save_provider.h"

#include <utility>

#include "async/detached.h"
#include "profile/player_name.h"

namespace vorrald {

namespace {
constexpr std::string_view source = "PlayerSaveProvider";
}

Task<void> PlayerSaveProvider::initialize() {
    co_await InitProvider::initialize();
    if (!saveSupported_) co_return;
    co_await load();
}

Task<void> PlayerSaveProvider::retryLoad() {
    if (!profileKeptInPlace()) co_return;
    co_await load();
    notifyListeners();
}

Task<void> PlayerSaveProvider::load() {
    // A missing, empty or unusable file all leave the game without a profile; only the unusable
    // one is remembered, so that the player can be told where it is.
    unreadableProfile_.reset();
    try {
        playerSave_ = co_await service_.load();
    } catch (const UnreadableProfileError& e) {
        unreadableProfile_ = e.profile();
        logger_.log(LogLevel::error, e.what(), source);
    } catch (const std::exception& e) {
        logger_.log(LogLevel::error, std::string("could not prepare the profile file: ") + e.what(), source);
    }

    startDetached(holders_.options.updateOptions(playerSave_ ? playerSave_->options : Options{}), logger_,
                  std::string(source));
    holders_.achievements.updateAchievements(playerSave_ ? playerSave_->achievements : Achievements::fresh());
    holders_.statistics.updateBestRoundStatistics(playerSave_ ? playerSave_->bestRoundStatistics : Statistics::raw());
    holders_.statistics.updateCumulativeStatistics(playerSave_ ? playerSave_->cumulativeStatistics : Statistics::raw());
}

Task<void> PlayerSaveProvider::save() {
    if (!saveSupported_) co_return;
    setSaving(true);
    co_await scheduler_.sleep(saveDelay);
    if (playerSave_) {
        // The options in force, never an unsaved edit; the records as they are now, without a round
        // still being played.
        playerSave_->options = holders_.options.options();
        playerSave_->achievements = holders_.achievements.achievements();
        playerSave_->bestRoundStatistics = holders_.statistics.bestRoundStatistics();
        playerSave_->cumulativeStatistics = holders_.statistics.settledCumulativeStatistics();
        co_await write(*playerSave_);
    } else {
        saveFailed("there is no profile to save");
    }
    setSaving(false);
}

Task<void> PlayerSaveProvider::createSave(std::string name) {
    setSaving(true);
    co_await scheduler_.sleep(saveDelay);
    const std::optional<std::string> validName = validPlayerName(name);
    if (!validName) {
        saveFailed("the name is empty or longer than " + std::to_string(maxPlayerNameLength) + " characters");
        setSaving(false);
        co_return;
    }
    playerSave_ = PlayerSave::create(*validName);
    co_await write(*playerSave_);
    setSaving(false);
}

void PlayerSaveProvider::setSaving(bool saving) {
    isSaving_ = saving;
    notifyListeners();
}

Task<void> PlayerSaveProvider::write(PlayerSave save) {
    // A profile that could not be read nor moved aside is still at the save location; writing
    // would destroy it.
    if (profileKeptInPlace()) {
        saveFailed("the profile that could not be read is still in place and is not overwritten");
        co_return;
    }
    std::string failure;
    try {
        co_await service_.save(std::move(save));
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (failure.empty())
        lastSaveError_.reset();
    else
        saveFailed(std::move(failure));
}

void PlayerSaveProvider::saveFailed(std::string reason) {
    logger_.log(LogLevel::error, "could not save the profile: " + reason, source);
    lastSaveError_ = std::move(reason);
}

}  // namespace vorrald
