/*
 * Holds the layout of the technology tiles for both regions and returns the place of one slot.
 * `techPlace` picks the table by the current region, finds the row by its position and, for HD
 * pictures, applies the row's small corrections. The result is computed at each call, so a place
 * obtained earlier does not follow a change of region or picture set.
 */
#include "research/tech_places.h"

#include "research/slots.h"
#include "shell/preloader.h"
#include "village/village.h"

namespace {

// One tile's layout. The two HD fields count only while `Preloader::isHD` is set, and a row that
// omits them has the same place in both picture sets.
struct Row {
    // The lookup goes by position in the table and does not read this number, so it has to match
    // the row's place, counted from 1.
    int slot = 0;
    Point corner{};
    // Taken from the default of `TechPlace`, so rows without a frame of their own follow any
    // change made there.
    Point frame = TechPlace().frame;
    // Moves the pictures within the tile and leaves corner and frames alone. Africa's slot 11 has
    // its pictures at x 207 normally and at 207 - 4 = 203 in HD.
    Point pictureShiftHD{};
    /// The tile moves to the right by so much, and its frames stay.
    double tileShiftHD = 0;
};

// There are 31 rows, so slot 32 has no place here. Inserting or removing a row in the middle would
// shift the places of all later slots.
const std::vector<Row> africa = {
    {.slot = 1, .corner = {140, 77}},
    {.slot = 2, .corner = {140, 146}, .frame = {-1, 0}},
    {.slot = 3, .corner = {256, 119}, .frame = {-2, 0}},
    {.slot = 4, .corner = {450, 76}, .frame = {-2, -3}, .pictureShiftHD = {0, -2}},
    {.slot = 5, .corner = {415, 124}},
    {.slot = 6, .corner = {483, 124}, .frame = {-1, -2}},
    {.slot = 7, .corner = {570, 142}},
    {.slot = 8, .corner = {644, 79}, .frame = {-2, -1}},
    {.slot = 9, .corner = {138, 223}, .frame = {1, 0}, .tileShiftHD = 2},
    {.slot = 10, .corner = {308, 204}, .frame = {-2, -1}},
    {.slot = 11, .corner = {207, 205}, .pictureShiftHD = {-4, 0}},
    {.slot = 12, .corner = {207, 259}},
    {.slot = 13, .corner = {351, 241}, .frame = {-2, -2}},
    {.slot = 14, .corner = {483, 226}, .frame = {-2, -2}},
    {.slot = 15, .corner = {570, 224}, .frame = {-2, -1}},
    {.slot = 16, .corner = {645, 200}},
    {.slot = 17, .corner = {645, 256}, .frame = {-2, -1}},
    {.slot = 18, .corner = {719, 229}, .frame = {-1, 0}},
    {.slot = 19, .corner = {140, 342}, .frame = {-1, 0}},
    {.slot = 20, .corner = {207, 316}},
    {.slot = 21, .corner = {207, 370}, .frame = {-2, -1}},
    {.slot = 22, .corner = {270, 321}, .frame = {-1, 0}},
    {.slot = 23, .corner = {350, 332}, .frame = {-2, 0}},
    {.slot = 24, .corner = {645, 321}, .frame = {-2, -1}},
    {.slot = 25, .corner = {417, 309}, .frame = {-2, -1}},
    {.slot = 26, .corner = {483, 329}, .frame = {-1, -2}},
    {.slot = 27, .corner = {570, 341}},
    {.slot = 28, .corner = {407, 360}, .frame = {-2, -2}},
    {.slot = 29, .corner = {645, 368}, .frame = {-2, -1}},
    {.slot = 30, .corner = {719, 320}, .frame = {-2, 0}},
    {.slot = 31, .corner = {719, 368}, .frame = {-2, -1}},
};

// All 32 slots have a row, and none has an HD correction, so both picture sets give the same
// places.
const std::vector<Row> east = {
    {.slot = 1, .corner = {305, 71}},
    {.slot = 2, .corner = {209, 92}},
    {.slot = 3, .corner = {209, 138}},
    {.slot = 4, .corner = {305, 129}},
    {.slot = 5, .corner = {453, 90}},
    {.slot = 6, .corner = {540, 76}},
    {.slot = 7, .corner = {518, 130}},
    {.slot = 8, .corner = {623, 107}},
    {.slot = 9, .corner = {713, 80}},
    {.slot = 10, .corner = {135, 196}},
    {.slot = 11, .corner = {135, 249}},
    {.slot = 12, .corner = {209, 203}},
    {.slot = 13, .corner = {279, 202}},
    {.slot = 14, .corner = {337, 202}},
    {.slot = 15, .corner = {383, 249}, .frame = {-2, -1}},
    {.slot = 16, .corner = {453, 202}},
    {.slot = 17, .corner = {539, 198}},
    {.slot = 18, .corner = {519, 248}},
    {.slot = 19, .corner = {623, 246}},
    {.slot = 20, .corner = {713, 202}, .frame = {-1, -2}},
    {.slot = 21, .corner = {135, 339}},
    {.slot = 22, .corner = {209, 316}},
    {.slot = 23, .corner = {279, 316}},
    {.slot = 24, .corner = {335, 313}},
    {.slot = 25, .corner = {383, 307}},
    {.slot = 26, .corner = {383, 353}},
    {.slot = 27, .corner = {327, 369}, .frame = {-1, -2}},
    {.slot = 28, .corner = {446, 351}},
    {.slot = 29, .corner = {538, 318}},
    {.slot = 30, .corner = {596, 363}},
    {.slot = 31, .corner = {648, 318}},
    {.slot = 32, .corner = {713, 318}},
};

} // namespace

TechPlace techPlace(int slot) {
    const Row* const row = rowOfSlot(Village::isEast() ? east : africa, slot);
    // The default place has `used` false, which tells a slot without a tile from one that has a
    // place.
    if (row == nullptr)
        return {};
    if (!Preloader::isHD)
        return {.used = true, .corner = row->corner, .frame = row->frame};
    // The shift is added to the corner and taken off the frame, so the frame stays put on the
    // background. For Africa's slot 9 the corner goes from 138 to 140 and the frame from 1 to -1,
    // which is x 139 both ways.
    return {.used = true,
            .corner = {row->corner.x + row->tileShiftHD, row->corner.y},
            .frame = {row->frame.x - row->tileShiftHD, row->frame.y},
            .picture = row->pictureShiftHD};
}
