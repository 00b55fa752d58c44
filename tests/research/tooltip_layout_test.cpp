/*
 * Taps research and building tiles in four languages and two regions, and checks that the texts of
 * the tooltip fit and keep clear of one another. One check serves both screens, since it gets the
 * tooltip's fields from the caller.
 */
#include "research/research_fixture.h"

namespace {

class TooltipLayout : public ResearchFixture {
protected:
    /// The description's box reaches under the requirement's, so fitting their boxes does not keep the two apart.
    void expectReadable(const TooltipFields& fields) {
        double bottom = 0;
        for (const ShownText& shown : game->texts()) {
            // A text counts as the tooltip's if it shares the title's left edge and does not start
            // above it, so a field moved sideways would drop out of the check.
            if (shown.box.x != fields.title->x() || shown.box.y < fields.title->y() || shown.text.empty())
                continue;
            EXPECT_FALSE(shown.overflows || shown.lacksGlyph) << shown.text;
            // Relies on texts coming from top to bottom; an overlap of one unit is let pass.
            EXPECT_GE(shown.ink.y, bottom - 1) << shown.text << " runs into the text above it";
            bottom = shown.ink.y + shown.ink.height;
        }
        // Still 0 if no text matched, which would otherwise pass unnoticed.
        EXPECT_GT(bottom, 0);
    }

    template <class Tile>
    void tapEach(const std::vector<Tile*>& tiles, const TooltipFields& fields) {
        for (const int level : {0, 12}) {
            for (Tile* const tile : tiles) {
                tile->setLevel(level);
                tile->setProps();
                if (!tile->visible())
                    continue;
                game->tap(*tile);
                // A tooltip left over from the previous tile would pass the layout check too.
                ASSERT_EQ(fields.title->text(), tile->tooltip().title);
                expectReadable(fields);
            }
        }
    }
};

TEST_F(TooltipLayout, EveryTextFitsInEveryLanguage) {
    for (const char* const language : {"ru", "eu", "tr", "es"}) {
        for (const int region : {Region::africa, Region::east}) {
            begin(region, Difficulty::deity, language);
            openResearch();
            tapEach(Technologies::techesArray, Technologies::tooltipFields());
            for (const Point area : {Point{60, 120}, Point{60, 240}, Point{60, 360}, Point{500, 470}}) {
                game->tap(area);
                expectReadable(Technologies::tooltipFields());
            }
            openBuildings();
            tapEach(Buildings::buildsArray, Buildings::tooltipFields());
            game->tap(Point{500, 470});
            expectReadable(Buildings::tooltipFields());
        }
    }
}

} // namespace
