/*
 * Holds the table of everything that stands on the map, with its picture, its role and its place
 * in each region. The looks shared by several objects are named constants, and the rows combine
 * them with positions. MapManager walks the table to create the objects, to draw those that have a
 * place in the current region, and to decide how many figures of people to show. The role and the
 * land in a look steer that last choice, so a wrong land here makes a figure follow the wrong
 * group of workers.
 */
#include "village/map_layout.h"

#include "village/lands.h"

namespace {

using Map = MapManager;

// Each building has a picture of its own, so its look is made in its row instead of being a shared
// constant. The land stays null, but the role keeps buildings from being counted among the idle
// people, who have a null land too.
constexpr MapLook building(const char* asset) { return {MapLook::building, MapObject::still, asset}; }

// Serves both regions, although its kind is the African animation: the rows wave1 to wave14 have a
// place on both maps, the later ones only in Africa. The scenery role makes mapDraw pass true as
// the last argument of draw, where the other roles pass false.
constexpr MapLook wave = {MapLook::scenery, MapObject::africanAnimation, "wave"};
constexpr MapLook sheep = {MapLook::scenery, MapObject::easternAnimation, "sheep1"};
constexpr MapLook lamb = {MapLook::scenery, MapObject::easternAnimation, "sheep2"};
// The rows with this look have no place in either region, so mapDraw passes them over and only
// init creates them. The separate role also keeps them out of the counting of figures.
constexpr MapLook cloud = {MapLook::cloud, MapObject::cloud, "constractCloud"};

// With no land given the pointer is null, and that is what showIdlePeople looks for. A land added
// here would take these figures from the idle and count them among that land's workers.
constexpr MapLook idler = {MapLook::worker, MapObject::africanAnimation, "manCenter"};
// Figures are matched to their land by address, not by content. The lands are inline constants, so
// each has a single address in the whole program; a pointer to a copy of a land would compile but
// never match the one given to showWorkers.
constexpr MapLook gatherer = {MapLook::worker, MapObject::africanAnimation, "manWood", &lands::wood};
constexpr MapLook stonecutter = {MapLook::worker, MapObject::africanAnimation, "manMount", &lands::mount};
constexpr MapLook worshipper = {MapLook::worker, MapObject::africanAnimation, "manDesert", &lands::desert};
constexpr MapLook fisher = {MapLook::worker, MapObject::africanAnimation, "manRiver", &lands::river};
constexpr MapLook hunter = {MapLook::worker, MapObject::africanAnimation, "manSavanna", &lands::savanna};
// Has no eastern counterpart. In the East, showWorkers for the plant land finds no row with a
// place there and changes nothing.
constexpr MapLook planter = {MapLook::worker, MapObject::africanAnimation, "manPlant", &lands::plant};

// Shares the null land with the African idler. The two are told apart only by their places: a row
// without a place in the current region is skipped and not counted.
constexpr MapLook guard = {MapLook::worker, MapObject::easternAnimation, "man2Center"};
// Points to the same land as the gatherer, since the East keeps its field workers in the wood
// fields of the game state. With 2 workers in the East, the three gatherers are passed over,
// manWoodA2 and manWoodB2 are shown and manWoodC2 is hidden.
constexpr MapLook farmer = {MapLook::worker, MapObject::easternAnimation, "man2Agra", &lands::wood};
constexpr MapLook craftsman = {MapLook::worker, MapObject::easternAnimation, "man2Prod", &lands::mount};
constexpr MapLook priest = {MapLook::worker, MapObject::easternAnimation, "man2Priest", &lands::desert};
constexpr MapLook boatman = {MapLook::worker, MapObject::easternAnimation, "man2River", &lands::river};
constexpr MapLook herder = {MapLook::worker, MapObject::easternAnimation, "man2Herd", &lands::savanna};

} // namespace

