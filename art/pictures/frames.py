"""Frames around technologies, buildings and evolution stages: yellow is owned, red available, green selected."""
from functools import partial

from art.brush.paint import cel, cord, fx, line, put
from art.brush.palette import INK
from art.brush.shapes import oval, soft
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


def owned(width, height):
    tick = cel(oval(0, 0, 5.2), YELLOW, 1, .8, .9) + line('M-2.6,0l2,2l3.4,-4', INK, 1.4)
    return border(width, height, YELLOW) + put(tick, width - 2, height - 2, 1 if width < 100 else 1.4)


def available(width, height):
    return border(width, height, RED, lit=True)


def selected(width, height):
    """The corner pieces tell it from the red frame without the help of colour."""
    piece = cel('M-4,-4H7L-4,7Z', GREEN, 1, .8, .9)
    corners = (0, 0), (width, 0), (width, height), (0, height)
    return border(width, height, GREEN, lit=True) + ''.join(
        put(piece, x, y, 1 if width < 100 else 1.4, 90 * index) for index, (x, y) in enumerate(corners))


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
