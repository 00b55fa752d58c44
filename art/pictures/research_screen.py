"""The backgrounds of the research screen: three eras, and a cord for every prerequisite."""
from functools import partial

from art.brush.paint import cel, clip, drop, fill, line, put
from art.brush.palette import CLAY, GOLD, PAPER, WOOD
from art.brush.shapes import oval, rect, soft, zigzag
from art.catalog import picture
from art.figures.look import LAPIS
from art.figures.rig import person
from art.interface import desk, emblems
from art.interface.materials import lashing, pelt, plank
from art.research.eras import ERAS
from art.research.links import links
from art.research.tree import technologies

# Each era's top and bottom, and the top of its label.
BANDS = (50, 191, 77), (191, 303, 194), (303, 420, 310)


def band(land, haze, top, bottom):
    window = rect(-2, top, 804, bottom - top)
    return clip(window, put(land(), 0, bottom - 118) + fill(window, haze, .6))


def beam(y):
    return plank(-8, y - 2, 816, 4, WOOD, 1) + ''.join(lashing(x, y - 3, 6) for x in (3, 789))


def era_card(look, pose, label_y):
    """The era's years stand above the zigzag."""
    marks = (line(zigzag(32, label_y + 30, 72, 2.4, 3), CLAY[1], 1) + fill(oval(68, label_y + 67, 29), PAPER[2], .5))
    return pelt(20, label_y - 6, 96, 110, inner=marks) + put(person(look, pose, 1.3), 65, label_y + 96)


def tile_shadow(technology):
    (left, right), (top, bottom) = technology.span(0), technology.span(1)
    return drop(soft([(left, top), (right, top), (right, bottom), (left, bottom)], 6), 2.5, .55)


def insight():
    """The sign of technology points."""
    spark = 'M0,-16Q2,-2 16,0Q2,2 0,16Q-2,2-16,0Q-2,-2 0,-16Z'
    return (cel(oval(0, 0, 12), LAPIS, 2, 1, 1.15) + put(fill(spark, GOLD[0]), 0, 0, .64, 45)
            + cel(spark, GOLD, 1.2, .8, 1))


def counters():
    return (desk.note(364, 686) + desk.counter(emblems.culture(), 419, 477, 85) + desk.counter(insight(), 610, 477, 30))


def research_screen(region):
    tree = technologies(region)
    lands = cards = ''
    for (land, haze, look, pose), (top, bottom, label_y) in zip(ERAS[region], BANDS):
        lands += band(land, haze, top, bottom)
        cards += era_card(look, pose, label_y)
    beams = ''.join(beam(top) for top, _, _ in BANDS[1:])
    return put(lands + beams + desk.desk() + cards + ''.join(map(tile_shadow, tree.values())) + links(tree)
               + desk.note(8, 360) + counters() + desk.button_rest(), 1, -56)


for name, region in (('techBackgroundPic1', 'africa'), ('techBackgroundPic2', 'east')):
    picture(name, 'village', (802, 484))(partial(research_screen, region))
