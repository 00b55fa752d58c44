"""The picture that asks a player holding the phone upright to turn it: an upright slab, an arrow, a wide slab."""
from math import cos, radians, sin

from art.brush.chance import restart
from art.brush.paint import cel, clip, drop, fade, fill, glow, line, put
from art.brush.palette import GOLD, GRASS, INK, PLATE, SLAB
from art.brush.shapes import box, poly
from art.scenery.huts import hut
from art.scenery.sky import SUNSET, sky, sun

WIDTH, HEIGHT = 300, 236
CENTRE = (150, 122)
# The slab's sides, held wide; upright they swap.
LONG, SHORT = 172, 100
BEZEL = 9


def _scene(width, height):
    """A village at sundown: what the game shows once the slab is wide."""
    horizon = height * .68
    ground = f'M-2,{horizon}Q{width * .45},{horizon - 9} {width + 2},{horizon - 2}V{height + 2}H-2Z'
    return (sky(SUNSET, width, horizon) + sun(width * .7, horizon - 12, 8) + fill(ground, GRASS)
            + put(hut(14), width * .34, horizon + 10, .9))


def _slab(width, height, lit):
    """A stone tablet with a dark window; the lit one shows the village."""
    outline = box(-width / 2, -height / 2, width, height, 14, .6, 9)
    window = box(-width / 2 + BEZEL, -height / 2 + BEZEL, width - 2 * BEZEL, height - 2 * BEZEL, 5, .3, 4)
    inside = put(_scene(width - 2 * BEZEL, height - 2 * BEZEL), -width / 2 + BEZEL, -height / 2 + BEZEL)
    face = fill(window, PLATE) + (clip(window, inside) if lit else '') + line(window, INK, 1.6)
    return drop(outline, 4) + cel(outline, SLAB, 3, 1.5, 1.25) + face


def _arrow(radius, start, end):
    """A thick golden arrow turning the way of the clock, from angle `start` to `end` (degrees, y down)."""
    def at(angle, reach=radius):
        return CENTRE[0] + reach * cos(radians(angle)), CENTRE[1] + reach * sin(radians(angle))

    arc = f'M{at(start)[0]:.1f},{at(start)[1]:.1f}A{radius},{radius} 0 0 1 {at(end)[0]:.1f},{at(end)[1]:.1f}'
    tip, wide_in, wide_out = at(end + 13), at(end, radius - 12), at(end, radius + 12)
    head = poly([tip, wide_out, wide_in])
    shaft = line(arc, INK, 11.5) + line(arc, GOLD[2], 9) + line(arc, GOLD[1], 6) + line(arc, GOLD[0], 2, .9)
    return drop(head, 3) + shaft + cel(head, GOLD, 2, 1, 1.25)


def turn_device():
    """WIDTH by HEIGHT points; it holds no words, so that it needs no language."""
    restart('turnDevice')
    upright = put(fade(_slab(SHORT, LONG, False), .55), *CENTRE, rot=-8)
    wide = put(_slab(LONG, SHORT, True), CENTRE[0] + 4, CENTRE[1] + 6)
    return glow(*CENTRE, 140, 110, .25) + upright + wide + _arrow(104, -96, -22)
