"""What else moves on the map: waves, sheep and the dust of a building site."""
from math import cos, pi, sin

from art.brush.paint import cel, fade, ground_shadow, line, put
from art.brush.palette import CLAY, WOOD
from art.brush.shapes import puff, soft
from art.catalog import animation
from art.figures import animals, tools
from art.figures.motion import FRAMES, SPARK, age, spray, sway
from art.figures.water import DEEP_WATER, FOAM

DUST = ('#FFFDF2', '#F6E8CC', '#D4B9A0')


@animation('wave', 'village', (24, 9), FRAMES, bleed=4)
def wave(frame):
    swell = (1 + sway(frame)) / 2
    rise = 1.6 + 1.8 * swell
    crests = f'M1,5q3.4,.6 6,{-rise:.2f}q4.6,{rise * 1.7:.2f} 9.6,0q2.6,{rise + .6:.2f} 6.4,{rise:.2f}'
    foam = put(line(crests, DEEP_WATER, 1.6, .35), .4, 1.3) + line(crests, FOAM, 1.3)
    trail = line(f'M{8 - 2 * sway(frame, 1, 3):.2f},8.4h7', FOAM, .9, .55)
    return fade(put(foam, 1.6 * sway(frame, 1, 6), .4 - .8 * swell) + trail, round(.55 + .4 * swell, 2))


@animation('sheep1', 'village', (26, 20), FRAMES, bleed=4)
def grazing_sheep(frame):
    return put(animals.sheep(graze=.72 + .26 * sway(frame), chew=.8 * sway(frame, 4), wag=1.6 * sway(frame, 3)), 11, 18)


@animation('sheep2', 'village', (18, 15), FRAMES, bleed=6)
def skipping_lamb(frame):
    leap = age(frame, 0, 11) or 0
    lamb = animals.lamb(hop=8 * sin(pi * leap), pitch=-13 * sin(2 * pi * leap), wag=1.6 * sway(frame, 4))
    return put(lamb, 9, 14, flip=True)


def _billow(x, y, radius, turn):
    curl = line(f'M{-radius * .4},{radius * .2}a{radius * .4},{radius * .4} 0 0 0 {radius * .7},{radius * .1}',
                DUST[2], 1.1)
    return put(cel(puff(0, 0, radius, radius * .86, 8, 0), DUST, radius * .22, 1.6, .8) + put(curl, rot=turn), x, y)


def _busy_tools(frame):
    """They pop out from behind the dust, each in its own time."""
    plank = cel(soft('-5,4 -5,-34 5,-33 5,4'), WOOD, 2, 1, 1.2, line('M-1,-28V-8', WOOD[2], .9))
    brick = cel(soft('-9,-30 9,-30 9,-19 -9,-19'), CLAY, 2, 1.4, 1.2)
    return (put(tools.hammer(1.2), 88, 29, .85, 32 + 34 * sway(frame, 3))
            + put(tools.axe(1.2), 38, 32, .8, -34 + 28 * sway(frame, 2, 3), flip=True)
            + put(plank, 96 + 6 * sway(frame, 2), 58, .85, 76 + 8 * sway(frame))
            + put(brick, 33 - 6 * sway(frame, 2, 4), 62, .85, -84 + 14 * sway(frame, 1, 5)))


@animation('constractCloud', 'village', (130, 106), FRAMES, bleed=10)
def building_dust(frame):
    billows = ''
    for index in sorted(range(9), key=lambda index: sin(2 * pi * index / 9)):
        angle, pulse = 2 * pi * index / 9, sway(frame, 2, index * 5)
        billows += _billow(65 + (35 + 2.5 * pulse) * cos(angle), 57 + (23 + 2 * pulse) * sin(angle), 17 + 2.4 * pulse,
                           index * 70 + frame * 360 / FRAMES)
    wisp = cel(puff(0, 0, 5, 4.2, 6, 0), DUST, 1.4, 0, .7)
    wisps = (spray(wisp, (65, 60), '-62,22 60,-30 8,-56', age(frame, 0, 15), 0)
             + spray(wisp, (65, 60), '62,26 -60,-24 -16,-54', age(frame, 12, 15), 0))
    sparks = ''.join(spray(SPARK, (104, 24), '14,-8 4,-16 16,6', age(frame, blow, 5), 2) for blow in (2, 10, 18))
    return (ground_shadow(62, 90, 46, 11) + wisps + _busy_tools(frame) + billows
            + _billow(65, 55, 25 + 2 * sway(frame, 2), -frame * 360 / FRAMES) + sparks)
