/*
 * Turns the turn number into the year and its suffix, and writes both into their text widgets.
 * Each region has a table of spans, and yearOf() picks the span that holds the turn and counts on
 * from its first year. Both results hang on turnNum and isEast(), so these must be up to date
 * before yearUpdate() runs.
 */
#include "text/strings.h"
#include "ui/super_text.h"
#include "village/const.h"
#include "village/village.h"

#include <algorithm>
#include <array>

namespace {

/// From its first turn on, until the next span begins, each turn moves the year by the same step.
struct Span {
    int firstTurn;
    double firstYear;
    double step;
};

/// Before this turn Africa counts in thousands of years.
constexpr int firstTurnInPlainYears = 101;

// The spans must stand in rising order of firstTurn, because the search stops at the first one
// that begins too late.
constexpr std::array<Span, 9> africanCalendar = {{
    {.firstTurn = 1, .firstYear = 4000, .step = -200},
    {.firstTurn = 9, .firstYear = 2500, .step = -100},
    {.firstTurn = 27, .firstYear = 750, .step = -50},
    {.firstTurn = 34, .firstYear = 430, .step = -20},
    {.firstTurn = 46, .firstYear = 200, .step = -10},
    {.firstTurn = 62, .firstYear = 48, .step = -2},
    {.firstTurn = 69, .firstYear = 35, .step = -1},
    {.firstTurn = firstTurnInPlainYears, .firstYear = 3999, .step = -1},
    {.firstTurn = Const::END_BC1_TURN, .firstYear = 0, .step = 1},
}};

constexpr std::array<Span, 6> easternCalendar = {{
    {.firstTurn = 1, .firstYear = 6000, .step = 0},
    {.firstTurn = 2, .firstYear = 5900, .step = -50},
    {.firstTurn = 41, .firstYear = 3975, .step = -25},
    {.firstTurn = 117, .firstYear = 2080, .step = -20},
    {.firstTurn = 122, .firstYear = 1999, .step = -1},
    {.firstTurn = Const::END_BC2_TURN, .firstYear = 0, .step = 0},
}};

template <std::size_t spans>
double yearOf(int turn, const std::array<Span, spans>& calendar) {
    // The search skips the first span, so std::prev always has a span to step back to. Past the
    // last start it steps back from end() to the last span. Turn 10 in Africa stops at the span of
    // turn 27, goes back to that of turn 9 and gives 2500 - 100 * 1 = 2400.
    const auto next =
        std::find_if(calendar.begin() + 1, calendar.end(), [turn](const Span& span) { return span.firstTurn > turn; });
    const Span& span = *std::prev(next);
    return span.firstYear + span.step * (turn - span.firstTurn);
}

} // namespace

double Village::getYearByTurnNum(int turn) { return yearOf(turn, africanCalendar); }

double Village::getYearByTurnNum2(int turn) { return yearOf(turn, easternCalendar); }

const std::string& Village::yearSuffix() {
    if (isEast())
        return Strings::yearPanelString2;
    if (turnNum < firstTurnInPlainYears)
        return Strings::yearPanelString;
    // Turn 4100, whose year is 0, still takes the second suffix; the third begins with turn 4101.
    return turnNum <= Const::END_BC1_TURN ? Strings::yearPanelString2 : Strings::yearPanelString3;
}

void Village::yearUpdate() {
    yearNum = isEast() ? getYearByTurnNum2(turnNum) : getYearByTurnNum(turnNum);
    yearNumText->setText(std::to_string(whole(yearNum)) + yearSuffix());
}

void Village::turnUpdate() { infoDescTurns->setText(Strings::turnPanelString + std::to_string(turnNum)); }
