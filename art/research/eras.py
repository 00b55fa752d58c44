"""The land of each era, as a band 800 points wide and 118 high, and the person who stands for the era."""
from functools import partial

from art.brush.paint import fill, put
from art.brush.palette import DEEP, JUNGLE
from art.brush.shapes import rect
from art.figures import animals, cast, poses, tools
from art.interface.backdrops import hills, mountains, tufts
from art.scenery import huts, mudbrick, plants, props, rocks, sky, trees
from art.scenery.layout import each


def _meadow(colour, grass):
    return hills(88, 12, colour) + tufts(92, 118, grass, 60, 1.1)


def _river(colour):
    return hills(104, 5, colour, 80)


def forest_edge():
    return (sky.sky(('#8CC488', '#A8D48C', '#C8E49C', '#E4F0B0'), 800, 80, -16) + mountains(78, 62, '#8CB49C')
            + sky.birds('350,14 366,22 560,10') + _meadow('#8FBC58', JUNGLE[1])
            + each(trees.giant_tree, '4,104,1.3 208,98,1.1') + each(trees.tree, '122,98,1 244,100,.9 790,106,1.3')
            + each(partial(plants.bush, DEEP), '196,112,1.2 318,108,1 700,110,1.2')
            + each(rocks.boulder, '398,108,1.3 548,104,1.2') + put(animals.giraffe(.95), 362, 104)
            + put(animals.antelope(.9), 706, 96))


def savanna():
    return (sky.sky(sky.GOLDEN, 800, 80) + sky.sun(410, 34, 13) + sky.cloud(552, 24, 26) + sky.cloud(270, 22, 22)
            + hills(76, 30, '#D8A08C') + _meadow('#E0BC5C', '#BC8436')
            + each(trees.acacia, '6,100,1.1 470,92,.8 782,98,1.2') + each(trees.baobab, '622,94,.8')
            + each(huts.grass_dome, '318,106,.9') + put(animals.elephant(.65), 414, 106, flip=True)
            + each(rocks.termite_mound, '548,108,1 194,108,.9'))


def lakeside_village():
    return (sky.sky(sky.SUNSET, 800, 80) + sky.birds('126,18 188,12 560,14') + mountains(76, 48, '#A8709C', 70)
            + _meadow('#A9B058', '#7F9C44') + each(huts.hut, '548,104,.8 590,112,.7 282,112,.6')
            + each(huts.stilt_granary, '702,110,.7') + each(trees.palm, '8,106,1.3 124,104,1.1 626,102,1.2 782,108,1.4')
            + each(props.pots, '512,110,1') + each(props.sheaf, '326,114,.9'))


def first_fields():
    return (sky.sky(sky.DAWN, 800, 80, -16) + sky.sun(408, 22, 12) + sky.cloud(168, 12, 30) + sky.cloud(690, 2, 22)
            + mountains(76, 52, '#C8A8B4', 64) + _meadow('#A9BE58', '#7F9C44')
            + each(trees.olive_tree, '6,102,1.2 136,96,1.2 782,104,1.1') + each(mudbrick.house, '408,102,1.1')
            + each(props.haystack, '440,110,.9 690,106,1') + put(animals.sheep(.9), 172, 108)
            + put(animals.lamb(.9), 282, 108, flip=True) + put(animals.cattle(.7), 598, 108))


def river_town():
    return (sky.sky(sky.NOON, 800, 80) + sky.cloud(420, 16, 24) + sky.cloud(690, 26, 20) + hills(78, 22, '#E0C8A0')
            + _meadow('#C8C878', '#97AE40') + each(trees.date_palm, '8,98,1.2 196,96,1 264,94,.9 784,98,1.3')
            + each(mudbrick.tall_house, '326,96,.9 446,96,.8') + each(mudbrick.domed_house, '592,96,.9 694,96,.9')
            + _river('#5CC2C2') + each(plants.reeds, '122,112,1.2 280,112,1.2 500,112,1.1 700,112,1.2 768,112,1.3'))


def walled_city():
    wall = ''.join(put(mudbrick.fortified(82, 18, 6), x, 104) for x in range(40, 800, 80))
    return (sky.sky(sky.DUSK, 800, 80) + sky.stars(800, 44, 60) + sky.moon(784, 22, 8) + hills(82, 26, '#A87C9C')
            + each(mudbrick.tall_house, '196,92,.9 268,92,.8 526,92,.9 700,92,.9') + wall
            + fill(rect(-10, 104, 820, 20), '#E0B078')
            + each(mudbrick.tower, '4,108,1.2 200,108,1.1 280,108,1.1 550,108,1 680,108,1.1 764,108,1.3'))


_FIRST_KNAPPER = cast.DRUMMER._replace(hat='', marks=('ridge',))
# From the top of the screen down: the land, the haze that keeps it behind the tiles, the person and the pose.
ERAS = {
    'africa': ((forest_edge, '#D4E4AC', _FIRST_KNAPPER, poses.RAISE._replace(far_tool=tools.handaxe)),
               (savanna, '#F6DC9C', cast.HUNTER, poses.RAISE._replace(far_tool=tools.torch)),
               (lakeside_village, '#F0C0A4', cast.FARMER, poses.CARRY)),
    'east': ((first_fields, '#EEE4B4', cast.REAPER, poses.RAISE._replace(far_tool=tools.sheaf)),
             (river_town, '#C4E0DC', cast.SMITH, poses.RAISE._replace(far_tool=tools.hammer)),
             (walled_city, '#D8BCD0', cast.KING, poses.RAISE._replace(far_tool=tools.sceptre))),
}