// The rows hold references to the pointers in MapManager, so init can fill those in although the
// table itself is constant. Being initialised at compile time, the table is ready before any code
// runs. A missing row does not compile, because a reference cannot be left unbound, but a swapped
// or repeated one goes unnoticed. The order is deliberate where the numbers jump: building6 at
// index 4 lies below building5 at index 5. Within a group of people the order also says who
// appears first, A before B before C.
constinit const std::array<MapEntry, MapManager::objectCount> mapLayout = {{
    {.object = Map::building1, .look = building("Building1Pic"), .africa = Point{312, 233}},
    {.object = Map::building2, .look = building("Building2Pic"), .africa = Point{46, 146}},
    {.object = Map::building3, .look = building("Building3Pic"), .africa = Point{363, 466}},
    {.object = Map::building4, .look = building("Building4Pic"), .africa = Point{35, 461}},
    {.object = Map::building6, .look = building("Building6Pic"), .africa = Point{270, 197}},
    {.object = Map::building5, .look = building("Building5Pic"), .africa = Point{300, 228}},
    {.object = Map::building7, .look = building("Building7Pic"), .africa = Point{116, 300}},
    {.object = Map::building8, .look = building("Building8Pic"), .africa = Point{678, 381}},

    {.object = Map::building99, .look = building("Building99Pic"), .east = Point{138, 49}},
    {.object = Map::building101, .look = building("Building101Pic"), .east = Point{324, 212}},
    {.object = Map::building102, .look = building("Building102Pic"), .east = Point{342, 308}},
    {.object = Map::building103, .look = building("Building103Pic"), .east = Point{470, 57}},
    {.object = Map::building104, .look = building("Building104Pic"), .east = Point{181, 346}},
    {.object = Map::building105, .look = building("Building105Pic"), .east = Point{346, 428}},
    {.object = Map::building106, .look = building("Building106Pic"), .east = Point{40, 201}},
    {.object = Map::building107, .look = building("Building107Pic"), .east = Point{363, 57}},
    {.object = Map::building109, .look = building("Building109Pic"), .east = Point{671, 437}},
    {.object = Map::building110, .look = building("Building110Pic"), .east = Point{112, 116}},
    {.object = Map::building111, .look = building("Building111Pic"), .east = Point{252, 150}},
    {.object = Map::building108, .look = building("Building108Pic"), .east = Point{321, 222}},
    {.object = Map::building112, .look = building("Building112Pic"), .east = Point{110, 151}},

    {.object = Map::wave1, .look = wave, .africa = Point{619, 512}, .east = Point{145, 382}},
    {.object = Map::wave2, .look = wave, .africa = Point{667, 522}, .east = Point{67, 393}},
    {.object = Map::wave3, .look = wave, .africa = Point{639, 486}, .east = Point{83, 421}},
    {.object = Map::wave4, .look = wave, .africa = Point{621, 434}, .east = Point{8, 439}},
    {.object = Map::wave5, .look = wave, .africa = Point{559, 440}, .east = Point{141, 443}},
    {.object = Map::wave6, .look = wave, .africa = Point{610, 410}, .east = Point{193, 436}},
    {.object = Map::wave7, .look = wave, .africa = Point{541, 392}, .east = Point{32, 468}},
    {.object = Map::wave8, .look = wave, .africa = Point{555, 364}, .east = Point{182, 469}},
    {.object = Map::wave9, .look = wave, .africa = Point{593, 356}, .east = Point{77, 505}},
    {.object = Map::wave10, .look = wave, .africa = Point{614, 378}, .east = Point{144, 498}},
    {.object = Map::wave11, .look = wave, .africa = Point{650, 357}, .east = Point{39, 530}},
    {.object = Map::wave12, .look = wave, .africa = Point{596, 326}, .east = Point{160, 530}},
    {.object = Map::wave13, .look = wave, .africa = Point{555, 310}, .east = Point{729, 99}},
    {.object = Map::wave14, .look = wave, .africa = Point{603, 275}, .east = Point{758, 111}},
    {.object = Map::wave15, .look = wave, .africa = Point{650, 330}},
    {.object = Map::wave16, .look = wave, .africa = Point{661, 268}},
    {.object = Map::wave17, .look = wave, .africa = Point{665, 297}},
    {.object = Map::wave18, .look = wave, .africa = Point{696, 339}},
    {.object = Map::wave19, .look = wave, .africa = Point{713, 287}},
    {.object = Map::wave20, .look = wave, .africa = Point{714, 325}},
    {.object = Map::wave21, .look = wave, .africa = Point{753, 299}},
    {.object = Map::wave22, .look = wave, .africa = Point{759, 339}},
    {.object = Map::wave23, .look = wave, .africa = Point{757, 371}},

    {.object = Map::bSheep1, .look = sheep, .east = Point{571, 80}},
    {.object = Map::bSheep2, .look = sheep, .east = Point{606, 89}},
    {.object = Map::bSheep3, .look = sheep, .east = Point{555, 102}},
    {.object = Map::bSheep4, .look = sheep, .east = Point{587, 107}},
    {.object = Map::bSheep5, .look = sheep, .east = Point{583, 119}},
    {.object = Map::bSheep6, .look = sheep, .east = Point{596, 145}},
    {.object = Map::sSheep1, .look = lamb, .east = Point{686, 60}},
    {.object = Map::sSheep2, .look = lamb, .east = Point{606, 80}},
    {.object = Map::sSheep3, .look = lamb, .east = Point{630, 108}},

    {.object = Map::manCenterA, .look = idler, .africa = Point{350, 316}},
    {.object = Map::manCenterB, .look = idler, .africa = Point{475, 299}},
    {.object = Map::manCenterC, .look = idler, .africa = Point{402, 229}},
    {.object = Map::manWoodA, .look = gatherer, .africa = Point{374, 81}},
    {.object = Map::manWoodB, .look = gatherer, .africa = Point{370, 120}, .mirrored = true},
    {.object = Map::manWoodC, .look = gatherer, .africa = Point{400, 119}},
    {.object = Map::manMountA, .look = stonecutter, .africa = Point{100, 181}},
    {.object = Map::manMountB, .look = stonecutter, .africa = Point{64, 236}, .mirrored = true},
    {.object = Map::manMountC, .look = stonecutter, .africa = Point{58, 198}, .mirrored = true},
    {.object = Map::manDesertA, .look = worshipper, .africa = Point{140, 473}, .mirrored = true},
    {.object = Map::manDesertB, .look = worshipper, .africa = Point{94, 353}},
    {.object = Map::manDesertC, .look = worshipper, .africa = Point{14, 493}},
    {.object = Map::manRiverA, .look = fisher, .africa = Point{540, 373}, .mirrored = true},
    {.object = Map::manRiverB, .look = fisher, .africa = Point{630, 483}},
    {.object = Map::manRiverC, .look = fisher, .africa = Point{700, 331}},
    {.object = Map::manSavannaA, .look = hunter, .africa = Point{320, 479}, .mirrored = true},
    {.object = Map::manSavannaB, .look = hunter, .africa = Point{483, 492}},
    {.object = Map::manSavannaC, .look = hunter, .africa = Point{395, 411}},
    {.object = Map::manPlantA, .look = planter, .africa = Point{620, 81}},
    {.object = Map::manPlantB, .look = planter, .africa = Point{675, 141}, .mirrored = true},
    {.object = Map::manPlantC, .look = planter, .africa = Point{590, 161}},

    {.object = Map::manCenterA2, .look = guard, .east = Point{383, 226}},
    {.object = Map::manCenterB2, .look = guard, .east = Point{421, 299}, .mirrored = true},
    {.object = Map::manCenterC2, .look = guard, .east = Point{437, 223}, .mirrored = true},
    {.object = Map::manWoodA2, .look = farmer, .east = Point{594, 358}, .mirrored = true},
    {.object = Map::manWoodB2, .look = farmer, .east = Point{573, 417}},
    {.object = Map::manWoodC2, .look = farmer, .east = Point{729, 393}},
    {.object = Map::manMountA2, .look = craftsman, .east = Point{94, 135}, .mirrored = true},
    {.object = Map::manMountB2, .look = craftsman, .east = Point{51, 151}, .mirrored = true},
    {.object = Map::manMountC2, .look = craftsman, .east = Point{175, 114}},
    {.object = Map::manDesertA2, .look = priest, .east = Point{468, 450}, .mirrored = true},
    {.object = Map::manDesertB2, .look = priest, .east = Point{335, 450}},
    {.object = Map::manDesertC2, .look = priest, .east = Point{357, 413}},
    {.object = Map::manRiverA2, .look = boatman, .east = Point{128, 402}, .mirrored = true},
    {.object = Map::manRiverB2, .look = boatman, .east = Point{10, 409}},
    {.object = Map::manRiverC2, .look = boatman, .east = Point{81, 445}, .mirrored = true},
    {.object = Map::manSavannaA2, .look = herder, .east = Point{628, 124}, .mirrored = true},
    {.object = Map::manSavannaB2, .look = herder, .east = Point{542, 65}},
    {.object = Map::manSavannaC2, .look = herder, .east = Point{676, 131}, .mirrored = true},

    {.object = Map::constractCloud1, .look = cloud},
    {.object = Map::constractCloud2, .look = cloud},
    {.object = Map::constractCloud3, .look = cloud},
}};
