#include "profile/player_save_provider.h"

#include <stdexcept>
#include <utility>

#include "async/detached.h"
#include "profile/player_name.h"

namespace vorrald {

namespace {
constexpr std::string_view source = "PlayerSaveProvider";
}

void PlayerSaveProvider::update(OptionsProvider& options, AchievementsProvider& achievements,
                                StatisticsProvider& statistics) {
    optionsProvider_ = &options;
    achievementsProvider_ = &achievements;
    statisticsProvider_ = &statistics;
}

OptionsProvider& PlayerSaveProvider::optionsProvider() const {
    if (!optionsProvider_) throw std::logic_error("PlayerSaveProvider: options holder not set");
    return *optionsProvider_;
}

AchievementsProvider& PlayerSaveProvider::achievementsProvider() const {
    if (!achievementsProvider_) throw std::logic_error("PlayerSaveProvider: achievements holder not set");
    return *achievementsProvider_;
}

StatisticsProvider& PlayerSaveProvider::statisticsProvider() const {
    if (!statisticsProvider_) throw std::logic_error("PlayerSaveProvider: statistics holder not set");
    return *statisticsProvider_;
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

    startDetached(optionsProvider().updateOptions(playerSave_ ? playerSave_->options : Options{}), logger_,
                  std::string(source));
    achievementsProvider().updateAchievements(playerSave_ ? playerSave_->achievements : Achievements::fresh());
    statisticsProvider().updateBestRoundStatistics(playerSave_ ? playerSave_->bestRoundStatistics : Statistics::raw());
    statisticsProvider().updateCumulativeStatistics(playerSave_ ? playerSave_->cumulativeStatistics
                                                                : Statistics::raw());
}

Task<void> PlayerSaveProvider::save() {
    if (!saveSupported_) co_return;
    setSaving(true);
    co_await scheduler_.sleep(saveDelay);
    if (playerSave_) {
        // The options in force, never an unsaved edit; the records as they are now.
        playerSave_->options = optionsProvider().options();
        playerSave_->achievements = achievementsProvider().achievements();
        playerSave_->bestRoundStatistics = statisticsProvider().bestRoundStatistics();
        playerSave_->cumulativeStatistics = statisticsProvider().cumulativeStatistics();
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
