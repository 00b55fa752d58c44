"""Gathering and farming."""
from art.brush.paint import cel, cord, fill, inked, line, put
from art.brush.palette import AMBER, BERRY, BONE, FLINT, GOLD, HIDE, LEAF, PAPER, RED, STRAW, WOOD
from art.brush.shapes import oval, pts, ring, soft
from art.icons.parts import (EARTH, WATER, beads, binding, detail, leaf, soil, solid, stick, wheat_ear)

CRUST = ('#FBD48A', '#E4A04C', '#B46A30')


def _sprout(x, y, size=1):
    stem = cord('M0,0V-7', LEAF[1], 1.4, .7)
    return put(stem + leaf(0, -5, -58, .62) + leaf(0, -6, 48, .72), x, y, size)


def berry_branch():
    return (cord('M-19,-13Q-4,-14 8,-9M-3,-12Q0,-7-2,-2', WOOD[1], 2, .9) + leaf(6, -10, 108, .85)
            + leaf(-8, -12, -148, .95) + leaf(3, -10, 58, .7) + beads('-5,1 4,-1 7,7 -7,9 0,5 1,12', 4.1, RED))


def healing_plant():
    root = solid('M0,4C7,3 6,12 0,17C-6,12-7,3 0,4Z', HIDE, line('M-4,8h4M1,11h3', HIDE[2], .8))
    petals = ''.join(detail(oval(x, y, 3), BONE) for x, y in ring(0, -9.5, 4.2, 4.2, 5))
    return (line('M-3,11l-5,2M3,12l5,3M4,8l5,1', HIDE[0], .9) + cord('M0,5V-8', LEAF[1], 1.6, .8)
            + leaf(0, 4, -66, 1.2) + leaf(0, 3, 64, 1.2) + root + petals + beads('0,-9.5', 2.4, GOLD))


def full_basket():
    weave = line('M-15,5Q0,9 15,5M-15,10Q0,14 15,10M-8,0l2,16M0,0V16M8,0l-2,16', STRAW[2], 1)
    return (cord('M-12,0C-13,-20 13,-20 12,0', STRAW[1], 2, .9) + leaf(6, -3, 52, .85) + beads('-1,-6', 4.4, AMBER)
            + beads('-7.5,-2', 4.2, RED) + beads('6,-5 9,-2 4,-1', 2.6, BERRY) + beads('-1,0', 3.4, LEAF)
            + solid('M-14,1H14Q13,15 6,15H-6Q-13,15-14,1Z', STRAW, weave) + stick((-14, 1.5), (14, 1.5), 1.7, STRAW))


def hoe_and_sprout():
    blade = solid(soft('-4,-15 -9,-13 -16,-3 -15,3 -10,1 -2,-9', 1.2), FLINT, fill('M-18,-2L-10,-2V5H-18Z', FLINT[0]))
    return (stick((-7, -14), (17, 0), 1.7, HIDE) + blade + binding('M-7,-14l4,5M-3,-14l-4,4')
            + soil(11) + _sprout(2, 12, 1.25))


def sowing():
    sack = solid('M-5,-9Q-2,-6-5,-4C-13,3-9,11 0,11C9,11 13,3 5,-4Q2,-6 5,-9Z', PAPER, line('M-6,3l3,3m0,-3l-3,3',
                                                                                            PAPER[2], .9))
    sack += binding('M-4,-4.6h8', RED[1]) + inked(oval(0, -9, 5.6, 2), GOLD[2], .8)
    seeds = ''.join(put(detail(oval(0, 0, 1.3, 2.1), GOLD), x, y, 1, x * 25)
                    for x, y in pts('5,-3 10,-1 6,3 12,5 8,8.5'))
    return soil(11) + put(sack, -5, -7, .92, 104) + seeds + _sprout(-9, 13, .7)


def wheat_sheaf():
    ears = ''.join(put(wheat_ear(), 0, 7, size, angle) for angle, size in ((-36, 1), (36, 1), (0, 1.06)))
    return ears + cord('M-3,6.4h6M-3,8.8h6', RED[1], 1.8, .6)


def canal():
    banks = cel('M-22,-5H22V22H-22Z', EARTH, 0, 1.2, .9, line('M-20,3H20M-20,11H20', EARTH[2], 1))
    stream = cel('M-4,-6H4L10,22H-10Z', WATER, 0, 0, .9, line('M-2,-3v5M2,1v6M-4,8v6M4,12v5', '#FFFFFF', 1))
    gate = (stick((-6, -15), (-6, -3), 1.4) + stick((6, -15), (6, -3), 1.4)
            + detail(soft('-5,-13 5,-13 5,-6.5 -5,-6.5', 1), WOOD) + stick((-8, -14.5), (8, -14.5), 1.3))
    return (banks + stream + gate + ''.join(_sprout(side * x, y, size) for side in (-1, 1)
                                            for x, y, size in ((12, 2, .62), (13.5, 15, .72))))


def bread():
    cuts = ''.join(inked(f'M{x},-7q4,3 3,8q-4,-3-3,-8Z', BONE[1], .4) for x in (-9, -2, 5))
    loaf = solid('M-15,3C-16,-12 16,-12 15,3C15,10-15,10-15,3Z', CRUST, cuts)
    steam = line('M-9,-8q-2,-2 0,-4t0,-4M-3,-9q-2,-2 0,-4t0,-4', BONE[0], 1.2, .9)
    return put(wheat_ear(), 4, 1, .9, 28) + steam + put(loaf, 0, 6, 1, -8)


def plough():
    share = solid(soft('3,5 15,13 1,13', 1), FLINT)
    return (soil(13) + cord('M-7,7C-4,-7 6,-9 15,-7', HIDE[1], 3, 1) + stick((14, -13), (15.5, -1), 1.5, HIDE)
            + cord('M-14,-13Q-11,-1-7,9L5,10', HIDE[0], 3.2, 1) + stick((-16, -12), (-9, -15), 1.5) + share
            + binding('M-10,3l5,1M-9,6l5,0') + beads('13,7 16,10', 1.3, EARTH))
