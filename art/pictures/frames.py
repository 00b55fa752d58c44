"""Frames around technologies, buildings and evolution stages: yellow is owned, red available, green selected."""
from functools import partial

from art.brush.paint import cel, cord, fx, inked, line, put
from art.brush.palette import BONE, INK
from art.brush.shapes import oval, poly, soft
from art.catalog import picture
from art.research.tree import BIG_TILE, FRAME_INSET, SMALL_TILE

YELLOW = ('#FFFBB0', '#FFD91E', '#D89A14')
RED = ('#FF9A80', '#F0301E', '#A81C1C')
GREEN = ('#C8FFA0', '#3FDC34', '#1E962C')


def border(width, height, material, lit=False):
    """Hugs a tile whose corner is the origin. Larger tiles get a stouter border."""
    stoutness = 3.4 if width < 100 else 4.6
    outline = soft([(-1, -1), (width + 1, -1), (width + 1, height + 1), (-1, height + 1)], 6)
    halo = fx('blur', line(outline, material[1], stoutness + 5), .75) if lit else ''
    return (halo + cord(outline, material[2], stoutness, 1) + put(line(outline, material[1], stoutness - 1.2), -.3, -.4)
            + put(line(outline, material[0], .7), -.7, -.9))


def stud(width, x, y, material, mark):
    """Sits on a corner of a tile so wide."""
    return put(cel(oval(0, 0, 5.2), material, 1, .8, .9) + mark, x, y, 1 if width < 100 else 1.4)


def owned(width, height):
    tick = line('M-2.6,0l2,2l3.4,-4', INK, 1.4)
    return border(width, height, YELLOW) + stud(width, width - 1, height - 1, YELLOW, tick)


def available(width, height):
    """Its arrow hides the tick of the yellow frame, over which it blinks when an upgrade is available."""
    arrow = line('M0,2.8V-2.6M-2.4,-.4L0,-2.8L2.4,-.4', BONE[0], 1.4)
    return border(width, height, RED, lit=True) + stud(width, width - 1, height - 1, RED, arrow)


def selected(width, height):
    """The studs tell it from the red frame without the help of colour, and one hides the yellow frame's tick."""
    gem = inked(poly('0,-2.6 2.6,0 0,2.6 -2.6,0'), GREEN[0], .5)
    return border(width, height, GREEN, lit=True) + ''.join(
        stud(width, x, y, GREEN, gem) for x in (1, width - 1) for y in (1, height - 1))


def framed(style, tile, corner):
    return put(style(*tile), *corner)


# The tile's size, and how far inside the frame's box the tile's corner lies.
TILES = (
    ('TechSmall', 'mainmenus', SMALL_TILE, FRAME_INSET),
    ('TechBig', 'mainmenus', BIG_TILE, FRAME_INSET),
    ('BuildBig', 'village', (160, 125), 4),
    ('BuildSmall', 'village', (160, 96), 4),
    ('Evol', 'village', (126, 238), 4),
)
RAISED = {'redBuildSmall': 1}  # The game places this frame higher than its fellows.

for kind, module, tile, inset in TILES:
    for colour, style in (('yellow', owned), ('red', available), ('green', selected)):
        name = colour + kind
        picture(name, module, (tile[0] + 2 * inset, tile[1] + 2 * inset), bleed=10)(
            partial(framed, style, tile, (inset, inset + RAISED.get(name, 0))))
