/*
 * Three events that scale culture: the start of a golden age, its end, and a single rise. Each
 * `start` returns the opening text, with the golden age's two also setting its flag, and `accept`
 * applies the factor once the player agrees. The bonus stored by the first is read again by the
 * second.
 */
#include "events/catalogue/catalogue.h"

#include "events/effects.h"
#include "text/strings.h"

#include <cmath>

namespace catalogue {

struct GoldenAge : Event {
    static constexpr double bonus = 0.3;

    static Opening start() {
        // This is the flag that the events share, not the script of the same name below.
        goldenAge = 1;
        goldenAgeBonus = bonus;
        return {favourable, Strings::event15WindowTitleString, Strings::event15WindowDescString};
    }

    static Outcome accept() {
        scaleCulture(1 + goldenAgeBonus);
        return {goodChange, Strings::event29ResultString};
    }
};

const EventScript goldenAge = {GoldenAge::start, {{&Strings::acceptButtonString, GoldenAge::accept}}};

struct EndOfGoldenAge : Event {
    static Opening start() {
        goldenAge = 0;
        return {unfavourable, Strings::event16WindowTitleString, Strings::event16WindowDescString};
    }

    static Outcome accept() {
        // A saved game may lack the bonus.
        if (goldenAgeBonus == 0 || std::isnan(goldenAgeBonus))
            goldenAgeBonus = GoldenAge::bonus;
        // The two factors do not cancel out: with a bonus of 0.3 they are 1.3 and 0.7, together
        // 0.91.
        scaleCulture(1 - goldenAgeBonus);
        return {badChange, Strings::event30ResultString};
    }
};

const EventScript endOfGoldenAge = {EndOfGoldenAge::start, {{&Strings::acceptButtonString, EndOfGoldenAge::accept}}};

struct YearZero : Event {
    static Opening start() {
        return {favourable, Strings::event28WindowTitleString, Strings::event28WindowDescString1};
    }

    static Outcome accept() {
        scaleCulture(1.3);
        return {goodChange, Strings::event29ResultString};
    }
};

const EventScript yearZero = {YearZero::start, {{&Strings::acceptButtonString, YearZero::accept}}};

} // namespace catalogue
