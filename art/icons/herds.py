"""Hunting and herding."""
from art.brush.paint import cel, cord, fill, inked, line, put
from art.brush.palette import AMBER, BONE, CLAY, GOLD, HAIR, INK, RED, STRAW, TEAL, WOOD
from art.brush.shapes import oval, puff, ring, smooth, soft
from art.figures import animals
from art.figures.animals import CHESTNUT, DUN, FAWN, PINK, SLATE, SOOT, WOOL
from art.icons.parts import beads, binding, detail, eye, leaf, pair, soil, solid, stick
from art.interface import emblems

MUZZLE = ('#FFE0CC', '#F2BCA4', '#D0907C')


def _ears(x, y, angle, coat, size=1):
    ear = detail('M0,0Q-4.4,-5 0,-10Q4.4,-5 0,0Z', coat, fill(oval(0, -4.6, 1, 2.6), PINK[2]))
    return pair(put(ear, x, y, size, angle))


def antelope_and_spear():
    horn = detail('M1.4,-4C1,-10 7,-11 5,-18C11,-11 5,-9 5,-3Z', HAIR)
    blaze = fill('M-2,-6H2L1,10H-1Z', FAWN[2]) + fill(oval(0, 14, 5, 4), BONE[0])
    head = solid('M0,-6C9,-6 8,3 5,7Q4,15 0,15Q-4,15-5,7C-8,3-9,-6 0,-6Z', FAWN, blaze)
    antelope = (pair(horn) + _ears(5, -2, 62, FAWN, .9) + head + eye(-3.8, 1.4) + eye(3.8, 1.4)
                + fill(soft('-2.4,10.6 2.4,10.6 0,13.8', .8), INK))
    return put(emblems.spear(30, 1.2), -12, -3, .76, -3) + put(antelope, 4.5, .5, .92)


def propped_trap():
    slats = line('M6,0V-15M12,0V-15M18,0V-15M0,-6.5H26', STRAW[2], 1.1)
    cage = solid('M0,0C0,-17 25,-17 25,0Z', STRAW, slats) + stick((0, 0), (25, 0), 1.3)
    return (soil(12) + line('M8,8Q14,13 20,9', BONE[0], 1) + stick((9, 12), (6.5, -2), 1.3) + leaf(0, 8, 30, .4)
            + beads('-1,9.5', 3, RED) + put(cage, -13, 11, 1, -35))


def penned_boar():
    head = solid(smooth('0,-11 9,-8 12,2 8,11 0,13 -8,11 -12,2 -9,-8'), SLATE)
    face = (detail('M-4,-9L-3,-15L0,-12L2,-16L4,-9L0,-6Z', SOOT) + eye(-4.6, -2) + eye(4.6, -2)
            + pair(detail('M4,9Q11,8 9,0Q8,5 4,5Z', BONE)) + detail(oval(0, 5.5, 5, 3.8), PINK)
            + fill(oval(-1.8, 5.5, .9, 1.4) + oval(1.8, 5.5, .9, 1.4), INK))
    pen = (pair(detail(soft('12,20 12,-9 14.4,-15 16.8,-9 16.8,20', .6), WOOD)) + stick((-20, 13), (20, 13), 2)
           + pair(binding('M12.4,11l4,4m0,-4l-4,4')))
    return put(_ears(6, -6, 34, SLATE, .9) + head + face, 0, -.5) + pen


def dog():
    ear = solid('M3,-9L11,-17Q14,-9 10,-2Z', FAWN, fill('M7,-8L10.5,-13L10.5,-6Z', HAIR[0]))
    mask = fill('M0,-9Q2,-1 6,2Q10,8 0,12Q-10,8-6,2Q-2,-1 0,-9Z', BONE[0])
    return (solid('M-8,5H8L11,22H-11Z', FAWN) + cord('M-8.6,10Q0,17 8.6,10', RED[1], 2.6, .8) + pair(ear)
            + solid(smooth('0,-11 9,-8 12,1 6,8.6 0,10 -6,8.6 -12,1 -9,-8'), FAWN, mask) + eye(-5, -2.6, 1.7)
            + eye(5, -2.6, 1.7) + inked('M-2,6V9Q0,12.4 2,9V6Z', PINK[2], .6)
            + line('M0,3V5Q-2,7.4-4.4,5M0,5Q2,7.4 4.4,5', INK, .9) + fill(soft('-3,.6 3,.6 0,4.4', 1.2), INK)
            + beads('0,15.5', 1.9, GOLD))


