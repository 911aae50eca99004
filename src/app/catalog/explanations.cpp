// The game's explanations, written as descriptions so that they name effects with the same chips
// as the kinds' own texts: the help screen's lessons and the tooltips of the pawns and the bars.

#include <initializer_list>
#include <utility>

#include "catalog/kind_catalog.h"
#include "content/effects.h"

namespace vorrald {

// The qualified name is needed: inside a member, plain IconSet would mean KindCatalog's own enum,
// which Glyph does not take.
KindIcon KindCatalog::pawnsIcon() { return iconOf(Glyph{vorrald::IconSet::solid, 0xf443}); }

DescriptionView KindCatalog::pawnsDescription() {
    return {{text("The primary game currency"), lineBreak(),
             text("Pawns are gained at the start of each turn and when killing an enemy piece"), lineBreak(),
             text("Pawns can be spent on buying pieces or upgrading the player's shop and inventory")}};
}

// The chips are chosen by effect type, not by a typed-out name, so they follow the content. The
// texts beside them carry no spaces at their ends, as spacing is settled when the paragraph is
// assembled.
DescriptionView KindCatalog::queueDescription() {
    return {{text("Pieces execute their moves based on their position in the queue"), lineBreak(),
             text("The order of pieces can be influenced by effects such as"),
             effectSpan(kind<InstantHasteEffectData>()), text("and"), effectSpan(kind<InstantSlownessEffectData>()),
             lineBreak(), text("Player pieces always execute their moves first")}};
}

// The rule on merging is told here and again in the second help lesson, so a change to it touches
// both texts.
DescriptionView KindCatalog::inventoryDescription() {
    return {{text("Bought pieces can be temporarily stored in the inventory"), lineBreak(),
             text("Pieces can only be merged inside the inventory"), lineBreak(),
             text("Inventory size can be increased through upgrades")}};
}

// The reroll and the upgrade told of here are the ones listed under R and U in the lesson on the
// keys.
DescriptionView KindCatalog::shopDescription() {
    return {{text("Pieces or shop rerolls can be bought using pawns during the player's turn"), lineBreak(),
             text("Shop size can be increased through upgrades")}};
}

namespace {

// One line per key: the key in bold, then what it does, each line a sentence.
Description keySpans(std::initializer_list<std::pair<const char*, const char*>> lines) {
    Description spans;
    int line = 0;
    for (const auto& [key, does] : lines) {
        // The std::string is needed for the +, since two character pointers cannot be added.
        spans.push_back(emphasized((line > 0 ? "\n" : "") + std::string(key)));
        // The paragraph puts the last line's full stop itself.
        spans.push_back(text("\u2013 " + std::string(does) + (line + 1 < int(lines.size()) ? "." : "")));
        ++line;
    }
    return spans;
}

}  // namespace

// Builds the list anew on each call. The lesson on the keys goes last, so the four before it keep
// their places with or without it. Its lines only describe the keys and bind none, so a change of
// binding has to be repeated here; the speeds under S follow the order of
// SettingsBridge::cycleBattleSpeed.
QList<HelpLesson> KindCatalog::helpLessons(bool withKeys) const {
    // In each lesson the outer braces around the spans make the DescriptionView and the inner ones
    // its Description. The lesson on the keys has one pair less, because keySpans already returns
    // a Description.
    QList<HelpLesson> lessons{
        {"Defend the king",
         {{text("There is no kingdom without a king, so protect him at all cost"), lineBreak(),
           text("As a king you are allowed to move one tile each turn")}}},
        {"Bolster your ranks",
         {{text("You can upgrade most things you own, ranging from pieces to the shop or inventory themselves"),
           text("\nYou can merge multiple pieces of the same type in the inventory to obtain better variants")}}},
        {"Afflict and Support",
         {{text("Instead of physically moving, pieces apply effects to"), emphasized("ALL"),
           text("enemy or allied pieces in range"), lineBreak(), text("These effects range from simple ones such as:"),
           effectSpan(kind<InstantDamageEffectData>()), effectSpan(kind<InstantHealEffectData>()),
           effectSpan(kind<InstantShieldEffectData>()), text("\nto others more complex:"),
           effectSpan(kind<ProtectedEffectData>()), effectSpan(kind<PoisonEffectData>()),
           effectSpan(kind<ThornedEffectData>()), effectSpan(kind<CurseEffectData>()), lineBreak(),
           text("Only enemy pieces and the player king are capable of"), effectSpan(kind<MovementEffectData>()),
           lineBreak(),
           text("Think outside the box and outsmart your enemies by combining effects in advantageous ways")}}},
        {"Race the board",
         {{text("The board expands periodically, and so does the enemy's army, so spend your resources wisely")}}},
    };
    // A phone has no keyboard play.
    if (withKeys)
        lessons.push_back(
            {"Keys",
             {keySpans({
                 {"Arrows", "Move the cursor over the board"},
                 {"Enter", "Select the cursor's tile, place the chosen piece there or move the King there"},
                 {"1-5", "Pick a piece in the shop"},
                 {"Ctrl+1-6", "Pick a piece in the inventory"},
                 {"R", "Reroll the shop"},
                 {"U", "Upgrade the shop"},
                 {"I", "Upgrade the inventory"},
                 {"S", "Battle speed: 1x, 2x, 4x"},
                 {"F", "Enemy forecast on or off"},
                 {"Space", "Begin the turn"},
                 {"+ and -", "Zoom the board in and out"},
                 {"Esc", "Pause or resume"},
             })}});
    return lessons;
}

}  // namespace vorrald
