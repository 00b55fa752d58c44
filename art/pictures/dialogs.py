"""The windows that open over a screen, the notice board, the hint bubbles and the victory stars."""
from functools import partial
from math import cos, pi, sin

from art.brush.paint import cel, drop, fill, glow, line, put
from art.brush.palette import BONE, CLAY, DARKWOOD, GOLD, HIDE, INK, RED, WOOD
from art.brush.shapes import box, poly, soft, zigzag
from art.catalog import picture
from art.interface import ornaments
from art.interface.materials import OUTLINE, lashing, plank, plate, stitches
from art.interface.windows import window

DULL_STAR = ('#857880', '#6A5E68', '#4E4452')


@picture('windowPic', 'mainmenus', (414, 262), bleed=20, quality=92)
def message_window():
    """The poles and the lower rail stand outside the box, clear of the widest line and of the buttons."""
    outset = 11
    paintings = (put(ornaments.painted_ox(), 40, 228, 1.25, flip=True)
                 + line(zigzag(27, 191, 360), ornaments.OCHRE, 1.4)
                 + put(ornaments.painted_hand(), 386, 222, 1.4, 14) + put(ornaments.painted_hand(), 366, 234, 1, -12))
    return put(window(414 + 2 * outset, 262 + outset, put(paintings, outset)), -outset)


@picture('LoadingBar', 'mainmenus', (333, 110), bleed=14)
def loading_window():
    """The game fills the lower groove, from (22, 65) to (311, 88)."""
    return (put(ornaments.plumes(), 166, 3) + plank(0, 4, 333, 102, WOOD, 9) + plank(12, 58, 309, 38, DARKWOOD, 4)
            + plate(28, 17, 277, 34) + plate(19, 62, 295, 30) + line(zigzag(26, 99, 282, 2.4), HIDE[0], .9, .8)
            + lashing(5, 3, 104, 2) + lashing(322, 3, 104, 2) + put(ornaments.sun(), 166, 3, .72))


@picture('noticeBoard', 'mainmenus', (520, 60), bleed=10)
def notice_board():
    warning = (cel(soft('0,-16 17,13 -17,13', 4), GOLD, 2, 1, OUTLINE) + line('M0,-6V3', INK, 3.6)
               + line('M0,8.4v.1', INK, 3.8))
    return (plank(0, 0, 520, 60, RED, 8) + plate(54, 7, 446, 45) + put(warning, 32, 30)
            + lashing(4, -1, 62, 2) + lashing(507, -1, 62, 2))


def hint_bubble(tail_x, points_up, width):
    """Centred on the text, whatever its width."""
    left, right = 54 - width / 2, 54 + width / 2
    if points_up:
        top, bottom = 13, 53
        outline = [(left, top), (tail_x - 9, top), (tail_x, -3), (tail_x + 9, top), (right, top), (right, bottom),
                   (54, bottom - .6), (left, bottom)]
    else:
        top, bottom = -2, 38
        outline = [(left, top), (54, top + .6), (right, top), (right, bottom), (tail_x + 9, bottom), (tail_x, 54),
                   (tail_x - 9, bottom), (left, bottom)]
    bubble = soft(outline, 5)
    seam = stitches(box(left + 2.8, top + 2.8, width - 6, bottom - top - 6, 2.5, .2), CLAY[0])
    return drop(bubble) + cel(bubble, BONE, 1.6, 1.3, OUTLINE, seam)


# The first and the last are also used at the screen's right edge, and end there. Neighbours do not touch.
for kind, shape in enumerate(((70, True, 100), (18, True, 102), (73, False, 102), (24, False, 90)), 1):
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
