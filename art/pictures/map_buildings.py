"""The buildings as they appear on the two maps. Each is laid out in screen points, then moved into its own box."""
from functools import partial

from art.brush.chance import uniform
from art.brush.paint import ground_shadow, put
from art.brush.palette import BERRY, HIDE, RED, TEAL
from art.catalog import picture
from art.scenery import buildings_africa as africa
from art.scenery import buildings_east as east
from art.scenery import huts, monuments, mudbrick, props
from art.scenery.layout import Stage, each, spaced
from art.scenery.mudbrick import ADOBE, BRICK, WHITEWASH
from art.scenery.sites import CITY_WALL, HOUSE_PLOTS, HUT_PLOTS, village_edge


def at(draw, x, y, scale=1):
    return lambda: put(draw(), x, y, scale)


def dwellings():
    styles = (huts.hut(19), huts.hut(20, HIDE, RED[1]), huts.hut(17, HIDE, TEAL[2]), huts.hut(17))
    return ''.join(put(hut, *plot) for hut, plot in zip(styles, HUT_PLOTS))


def palisade():
    feet = [(x, y) for x, y in spaced(village_edge(), 7.2) if y < 300 or abs(x - 406) > 28]
    stage = Stage()
    for x, y in feet:
        stage.add(props.stake(uniform(12, 15) if y > 300 else uniform(16, 21)), x, y)
    stage.add(africa.tusk_gate(), 406, 380.5)
    for x, y, paint in ((279, 338, RED), (516, 340, TEAL)):
        stage.add(props.hide_shield(paint), x, y + 6, .7)
    return ''.join(ground_shadow(x + 3, y + 1, 6, 3, .25) for x, y in feet) + stage.draw()


def mud_houses():
    styles = (mudbrick.house(), mudbrick.tall_house(cloth=RED), mudbrick.domed_house(), mudbrick.house(WHITEWASH),
              mudbrick.tall_house(WHITEWASH), mudbrick.domed_house(ADOBE), mudbrick.house(BRICK),
              mudbrick.tall_house(cloth=BERRY))
    return ''.join(put(house, *plot) for house, plot in zip(styles, HOUSE_PLOTS))


def corral():
    return (props.fence('528,74 560,66 640,64 700,68 790,72') + put(east.sheepfold(), 504, 102)
            + props.fence('510,112 522,140 552,178 590,202 648,208') + props.fence('680,208 740,206 796,194')
            + each(east.trough, '566,160,1 730,190,1') + put(props.haystack(), 764, 186))


def city_walls():
    stage = Stage()
    for start, end in zip(CITY_WALL, CITY_WALL[1:] + CITY_WALL[:1]):
        depth = min(start[1], end[1]) + (0 if start[1] == end[1] else 5)  # A side wall starts before its far tower.
        stage.add(put(monuments.rampart(*sorted((start, end)), 15, BRICK), 0, -depth), 0, depth)
        stage.add(mudbrick.tower(27, 18), start[0] - 2, start[1] + 4)
    stage.add(monuments.city_gate(), 432, 393)
    stage.add(monuments.city_gate(), 402, 183, .85)
    return stage.draw()


# The number, the corner at which the game places the picture, its size, and the drawing.
BUILDINGS = (
    (1, (312, 233), (188, 128), dwellings),
    (2, (46, 146), (64, 48), at(africa.workshop, 77, 187)),
    (3, (363, 466), (90, 58), at(africa.hunting_camp, 405, 518)),
    (4, (35, 461), (98, 62), at(africa.burial_mound, 90, 511)),
    (5, (300, 228), (40, 48), at(huts.stilt_granary, 319, 270)),
    (6, (270, 197), (256, 185), palisade),
    (7, (116, 300), (104, 84), at(africa.megalith, 174, 374)),
    (8, (678, 381), (112, 104), at(africa.palace, 734, 475)),
    (99, (138, 49), (56, 54), at(east.furnaces, 155, 100)),
    (101, (324, 212), (200, 150), mud_houses),
    (102, (342, 308), (72, 52), at(monuments.barracks, 375, 355)),
    (103, (470, 57), (330, 156), corral),
    (104, (181, 346), (92, 78), at(east.pier, 232, 384)),
    (105, (346, 428), (150, 62), at(monuments.temple, 430, 482)),
    (106, (40, 201), (72, 52), at(east.smithy, 74, 246)),
    (107, (363, 57), (108, 62), at(east.market, 415, 112)),
    (108, (321, 222), (60, 46), at(monuments.library, 346, 263)),
    (109, (671, 437), (68, 52), at(east.granary, 700, 484)),
    (110, (112, 116), (62, 42), at(east.mine, 148, 149)),
    (111, (252, 150), (302, 246), city_walls),
    (112, (110, 151), (136, 102), at(monuments.ziggurat, 174, 248)),
)


def in_box(corner, draw):
    return put(draw(), -corner[0], -corner[1])


for number, corner, size, draw in BUILDINGS:
    picture(f'Building{number}Pic', 'village', size, bleed=44)(partial(in_box, corner, draw))
