#include "app_root.h"

#include "keeping/kept_round_logs.h"

namespace vorrald {

namespace {
// Every platform this application is built for (desktop and phone systems) keeps a profile.
constexpr bool profilesAreSaved = true;
}  // namespace

AppRoot::AppRoot(AudioService& audio, Scheduler& scheduler, Logger& logger, AppSetup setup)
    : audio_(audio),
      scheduler_(scheduler),
      logger_(logger),
      setup_(std::move(setup)),
      safeArea_(setup_.safeAreaInsets),
      optionsHolder_(audio_, setup_.formFactor == FormFactor::desktop && setup_.managesWindow ? &window_ : nullptr, logger_),
      saveService_(setup_.supportDirectory.toStdString()),
      playerSaveHolder_(saveService_, scheduler_, logger_, profilesAreSaved,
                        {optionsHolder_, achievementsHolder_, statisticsHolder_}),
      startupHolder_(logger_),
      settingsHolder_(saveService_.saveFile().parent_path() / GameSettingsProvider::fileName, logger_),
      keptRoundHolder_(logger_, achievementsHolder_, statisticsHolder_, &playerSaveHolder_,
                       {saveService_.saveFile().parent_path(),
                        saveService_.saveFile().parent_path() / kept_round_logs::folderName}),
      focusMute_(audio_, settingsHolder_),
      environment_(setup_.formFactor),
      options_(optionsHolder_),
      settings_(settingsHolder_),
      playerSave_(playerSaveHolder_, startupHolder_, logger_),
      statistics_(statisticsHolder_),
      achievements_(achievementsHolder_),
      keptRound_(keptRoundHolder_),
      startup_(startupHolder_, logger_),
      dragDrop_(nullptr),
      mediaQuery_(optionsHolder_, setup_.formFactor, safeArea_),
      tooltips_(mediaQuery_, setup_.formFactor),
      animation_(nullptr) {
    startupHolder_.update({&playerSaveHolder_});
    // An end of a round that a kill cut short is finished once the profile's records say whether
    // they count it.
    recordEndFound_ = Subscription::to(startupHolder_, [this] { keptRoundHolder_.recordEndFound(); });
    // A few bytes, read at once: the first screens already follow them.
    settingsHolder_.load();
    // The main menu offers to continue a round left unfinished from its first frame.
    keptRoundHolder_.load();
}

AppRoot::~AppRoot() = default;

void AppRoot::attachWindow(QWindow* window) { window_.attach(window); }

}  // namespace vorrald
