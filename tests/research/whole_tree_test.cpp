/*
 * Buys technologies era by era and then the buildings, all by taps, and compares the village and
 * land figures with fixed totals for Africa and the East. The figures live in static members of
 * Village and in the global lands, so the steps build on one another: the second check of a test
 * covers research and buildings together.
 */
#include "research/research_fixture.h"

#include "village/lands.h"

#include <algorithm>

namespace {

/// All that technologies and buildings change. The figures were worked out apart from the game.
struct Totals {
    int peopleCap;
    double strength;
    int flatStrength;
    /// Production, culture.
    std::vector<double> perPerson;
    /// Food, production, culture.
    std::vector<double> multipliers;
    /// Wood, savanna, river, plant, mount, desert.
    std::vector<int> places;
    std::vector<double> yields;
};

void expectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
    // Returns before the loop, which runs over actual and would read past the end of a shorter
    // expected.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t index = 0; index < actual.size(); ++index)
        EXPECT_NEAR(actual[index], expected[index], 1e-8) << "at " << index;
}

void expectTotals(const Totals& expected) {
    EXPECT_EQ(Village::maxPeopleNum, expected.peopleCap);
    EXPECT_NEAR(Village::powerModNum, expected.strength, 1e-8);
    EXPECT_EQ(Village::powerBonus, expected.flatStrength);
    expectNear({Village::passiveProdBonus, Village::passiveCultBonus}, expected.perPerson);
    expectNear({Village::foodModNum, Village::prodModNum, Village::cultModNum}, expected.multipliers);

    std::vector<int> places;
    std::vector<double> yields;
    for (const Land* const land : lands::all) {
        places.push_back(land->effectiveCapacity);
        yields.push_back(land->yield);
        // Visibility follows the plain capacity, while the totals take the effective one. Hidden
        // lands are still in both lists, so the places keep their order.
        EXPECT_EQ(land->panel->visible(), land->capacity > 0);
    }
    EXPECT_EQ(places, expected.places);
    expectNear(yields, expected.yields);
}

class WholeTree : public ResearchFixture {
protected:
    /// Buys all that an era offers, upgrades to level 3, and answers the number of technologies owned by then.
    long researchEra(int firstTurn) {
        Village::turnNum = firstTurn;
        // Set once for the whole era, unlike the production points below, which are refilled for
        // each building.
        Village::techPointsNum = 100;
        const auto& tiles = Technologies::techesArray;
        // Goes wide before it goes deep: the first pass buys what is at level 0, the next two
        // raise it to 3. Technologies that already stand at 3 from an earlier era match none of
        // the passes.
        for (int level = 0; level < 3; ++level) {
            const auto isNext = [level](const Tech* tile) { return tile->level() == level && tile->isAvail(); };
            // Searches again from the first tile after a purchase, since that may have made an
            // earlier tile available.
            for (auto next = tiles.end(); (next = std::find_if(tiles.begin(), tiles.end(), isNext)) != tiles.end();) {
                research(**next);
                // A purchase without effect would leave the tile matching, and the loop would
                // never end.
                if ((*next)->level() != level + 1)
                    throw std::runtime_error("Taps did not buy technology " + std::to_string((*next)->slotId()));
            }
        }
        // Includes earlier eras: Africa's 8, 18 and 31 mean 10 new technologies in the second era
        // and 13 in the third.
        return std::count_if(tiles.begin(), tiles.end(), [](const Tech* tile) { return tile->level() > 0; });
    }

    /// The fourth round finds every building capped by its technology.
    void buildEverything() {
        Village::sandboxMode = true;
        for (int round = 0; round < 4; ++round) {
            for (Build* const tile : Buildings::buildsArray) {
                // Refilled before each tile, so that the price of one building does not keep the
                // next from being bought.
                Village::prodSumNum = 3e9;
                if (tile->visible())
                    build(*tile);
            }
        }
    }
};

TEST_F(WholeTree, Africa) {
    begin(Region::africa);
    EXPECT_EQ(researchEra(1), 8);
    EXPECT_EQ(researchEra(24), 18);
    EXPECT_EQ(researchEra(61), 31);
    expectTotals({.peopleCap = 2515,
                  .strength = 4.71744,
                  .flatStrength = 0,
                  .perPerson = {0.4, 0.4},
                  .multipliers = {1, 1, 1},
                  .places = {50, 172, 240, 576, 300, 108},
                  .yields = {3, 4.4, 8.64, 5.1, 3.4, 3.4}});

    buildEverything();
    EXPECT_EQ(Buildings::getBuildedCount(), 24);
    // Research stays in effect beneath the buildings: they lift the people cap from 2515 by 1121
    // to 3636.
    expectTotals({.peopleCap = 3636,
                  .strength = 15.9449472,
                  .flatStrength = 0,
                  .perPerson = {0.9, 0.9},
                  .multipliers = {1.5876, 1.44, 1.44},
                  .places = {50, 182, 240, 576, 432, 364},
                  .yields = {3, 5.4, 8.64, 5.1, 7.744, 5.324}});
}

TEST_F(WholeTree, East) {
    begin(Region::east);
    EXPECT_EQ(researchEra(1), 9);
    EXPECT_EQ(researchEra(40), 20);
    EXPECT_EQ(researchEra(80), 32);
    expectTotals({.peopleCap = 70076,
                  .strength = 10.065287232,
                  .flatStrength = 0,
                  .perPerson = {0.6, 0.8},
                  .multipliers = {1, 1, 1.452},
                  .places = {38845, 10352, 1690, 0, 7492, 7130},
                  .yields = {3.72, 5.86, 9.1, 0, 8, 9}});

    buildEverything();
    EXPECT_EQ(Buildings::getBuildedCount(), 36);
    // Of the four totals this one alone has a flat strength, so it is what tests that the bonus is
    // added.
    expectTotals({.peopleCap = 101053,
                  .strength = 43.482040842,
                  .flatStrength = 6000,
                  .perPerson = {0.9, 1.1},
                  .multipliers = {1.21, 1.21, 3.1888098},
                  .places = {99136, 14935, 2577, 0, 23028, 11296},
                  .yields = {4.42, 6.86, 10.6, 0, 18.72, 11}});
}

} // namespace
