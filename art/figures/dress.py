"""Clothes. A top is drawn on the upright trunk (hip at the origin); a skirt hangs from the hip and follows the legs."""
from typing import Callable, NamedTuple

from art.brush.paint import cel, cord, fill, inked, line
from art.brush.palette import BONE, DARKWOOD, GOLD, INK
from art.brush.shapes import lerp, oval, polyline, soft

TRUNK = 'M-10,-24Q-6,-29 0,-29Q9,-29 11,-22Q12,-12 9.5,0H-9.5Q-12,-14-10,-24Z'
_ONE_SHOULDER = soft('-12,-25 -4,-29.5 3,-20 12,-15 10.5,1 -10.5,1', 1.2)


def _chest(look, ink):
    return line('M-3,-16q3,2 6,0M6,-16q2,1.6 4,-.4M3,-6v1', look.skin[2], 1.1)


def _teeth(ink):
    teeth = ''.join(inked(f'M{x - 1.2},{y}h2.4l-1,4Z', BONE[0], ink * .3) for x, y in ((0, -24), (3.5, -23), (7, -24)))
    return line('M-3,-27Q3,-19 9,-26', INK, ink * .4) + teeth


def _pelt_top(look, ink):
    spots = fill(oval(-6, -14, 2, 1.5) + oval(2, -9, 2.2, 1.6) + oval(-7, -7, 1.7, 1.4), look.cloth[2])
    fur = line('M-4,-29L3,-20L13,-14.5', BONE[1], 4.5)
    return cel(_ONE_SHOULDER, look.cloth, 2.6, 1.5, ink, spots + fur) + _teeth(ink)


def _bare_top(look, ink):
    return _chest(look, ink) + _teeth(ink)


def _collar(look, ink):
    rows = line('M-9,-28Q2,-16 12,-27', look.trim[1], 2.6) + line('M-9,-24Q2,-12 13,-24', BONE[0], 1.5, 1, '.1 3')
    return cel('M-9,-27Q1,-31 10,-27Q13,-17 2,-16Q-9,-17-9,-27Z', GOLD, 1, 0, ink * .6, rows)


def _wrap_top(look, ink):
    zigzag = line('M-12,-10' + 'l3,-3l3,3' * 4, look.trim[1], 1.6)
    beads = line('M-3,-27Q3,-20 9,-26', look.trim[1], 2.4, 1, '.1 2.6')
    return cel(soft('-11.5,-19 12,-20 10.5,1 -10.5,1', 2), look.cloth, 2.4, 1.2, ink * .8, zigzag) + beads


def _sash_top(look, ink):
    return _chest(look, ink) + cord('M8,-26L-9,-4', look.trim[1], 3.4, ink * .5)


def _tunic_top(look, ink):
    neck = fill('M-4,-31L3,-19L9,-31Z', look.skin[2]) + line('M-4,-29L3,-19L9,-29M3,-19V0', look.trim[1], 2.4)
    return cel(TRUNK, look.cloth, 2.6, 1.4, ink, neck)


def _robe_top(look, ink):
    shawl = line('M-9,-28L12,-6', look.trim[1], 6) + line('M-9,-28L12,-6', GOLD[0], 1.8, 1, '.1 4')
    return cel(TRUNK, look.cloth, 2.6, 1.4, ink, shawl) + _collar(look, ink)


def _apron_top(look, ink):
    return (line('M-2,-20L-3,-28M8,-20L8,-27', DARKWOOD[2], 1.6)
            + cel(soft('-4,-21 10,-21 11,1 -9,1'), look.cloth, 2, 1.2, ink * .7))


def _across(hem, lift, steps, dip=0):
    """Points along the hem, `lift` higher up, every other one `dip` lower."""
    (left, left_y), (right, right_y) = hem
    return [(left + (right - left) * step / steps, left_y + (right_y - left_y) * step / steps - lift + dip * (step % 2))
            for step in range(steps + 1)]


def _spots(look, hem):
    return fill(''.join(oval(x, y, 2, 1.5) for x, y in _across(hem, 4, 5, -2.5)[1:-1]), look.cloth[2])


def _zigzag(look, hem):
    return line(polyline(_across(hem, 6, 10, 3)), look.trim[1], 1.6)


def _stalks(look, hem):
    return line(''.join(f'M{x:.1f},{y + 4:.1f}v-13' for x, y in _across(hem, 0, 8)), look.cloth[2], 1)


def _border(look, hem):
    pleats = ''.join(f'M{x:.1f},{y:.1f}v-7' for x, y in _across(hem, 3, 4)[1:-1])
    return line(pleats, look.cloth[2], 1) + line(polyline(_across(hem, 2, 1)), look.trim[1], 3)


def _tiers(look, hem):
    return ''.join(line(polyline(_across(hem, lift, 1)), look.trim[1], 3)
                   + line(polyline(_across(hem, lift, 1)), GOLD[0], 1.4, 1, '.1 3.4') for lift in (2.5, 11))


def _tufts(look, hem):
    return line(''.join(polyline(_across(hem, lift, 10, 3.4)) for lift in (6, 12)), look.cloth[2], 1.2)


class Garment(NamedTuple):
    top: Callable
    pattern: Callable
    length: float  # 1 ends at the knee, 2 at the ankle
    ragged: bool = False
    sleeves: bool = False


GARMENTS = {
    'pelt': Garment(_pelt_top, _spots, .66, ragged=True),
    'loincloth': Garment(_bare_top, _spots, .55, ragged=True),
    'wrap': Garment(_wrap_top, _zigzag, 1.05),
    'grass': Garment(_collar, _stalks, .85, ragged=True),
    'kilt': Garment(_sash_top, _border, .8),
    'tunic': Garment(_tunic_top, _border, .9, sleeves=True),
    'gown': Garment(_tunic_top, _zigzag, 1.55, sleeves=True),
    'robe': Garment(_robe_top, _tiers, 1.7, sleeves=True),
    'fleece': Garment(_pelt_top, _tufts, 1.15, ragged=True),
    'apron': Garment(_apron_top, _border, .85),
}


def top(look, ink):
    return GARMENTS[look.garment].top(look, ink)


def _down_the_leg(leg, length):
    return lerp(*leg[:2], length) if length <= 1 else lerp(*leg[1:], length - 1)


def skirt(look, waist, legs, ink):
    """`waist` is its back and front point; each of the legs is hip, knee and ankle."""
    garment = GARMENTS[look.garment]
    flare = 8 * look.build.limbs
    back, front = sorted(_down_the_leg(leg, garment.length) for leg in legs)
    hem = ((min(back[0] - flare, waist[0][0] - 2), back[1] + 1),
           (max(front[0] + flare * .8, waist[1][0] + 2), front[1]))
    edge = _across(hem, 0, 8, 4) if garment.ragged else _across(hem, 0, 2, 2)
    knee = max(leg[1] for leg in legs)
    over_knee = [(max(knee[0] + flare * .8, waist[1][0]), knee[1] - 3)] if garment.length > 1.3 else []
    outline = soft([*waist, *over_knee, *reversed(edge)], 1.2 if garment.ragged else 3)
    return cel(outline, look.cloth, 2.4, 1.2, ink, garment.pattern(look, hem))


def belt(look, ink):
    woven = not GARMENTS[look.garment].ragged
    strap, buckle = (look.trim[1], GOLD[1]) if woven else (DARKWOOD[1], BONE[1])
    return cord('M-10.5,-2Q0,1 10.5,-2', strap, 2.6, ink * .5) + inked(oval(4, -.7, 2), buckle, ink * .4)
