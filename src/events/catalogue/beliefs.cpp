/*
 * Two events whose `start` rolls the stakes and stores them in shared fields, from which the
 * chosen answer later works out its effect. An answer therefore relies on the `start` before it.
 * Most effects are applied while the result text is being put together, so building the text and
 * changing the village are one step.
 */
#include "events/catalogue/catalogue.h"

#include "events/effects.h"
#include "events/rolls.h"
#include "events/wording.h"
#include "text/strings.h"
#include "village/village.h"

#include <algorithm>

namespace catalogue {

struct Elder : Event {
    /// In `oldType`.
    enum Calling { prophet = 1, engineer, sage };

    static Opening start() {
        oldFame = roll(3);
        oldType = roll(3);
        const std::string fame = promiseWord(whole(oldFame), Strings::event19WindowDesc1String,
                                             Strings::event19WindowDesc2String, Strings::event19WindowDesc3String);
        const std::string calling =
            byTier(oldType, {Strings::event19WindowDesc4String, Strings::event19WindowDesc5String,
                             Strings::event19WindowDesc6String});
        return {favourable, Strings::event19WindowTitleString,
                join(fame, green(calling), Strings::event19WindowDesc7String)};
    }

    static Outcome listen() {
        // Only the chosen branch is evaluated, so either `teach` or `mislead` changes the village,
        // never both.
        Outcome outcome = outcomeRoll(3) > 1 ? Outcome{success, join(Strings::event34Result7String, teach())}
                                             : Outcome{failure, join(Strings::event34Result8String, mislead())};
        // These come after the branch above, which is where the multipliers and research points
        // change.
        Village::cultUpdate();
        Village::prodUpdate();
        Village::checkAnyAvailAction();
        return outcome;
    }

    // The fame rolled at the start sets the size of the gift: a fame of 2 multiplies culture or
    // production by 1.2 and reports 20%, or else gives 2 research points.
    static std::string teach() {
        switch (oldType) {
        case prophet:
            Village::cultModNum *= 1 + oldFame / 10;
            return join(whole(oldFame * 10), "%", Strings::event34Result5String);
        case engineer:
            Village::prodModNum *= 1 + oldFame / 10;
            return join(whole(oldFame * 10), "%", Strings::event34Result6String);
        default:
            increase(Village::techPointsNum, oldFame);
            return join(whole(oldFame), Strings::event34Result4String);
        }
    }

    // The loss ignores the fame: a fifth of the multiplier, or 2 research points.
    static std::string mislead() {
        switch (oldType) {
        case prophet:
            Village::cultModNum *= 0.8;
            return Strings::event34Result2String;
        case engineer:
            Village::prodModNum *= 0.8;
            return Strings::event34Result3String;
        default:
            // A debt is earned back before the next research.
            increase(Village::techPointsNum, -2);
            return Strings::event34Result1String;
        }
    }

    // Changes nothing in the village.
    static Outcome driveAway() { return {information, Strings::event35Result1String}; }
};

const EventScript elder = {
    Elder::start, {{&Strings::acceptButtonString, Elder::listen}, {&Strings::kickButtonString, Elder::driveAway}}};

struct Omen : Event {
    static Opening start() {
        znakType = roll(3);
        znakStr = byTier(znakType, {5, 10, 20});
        // `znakStr` is still a percentage here: 300 people at a strength of 10 make an offering of
        // 30.
        sacrificeNum = whole(Village::peopleNum / 100 * znakStr);
        const std::string sign = dangerWord(znakType, Strings::event20WindowDesc1String,
                                            Strings::event20WindowDesc2String, Strings::event20WindowDesc3String);
        return {unfavourable, Strings::event20WindowTitleString, join(sign, Strings::event20WindowDesc4String)};
    }

    static Outcome offerNothing() {
        return {badChange, join(Strings::event36Result1String, angerTheGods(), Strings::event36Result2String)};
    }

    static Outcome offerLittle() {
        // The people are lost before the roll, so a failed offering costs both them and the gods'
        // anger.
        const std::string ruined = join(Strings::event37Result1String, sacrifice(1));
        if (outcomeRoll(5) > 2)
            return {success, join(ruined, Strings::event37Result2String)};
        return {failure, join(ruined, Strings::event37Result3String, angerTheGods(), Strings::event37Result4String)};
    }

    // Takes the same number as the small offering, apart from the higher minimum, but succeeds
    // without a roll.
    static Outcome offerMuch() {
        return {success, join(Strings::event38Result1String, sacrifice(2), Strings::event38Result2String)};
    }

    /// Returns how many people the offering ruins.
    static int sacrifice(int atLeast) {
        // The minimum matters in a small village: 5 percent of 12 people is less than one, yet a
        // large offering still costs 2. The raised number is stored, so that the loss and the text
        // agree.
        sacrificeNum = std::max(atLeast, sacrificeNum);
        losePeople(sacrificeNum);
        return sacrificeNum;
    }

    /// Returns the percent that is lost of everything.
    static int angerTheGods() {
        // Read before `znakStr` turns from a percentage into a fraction: a strength of 10 returns
        // 10, becomes 0.1 and multiplies production, culture and food by 0.9. As the field is
        // overwritten, this may run only once after each `start`.
        const int percent = whole(znakStr);
        znakStr *= 0.01;
        Village::prodModNum *= 1 - znakStr;
        Village::cultModNum *= 1 - znakStr;
        Village::foodModNum *= 1 - znakStr;
        Village::changeModRes("Power", "-", znakStr);
        Village::updateAllMiniPanels();
        Village::updateAllTopPanels();
        return percent;
    }
};

const EventScript omen = {Omen::start,
                          {{&Strings::noneButtonString, Omen::offerNothing},
                           {&Strings::littleButtonString, Omen::offerLittle},
                           {&Strings::muchButtonString, Omen::offerMuch}}};

} // namespace catalogue
