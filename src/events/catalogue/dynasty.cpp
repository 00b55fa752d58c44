/*
 * Brings a new ruling house to power, with one trait drawn from a table of nine. The start picks
 * the trait, the length of the reign and the dynasty's number, and stores them in the manager's
 * fields. The trait changes nothing until accept looks it up again by dynastyType and calls its
 * effect, so that field must not change in between.
 */
#include "events/catalogue/catalogue.h"

#include "events/rolls.h"
#include "events/wording.h"
#include "text/strings.h"
#include "village/village.h"

#include <array>

namespace catalogue {

struct NewDynasty : Event {
    // One row of the table. The texts are held by address and read when the event is shown. The
    // effect is a plain function pointer, so its lambda can't capture anything.
    struct Trait {
        bool isGood;
        const std::string* name;
        // Printed before the effect's text and independent of isGood: the last trait is bad, yet
        // has a plus, because it raises what people eat.
        const char* sign;
        const std::string* effectText;
        /// Stays for good: a later dynasty takes nothing back.
        void (*effect)();
    };

    /// By `dynastyType`.
    static inline const std::array<Trait, 9> traits = {{
        {true, &Strings::event18WindowDesc3String, "+", &Strings::event33Result1String,
         [] { Village::prodModNum *= 1.2; }},
        {true, &Strings::event18WindowDesc4String, "+", &Strings::event33Result2String,
         [] { Village::changeModRes("Power", "+", 0.2); }},
        {true, &Strings::event18WindowDesc5String, "+", &Strings::event33Result3String,
         [] { Village::cultModNum *= 1.2; }},
        {true, &Strings::event18WindowDesc6String, "+", &Strings::event33Result4String,
         [] { Village::foodModNum *= 1.1; }},
        {false, &Strings::event18WindowDesc7String, "-", &Strings::event33Result5String,
         [] { Village::prodModNum *= 0.8; }},
        {false, &Strings::event18WindowDesc8String, "-", &Strings::event33Result6String,
         [] { Village::changeModRes("Power", "-", 0.2); }},
        {false, &Strings::event18WindowDesc9String, "-", &Strings::event33Result7String,
         [] { Village::cultModNum *= 0.8; }},
        {false, &Strings::event18WindowDesc10String, "-", &Strings::event33Result8String,
         [] { Village::foodModNum *= 0.9; }},
        {false, &Strings::event18WindowDesc11String, "+", &Strings::event33Result9String,
         [] { Village::foodEatingBonus += 0.1; }},
    }};
    // Counts from 1 like dynastyType, so it means the fourth row, food * 1.1. A row inserted above
    // that one would shift it.
    static constexpr int loveOfPeace = 4;

    static Opening start() {
        dynLength = 20 + roll(10);
        // Must lie between 1 and 9, as the table is read at dynastyType - 1.
        dynastyType = roll(9);
        increase(dynastyNum, 1);
        // Tested after the increase, so it holds for the first dynasty, which gets a good trait
        // whatever was rolled.
        if (dynastyNum == 1)
            dynastyType = loveOfPeace;
        const Trait& trait = traits.at(dynastyType - 1);
        return {.tone = trait.isGood ? favourable : unfavourable,
                .title = Strings::event18WindowTitleString,
                .text = join(Strings::event18WindowDesc1String, numeral(dynastyNum), Strings::event18WindowDesc2String,
                             trait.isGood ? green(*trait.name) : red(*trait.name), Strings::event18WindowDesc12String),
                .isSetback = false};
    }

    /// Roman up to the twentieth dynasty.
    static std::string numeral(int number) {
        if (number < 1 || number > 20)
            return std::to_string(number);
        constexpr std::array units = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
        // Tens become X and the rest comes from the table: 14 gives "X" + "IV", and 20 gives "XX"
        // with an empty unit.
        return std::string(number / 10, 'X') + units.at(number % 10);
    }

    static Outcome accept() {
        const Trait& trait = traits.at(dynastyType - 1);
        // Multipliers pile up over dynasties: a good and then a bad one for production leave 1.2 *
        // 0.8 = 0.96, not 1.
        trait.effect();
        Village::updateAllMiniPanels();
        Village::updateAllTopPanels();
        return {trait.isGood ? goodChange : badChange,
                join("\n", Strings::event33Result01String, trait.sign, *trait.effectText)};
    }
};

const EventScript newDynasty = {NewDynasty::start, {{&Strings::acceptButtonString, NewDynasty::accept}}};

} // namespace catalogue
