"""What the interface is built of: planks, dark plates, pelts, straps, bones and lashings."""
from math import dist

from art.brush.chance import uniform
from art.brush.paint import cel, clip, cord, drop, fill, inked, line, put
from art.brush.palette import BONE, HIDE, INK, LEATHER, PAPER, PLATE, STRAW, WOOD
from art.brush.shapes import blob, box, capsule, oval, smooth, wobble
from art.brush.textures import grain, speckle

OUTLINE = 1.25


def plank(x, y, width, height, material=WOOD, corner=4):
    outline = box(x, y, width, height, corner, .7)
    texture = grain(x, y + 2, width, height - 4, material, int(width * height / 260))
    return drop(outline, 3) + cel(outline, material, min(3, height / 4), 1.5, OUTLINE, texture, .3)


def post(x, y, width, height, material=WOOD):
    """An upright plank."""
    return put(plank(0, 0, height, width, material, min(4, width / 3)), x, y, rot=-90, flip=True)


def plate(x, y, width, height):
    """The dark inlay on which pale and coloured texts stand."""
    outline = box(x, y, width, height, 3.5, .3)
    return (put(line(outline, WOOD[0], 2.2, .7), .3, .7) + inked(outline, '#1E100C')
            + clip(outline, put(fill(outline, PLATE), 1, 2.4)))


def lashing(x, y, height, turns=3):
    """Turns of rope around a beam."""
    return ''.join(cord(f'M{x + turn * 3.1},{y}q2.4,{height / 2} .6,{height}', STRAW[1], 2.1, .7)
                   + line(f'M{x + turn * 3.1 + .2},{y + 1}q1.2,{height * .2} 1,{height * .4}', STRAW[0], .8)
                   for turn in range(turns))


def cross_lashing(x, y, reach=6):
    """The rope that ties two poles together where they cross."""
    return ''.join(cord(f'M{x - side * reach},{y - reach}l{side * 2 * reach},{2 * reach}', STRAW[1], 2.4, .8)
                   for side in (1, -1))


def peg(x, y):
    return cel(blob(x, y, 2.6, 2.6, 6, .06), BONE, 1, .6, .8)


def bone(start, end, radius=3):
    spread = radius * .9 / dist(start, end)
    across = (start[1] - end[1]) * spread, (end[0] - start[0]) * spread
    knobs = ''.join(oval(x + side * across[0], y + side * across[1], radius * 1.2)
                    for x, y in (start, end) for side in (-1, 1))
    return cel(capsule(start, end, radius) + knobs, BONE, radius * .6, .8, 1.1)


def stitches(path, colour):
    return line(path, colour, .8, 1, '2.5 2.5')


def hide_outline(x, y, width, height, jitter=1.0):
    """A rectangle whose sides sag inwards, as a stretched skin's do."""
    right, bottom, centre, middle = x + width, y + height, x + width / 2, y + height / 2
    return smooth(wobble([(x, y), (centre, y + 1.5), (right, y), (right - 2, middle), (right, bottom),
                          (centre, bottom - 1.5), (x, bottom), (x + 2, middle)], 11, jitter))


def pelt(x, y, width, height, material=PAPER, jitter=.8, inner=''):
    """The stitched skin on which dark texts stand."""
    outline = hide_outline(x, y, width, height, jitter)
    seam = stitches(box(x + 5, y + 4.5, width - 10, height - 9, 3, .3), material[2])
    browned_edge = ''.join(line(outline, material[2], min(width, height, 110) * share, .09) for share in (.1, .2, .32))
    pores = speckle(x, y, width, height, material[2], int(width * height / 700), .35)
    return drop(outline, 2) + cel(outline, material, 2, 1.4, 1.1, browned_edge + pores + inner + seam)


def strap(x, y, width, height):
    """Dark stitched leather: the maps never use it, so panels stand off every ground."""
    outline = box(x, y, width, height, 3, .7, 2.5, 16)
    seams = line(f'M{x},{y + 2.8}h{width}M{x},{y + height - 3}h{width}', HIDE[0], .7, .85, '2.2 2.6')
    return drop(outline, 3.5, .6) + cel(outline, LEATHER, 2, 1.2, OUTLINE, seams, .3)


def medallion(emblem, x, y, radius=18.5):
    """A bone disc that carries a 36-point emblem."""
    disc = blob(x, y, radius, radius, 10, .025)
    return (drop(disc, 2) + cel(disc, BONE, 2.2, 1.2, 1.2, line(oval(x, y, radius * .81), BONE[2], .8))
            + put(emblem, x, y, radius / 19.5))


def signboard(x, y, width, height, margin=18):
    """A plank around a title plate; `margin` is the wood left at both ends, lashed if there is room."""
    inset = height / 7
    ropes = lashing(x + 5, y - 1, height + 2) + lashing(x + width - 13, y - 1, height + 2) if margin >= 16 else ''
    return (plank(x, y, width, height, WOOD, inset)
            + plate(x + margin, y + inset, width - 2 * margin, height - 2.2 * inset) + ropes)


def plank_wall(x, y, width, height, material, board=44):
    """Level boards, butted together at uneven places."""
    wall = fill(box(x - 9, y - 9, width + 18, height + 18), INK)
    for top in range(y, y + height, board):
        left = x - uniform(20, 200)
        while left < x + width:
            length = uniform(240, 380)
            texture = grain(left, top, length, board, material, int(length * board / 300))
            wall += cel(box(left, top + .6, length - 1.5, board - 1.2, 2, .5), material, 2.5, 1.2, 0, texture, .3)
            wall += ''.join(fill(oval(left + 9, top + board * share, 1.5), INK, .55) for share in (.3, .7))
            left += length
    return wall