def ox_at_pasture():
    return soil(13) + put(animals.cattle(.92), -2, 14)


def sheep_and_crook():
    return (cord('M-11,15V-9C-11,-18-1,-18-2,-11', WOOD[0], 2, .9) + put(animals.sheep(1.28), -1.5, 15.5))


def cow_head():
    patch = fill(smooth('-1,-12 3,-11 4,-2 0,4 -3,-3'), BONE[0])
    return (pair(solid('M5,-9C11,-9 12,-12 11,-17C18,-12 15,-4 7,-4Z', BONE)) + _ears(7, -2, 98, CHESTNUT)
            + solid('M0,-10C11,-10 10,0 7,8H-7C-10,0-11,-10 0,-10Z', CHESTNUT, patch) + eye(-5, -1) + eye(5.4, -1)
            + solid(oval(0, 9.5, 8.6, 6), MUZZLE) + fill(oval(-3.4, 8.4, 1.2, 1.6) + oval(3.4, 8.4, 1.2, 1.6), INK)
            + line('M-3,12.4Q0,13.8 3,12.4', INK, .8))


def tended_lamb():
    bandage = line('M-10,-1L9,-8', TEAL[2], 5) + line('M-10,-1L9,-8', TEAL[0], 3.6)
    head = (cel(puff(0, 9, 10, 8, 9, 0), WOOL, 1.6, 0, 1) + _ears(6, -3, 112, DUN, .9)
            + cel(puff(0, -8, 7, 4, 7, 0), WOOL, 1.2, 0, .9)
            + solid('M0,-8C10,-8 8,3 4,8Q0,11-4,8C-8,3-10,-8 0,-8Z', DUN, bandage) + eye(-3.4, 1.4, 1.3)
            + eye(3.6, .6, 1.3) + line('M-1.6,5L0,6.4L1.6,5M0,6.4v2', INK, .9))
    bowl = solid('M-7,0H7Q7,7 3,8H-3Q-7,7-7,0Z', CLAY, line('M-7,2.6H7', BONE[1], 1))
    return put(head, -3, -3) + leaf(9, 10, -12, .75) + leaf(10, 10, 34, .68) + put(bowl, 9, 8.5)


def prize_ram():
    horn = solid('M3,-11C10,-19 19,-11 16,-2C14,4 6,3 7,-3C9,-1 12,-2 11.6,-6C11,-10 7,-8 6,-5Z', AMBER,
                 line('M8,-14l1,5M13,-13l-2,5M17,-7l-5,1M15,0l-3,-3', AMBER[2], .8))
    rosette = (detail('M-3,0L-5,8L-2,7L0,3L2,7L5,8L3,0Z', RED)
               + detail(soft([ring(0, 0, reach, reach, 16)[index] for index, reach in enumerate((5.6, 4.2) * 8)], .6),
                        RED) + beads('0,0', 2.4, GOLD))
    return (cel(puff(0, 6, 11, 9, 10, 0), WOOL, 2, 0, 1) + pair(horn)
            + solid('M0,-9C9,-9 7,2 4,8Q0,11-4,8C-7,2-9,-9 0,-9Z', DUN) + cel(puff(0, -9, 5, 3, 6, 0), WOOL, 1, 0, .8)
            + eye(-3.3, -1, 1.3) + eye(3.3, -1, 1.3) + line('M-1.8,4.6L0,6L1.8,4.6M0,6v2', INK, .9)
            + put(rosette, 10, 9.5, .95))
