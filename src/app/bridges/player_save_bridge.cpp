/*
 * Shows the profile's state to QML as text and flags, and starts profile work as detached tasks
 * whose outcome comes back through the provider's notifications. Names pass through the profile's
 * own rules here, both while the player types and when the profile is created.
 */
#include "bridges/player_save_bridge.h"

#include <algorithm>

#include "async/detached.h"
#include "profile/player_name.h"

namespace vorrald {

PlayerSaveBridge::PlayerSaveBridge(PlayerSaveProvider& playerSave, StartupProvider& startup, Logger& logger, QObject* parent)
    : QObject(parent), playerSave_(playerSave), startup_(startup), logger_(logger) {
    listener_ = Subscription::to(playerSave_, [this] { playerSaveChanged(); });
    startupListener_ = Subscription::to(startup_, [this] { Q_EMIT changed(); });
}

void PlayerSaveBridge::playerSaveChanged() {
    // The holder tells only that saving started or ended; an end with an error is a failure.
    const bool ended = wasSaving_ && !playerSave_.isSaving();
    // Updated before the signals go out, so that a slot that starts another save finds the new
    // state if the provider notifies again.
    wasSaving_ = playerSave_.isSaving();
    Q_EMIT changed();
    if (ended && playerSave_.lastSaveError()) Q_EMIT saveFailed();
}

QString PlayerSaveBridge::playerName() const {
    const auto& save = playerSave_.playerSave();
    return save ? QString::fromStdString(save->playerName) : QString();
}

QString PlayerSaveBridge::unreadableProfileNotice() const {
    const auto& unreadable = playerSave_.unreadableProfile();
    if (!unreadable) return {};
    const QString explanation = QString::fromStdString(unreadable->explanation);
    if (profileKeptInPlace())
        return explanation + QStringLiteral(" It stays untouched at %1.").arg(unreadableProfilePath());
    return explanation +
           QStringLiteral(" It was kept at %1, and a new profile starts here.").arg(unreadableProfilePath());
}

QString PlayerSaveBridge::unreadableProfilePath() const {
    const auto& unreadable = playerSave_.unreadableProfile();
    if (!unreadable) return {};
    const std::filesystem::path path = profileKeptInPlace() ? playerSave_.saveFile() : unreadable->setAsidePath;
    // Goes through UTF-16, which keeps non-ASCII folder names intact whatever the platform's
    // narrow encoding.
    return QString::fromStdU16String(path.u16string());
}

void PlayerSaveBridge::retryLoad() { startDetached(playerSave_.retryLoad(), logger_, "PlayerSaveProvider"); }

QString PlayerSaveBridge::lastSaveError() const {
    const auto& error = playerSave_.lastSaveError();
    return error ? QString::fromStdString(*error) : QString();
}

QString PlayerSaveBridge::playerNameFrom(const QString& text) {
    const std::optional<std::string> name = validPlayerName(text.toStdString());
    return name ? QString::fromStdString(*name) : QString();
}

// With a limit of 5, "abcd" edited to "abXYZcd" keeps head "ab" and tail "cd"; that leaves room
// for one character, and the result is "abXcd".
QString PlayerSaveBridge::fittedNameEdit(const QString& before, const QString& after) {
    // The parts the edit kept at both ends, never ending or starting inside a surrogate pair.
    const qsizetype shared = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shared && before[head] == after[head]) ++head;
    // Two different emoji can share their first UTF-16 unit, so the match may end halfway through
    // a pair; stepping back leaves the whole character to the inserted part.
    if (head > 0 && after[head - 1].isHighSurrogate()) --head;
    // The tail may use only what the head left over, so no unit is counted twice: "aa" turned into
    // "aaa" gives head 2, tail 0 and one inserted "a".
    qsizetype tail = 0;
    while (tail < shared - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
    if (tail > 0 && after[after.size() - tail].isLowSurrogate()) --tail;

    const QString kept = after.left(head) + after.right(tail);
    // Signed on purpose: the room is negative when the kept parts alone exceed the limit, and the
    // loop below then adds nothing.
    const auto room = qsizetype(maxPlayerNameLength) - qsizetype(codePointCount(kept.toStdString()));
    // The inserted text, a whole character at a time while there is room.
    const QString inserted = after.mid(head, after.size() - head - tail);
    qsizetype fits = 0;
    // `characters` counts code points against the room, while `fits` counts UTF-16 units, two for
    // a surrogate pair.
    for (qsizetype characters = 0; characters < room && fits < inserted.size(); ++characters)
        fits += inserted[fits].isHighSurrogate() && fits + 1 < inserted.size() ? 2 : 1;
    // The profile's own cut has the last word (a text already too long before the edit).
    return QString::fromStdString(truncatedPlayerName((after.left(head) + inserted.left(fits) + after.right(tail)).toStdString()));
}

// True means only that the creation started; a failed write is reported later through
// `saveFailed`. The name is checked again here, so a caller that skipped `isValidPlayerName` still
// cannot store a refused one.
bool PlayerSaveBridge::createSave(const QString& text) {
    const QString name = playerNameFrom(text);
    if (playerSave_.isSaving() || name.isEmpty()) return false;
    startDetached(playerSave_.createSave(name.toStdString()), logger_, "PlayerSaveProvider");
    return true;
}

}  // namespace vorrald
