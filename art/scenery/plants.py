"""Foliage and small plants."""
from art.brush.chance import rnd, uniform
from art.brush.paint import cel, cord, fill, ground_shadow, inked, line, put
from art.brush.palette import BONE, GOLD, JUNGLE, LEAF, RED, STRAW, WOOD
from art.brush.shapes import oval, pts, puff
from art.scenery import PROP_INK

SAGE = ('#B5CDA0', '#86AC88', '#5C8470')
FOAM = '#EAFBF2'


def clump(x, y, rx, ry, leaves, lobes=9):
    """One scalloped mass of leaves with a sunlit cap."""
    marks = ''.join(line(f'M{x + uniform(-.7, .4) * rx:.1f},{y + uniform(-.3, .45) * ry:.1f}q1.6,2.2 3.6,.2',
                         leaves[2], .8) for _ in range(3))
    cap = fill(puff(x - rx * .25, y - ry * .42, rx * .55, ry * .4, 7), leaves[0])
    return cel(puff(x, y, rx, ry, lobes, .07), leaves, ry * .42, 0, PROP_INK, cap + marks)


def berries(spots, colour, radius=1.3):
    drawing = ''
    for x, y in pts(spots):
        x, y = x + uniform(-1, 1), y + uniform(-1, 1)
        drawing += inked(oval(x, y, radius), colour, .4) + fill(oval(x - .4, y - .4, radius * .3), BONE[0], .8)
    return drawing


def bush(leaves=LEAF, fruit=None):
    side = rnd.choice((-1, 1))
    drawing = ground_shadow(1, 0, 11) + clump(5 * side, -4, 6, 4.5, leaves, 7) + clump(-2 * side, -6, 8, 6, leaves, 8)
    return drawing + (berries('-6,-5 -1,-9 1,-4 6,-6', fruit) if fruit else '')


def agave(leaves=SAGE):
    leaf = cel('M0,0C-3,-4-2.5,-9 0,-13C2.5,-9 3,-4 0,0Z', leaves, 1.3, .5, .6)
    fan = ((-66, .75), (66, .75), (-33, .9), (33, .9), (0, 1))
    return ground_shadow(0, 0, 7) + ''.join(put(leaf, 0, 0, size, turn + uniform(-6, 6)) for turn, size in fan)


def frond(leaves):
    return cel('M0,0C6,-9 17,-8 23,3L18,0L17,3L13,-1L11,2L8,-1L6,1.5Z', leaves, 1.5, .9, .68,
               line('M1,-1Q11,-8 21,1', leaves[2], .5))


def fronds(table):
    """A crown of fronds; each row is (leaves, scale, lift in degrees) and grows to both sides."""
    return ''.join(put(frond(leaves), 0, 0, size * uniform(.92, 1.08), side * -lift + uniform(-7, 7), side < 0)
                   for leaves, size, lift in table for side in (1, -1))


def fern(leaves=LEAF):
    return ground_shadow(0, 0, 10) + fronds(((JUNGLE, .55, 58), (leaves, .6, 20)))


def ripple(width):
    return line(f'M{-width},0q{width},{width * .4:.1f} {2 * width},0', FOAM, .8, .85)


def reeds():
    stems = ((-3, 10), (3, 11), (-1, 15), (1.4, 13))
    blades = ''.join(cord(f'M{x},0q0,-6 {x * .7:.1f},{-height}', LEAF[1], .9, .45) for x, height in stems)
    return ripple(6) + blades + cord('M-1.6,-13v-3.5M2.3,-11v-3.5', WOOD[2], 1.7, .45)


def papyrus():
    umbel = cel('M0,0L-5,-3.5Q-3,-7.5 0,-7Q3,-7.5 5,-3.5Z', LEAF, .8, .9, .5,
                line('M0,0L-2.5,-6M0,0V-7M0,0L2.5,-6', LEAF[2], .45))
    stems = ((-8, 19), (10, 17), (-30, 11), (32, 10), (0, 9))
    return ripple(7) + ''.join(put(cord(f'M0,0V{-height}', LEAF[1], .8, .4) + put(umbel, 0, -height), turn / 12, 0,
                                   uniform(.85, 1.05), turn + uniform(-5, 5)) for turn, height in stems)


def lily_pad(blossom=False):
    pad = inked('M0,0L5,-1.4A5.4,3 0 1 0 5,1.4Z', LEAF[1], .4) + line('M-4,-.6q1,-1.6 4,-1.6', LEAF[0], .7)
    flower = inked('M-1,0L-4.4,-3L-2.2,-2.6L-1,-5.4L.2,-2.6L2.4,-3Z', '#FFC4D4', .35) + fill(oval(-1, -1, .7), GOLD[1])
    return pad + (flower if blossom else '')


def tuft(colour):
    return fill('M-3,0Q-3,-2-5,-4Q-2,-3.5-1.2,-1.5Q-1.5,-4.5 0,-6.5Q1,-4 1,-1.5Q2,-4 4.6,-4.6Q3,-2 3,0Z', colour)


def dry_grass():
    return put(tuft('#B08A38'), 3, 0, 1.2) + put(tuft(STRAW[0]), -2, 1, 1.15)


def flower():
    petals = rnd.choice((BONE[0], BONE[0], '#FFE066', '#FFB0A0', RED[0]))
    return line('M0,0v-2.5', LEAF[2], .6) + fill(puff(0, -3, 1.4, 1.2, 5), petals) + fill(oval(0, -3, .55), GOLD[2])


def mushrooms():
    cap = cord('M0,0v-3', BONE[1], 1.4, .45) + cel('M-3.5,-3Q0,-9 3.5,-3Z', RED, .7, .5, .5,
                                                   fill(oval(-1, -4.6, .6) + oval(1.3, -4, .5), BONE[0]))
    return cap + put(cap, 5, 1.5, .7, 12)


def sprout(leaves=LEAF):
    outline = 'M0,0Q-5,-1-4.5,-5Q-1,-5 0,-1Q0,-6 4.5,-6Q5,-1 0,0Z'
    return line(outline, leaves[2], 1.1) + fill(outline, leaves[1]) + fill('M1,-2Q1.5,-5 4,-5.4Z', leaves[0])


def wheat_ear():
    ear = 'M0,-6C-2.4,-8-1.8,-12 0,-14.5C1.8,-12 2.4,-8 0,-6Z'
    return (line('M0,0V-6' + ear, '#A87028', .8) + fill(ear, rnd.choice((STRAW[0], '#FFDA5C', '#FFE99A')))
            + line('M0,-14v-3M-1,-9l1,1l1,-1', '#C98F32', .4))


def flax():
    return (line('M0,0L-2.5,-8M0,0V-11M0,0L2.5,-8', JUNGLE[1], 1.1)
            + ''.join(fill(oval(x, y, 1.4), rnd.choice(('#8FB4F0', '#B9D0FA', '#7C96E0')))
                      for x, y in pts('-2.5,-8 0,-11 2.5,-8')))


def cabbage():
    heart = fill(puff(-.4, -3, 1.9, 1.5, 5), LEAF[0])
    outline = puff(0, -2.4, 3.6, 2.7, 6)
    return line(outline, JUNGLE[2], 1.1) + fill(outline, JUNGLE[0]) + heart


def gourd():
    return put(sprout(JUNGLE), -2, 0, .8) + inked(oval(2, -1.4, 2.8, 2.2), '#F2992E', .4) + line(
        'M1.2,-3.4q-.9,2 0,4M3,-3.4q.9,2 0,4', '#C4661E', .5)
