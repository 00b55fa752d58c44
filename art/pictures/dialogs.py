"""The windows that open over a screen, the hint bubbles and the victory stars."""
from functools import partial
from math import cos, pi, sin

from art.brush.paint import cel, drop, fill, glow, line, put
from art.brush.palette import BONE, CLAY, DARKWOOD, GOLD, HIDE, WOOD
from art.brush.shapes import box, poly, soft, zigzag
from art.catalog import picture
from art.interface import ornaments
from art.interface.materials import OUTLINE, lashing, plank, plate, stitches
from art.interface.windows import window

DULL_STAR = ('#857880', '#6A5E68', '#4E4452')


@picture('windowPic', 'mainmenus', (414, 262), bleed=20, quality=92)
def message_window():
    """The poles stand outside the box, so that the lacing stays clear of a line as wide as the text may be."""
    outset = 11
    paintings = (put(ornaments.painted_ox(), 58, 178, 1.5, flip=True)
                 + put(ornaments.painted_ox(), 94, 185, .9, flip=True)
                 + put(ornaments.painted_hand(), 362, 178, 1.5, 14) + put(ornaments.painted_hand(), 338, 184, 1.1, -12))
    return put(window(414 + 2 * outset, 262, put(paintings, outset)), -outset)


@picture('LoadingBar', 'mainmenus', (333, 110), bleed=14)
def loading_window():
    """The game fills the lower groove, from (22, 65) to (311, 88)."""
    return (put(ornaments.plumes(), 166, 3) + plank(0, 4, 333, 102, WOOD, 9) + plank(12, 58, 309, 38, DARKWOOD, 4)
            + plate(28, 17, 277, 34) + plate(19, 62, 295, 30) + line(zigzag(26, 99, 282, 2.4), HIDE[0], .9, .8)
            + lashing(5, 3, 104, 2) + lashing(322, 3, 104, 2) + put(ornaments.sun(), 166, 3, .72))


def hint_bubble(tail_x, points_up, width=108):
    top, bottom = (13, 53) if points_up else (-2, 38)
    if points_up:
        outline = [(0, top), (tail_x - 9, top), (tail_x, -3), (tail_x + 9, top), (width, top), (width, bottom),
                   (width / 2, bottom - .6), (0, bottom)]
    else:
        outline = [(0, top), (width / 2, top + .6), (width, top), (width, bottom), (tail_x + 9, bottom), (tail_x, 54),
                   (tail_x - 9, bottom), (0, bottom)]
    bubble = soft(outline, 5)
    seam = stitches(box(2.8, top + 2.8, width - 6, bottom - top - 6, 2.5, .2), CLAY[0])
    return drop(bubble) + cel(bubble, BONE, 1.6, 1.3, OUTLINE, seam)


# The first and the last are also used at the screen's right edge, and end there.
for kind, shape in enumerate(((66, True, 104), (18, True), (66, False), (18, False, 101)), 1):
    picture(f'hint{kind}', 'mainmenus', (108, 50), bleed=12)(partial(hint_bubble, *shape))


def star(material):
    points = [(reach * sin(index * pi / 5), -reach * cos(index * pi / 5)) for index, reach in enumerate((21, 10.5) * 5)]
    facets = ''.join(fill(poly([(0, 0), *points[tip:tip + 2]]), material[2 if tip < 7 else 0], .75)
                     for tip in range(0, 10, 2))
    return put(cel(soft(points, 2.6), material, 1, 1.3, 1.3, facets), 21, 22)


@picture('starOn', 'village', (42, 42), bleed=12)
def lit_star():
    sparkle = 'M35,1l1.4,4.6l4.6,1.4l-4.6,1.4l-1.4,4.6l-1.4,-4.6l-4.6,-1.4l4.6,-1.4Z'
    return glow(21, 22, 32, opacity=.6) + star(GOLD) + fill(sparkle, '#FFF')


@picture('starOff', 'village', (42, 42), bleed=2)
def unlit_star():
    return star(DULL_STAR)
