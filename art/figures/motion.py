"""Looping movement: poses blended between key frames, and the small things that fly off at a blow."""
from math import pi, sin

from art.brush.paint import fade, fill, line, put
from art.brush.palette import GOLD
from art.brush.shapes import poly, pts
from art.catalog import animation
from art.figures.rig import Pose, body, foot_shadow
from art.figures.scale import in_points, ink_at

FRAMES = 24
MAP_INK = ink_at(1)
_TWINKLE = poly('0,-4.4 1.3,-1.3 4.4,0 1.3,1.3 0,4.4 -1.3,1.3 -4.4,0 -1.3,-1.3')
SPARK = line(_TWINKLE, GOLD[2], 1.6) + fill(_TWINKLE, GOLD[0])


def sway(frame, beats=1, delay=0):
    """Swings between -1 and 1, `beats` times in a loop."""
    return sin(2 * pi * beats * (frame - delay) / FRAMES)


def _blend(start, end, share):
    if isinstance(start, tuple):
        return tuple(_blend(*pair, share) for pair in zip(start, end))
    if isinstance(start, (int, float)):
        return start + (end - start) * share
    return start


def keyed(keys, frame, blow=None):
    """The pose at a frame, from {frame: pose} with a key at 0. Moves ease in and out, but land hard on `blow`.

    A mood or a tool lasts from its key until the next.
    """
    before = max(key for key in keys if key <= frame)
    after = min((key for key in keys if key > frame), default=FRAMES)
    share = (frame - before) / (after - before)
    eased = share ** 1.7 if after == blow else share * share * (3 - 2 * share)
    return Pose(*_blend(keys[before], keys[after % FRAMES], eased))


def age(frame, born, life):
    """How far a passing effect has come, from above 0 to below 1; None while there is none."""
    share = ((frame - born) % FRAMES + 1) / (life + 1)
    return share if share < 1 else None


def spray(bit, origin, reaches, share, fall=14):
    """Copies of `bit` thrown from `origin` by each of the `reaches`, sinking and fading as `share` runs to 1."""
    if share is None:
        return ''
    flown = share ** .6
    bits = ''.join(put(bit, origin[0] + x * flown, origin[1] + y * flown + fall * share ** 2, 1.15 - share * .5, x * 9)
                   for x, y in pts(reaches))
    return fade(bits, round(min(1, 3 * (1 - share)), 2))


def standing(look, pose):
    return foot_shadow() + body(look, pose, MAP_INK)


def worker(name, feet=(19, 44)):
    """Registers a figure of the map; `paint(frame)` draws in rig units, and its origin comes to stand at `feet`."""
    def register(paint):
        animation(name, 'village', (44, 46), FRAMES, bleed=18)(lambda frame: put(in_points(paint(frame)), *feet))
        return paint
    return register
