"""Things to hold, in rig units: the grip is the origin and the working end points up. Each takes the ink width."""
from art.brush.paint import cel, clip, cord, fill, inked, line, put
from art.brush.palette import (AMBER, BONE, CLAY, DARKWOOD, FLINT, GOLD, HIDE, INK, LEAF, RED, STRAW, TEAL, WOOD)
from art.brush.shapes import capsule, oval, soft
from art.figures.look import BRONZE, LAPIS

PALE_FLINT = ('#FFFFFF', '#D4DEE4', '#8C9CAB')
SCALES = ('#D8F6F2', '#84CCDC', '#4A8CB4')


def _shaft(bottom, top, ink):
    return cel(capsule((0, bottom), (0, top), 2), WOOD, 1.2, .7, ink * .85)


def feather(dye, ink):
    vane = cel('M0,0C-4,-4-4,-10 0,-15C4,-10 4,-4 0,0Z', BONE, 1, 0, ink, fill('M-5,-7L0,-5L5,-7V-16H-5Z', dye[1]))
    return vane + line('M0,1V-10', INK, ink * .5)


def flame(ink):
    """Its root is the origin; 28 units high."""
    outer = 'M0,0C-9,0-12,-7-10,-13Q-8,-17-8,-20Q-6,-19-4.5,-16C-5,-21-1,-24 1,-29Q6,-23 6,-18L9,-22C12,-15 14,0 0,0Z'
    inner = 'M0,-.5C-7,-1-8,-7-6,-12Q-5,-10-3,-10Q-3,-15 1,-20Q3,-15 3.5,-11L6.5,-13C9,-6 6,-1 0,-.5Z'
    return (cel(outer, ('#FF9A48', '#F2622A', '#CC3C24'), 1.6, 1, ink * .7) + fill(inner, '#FFB52E')
            + fill('M0,-.5C-5,-2-3,-7 .5,-11C3,-7 5,-2 0,-.5Z', '#FFF4B8'))


def _spear(point, ink):
    facets = fill('M0,-54L1,-44L-.5,-39L1,-33H8V-54Z', point[2]) + fill('M0,-54L-1,-43L-6,-39Z', point[0])
    blade = cel(soft('0,-53 4,-46 6,-39 3,-34 -3,-34 -6,-39 -4,-46', .8), point, 0, 1, ink * .85, facets)
    return _shaft(30, -36, ink) + blade + cord('M-2,-33h4M-2,-30h4', RED[1], 2, ink * .4)


def spear(ink):
    return _spear(FLINT, ink)


def bronze_spear(ink):
    return _spear(BRONZE, ink)


def harpoon(ink):
    barbs = soft('0,-52 5,-43 2,-43.5 5.5,-36 2,-37 2,-31 -2,-31 -2,-37 -5.5,-36 -2,-43.5 -5,-43', .6)
    return _shaft(24, -33, ink) + cel(barbs, BONE, 1, 0, ink * .75) + cord('M-2,-30h4', RED[1], 2.4, ink * .4)


def fish(ink):
    """Centred on the origin, head to the left."""
    marks = fill('M-15,2Q-2,4 11,0V10H-15Z', BONE[0], .85) + line('M-5,-5Q-3,0-5,5M0,-3q2,1.5 0,3', SCALES[2], 1)
    return (cel('M7,0L15,-7Q12,0 15,7ZM-4,-5Q0,-12 6,-8L5,-2Z', CLAY, 1, .6, ink * .75)
            + cel('M-14,1C-9,-8 3,-8 10,0C3,8-9,8-14,1Z', SCALES, 1.4, 1, ink * .75, marks)
            + fill(oval(-9, -1, 1.3), INK))


def hoe(ink):
    facet = line('M10,-41l2,5l9,4', FLINT[2], .8)
    blade = cel(soft('-6,-41 8,-42 21,-36 23,-29 8,-32 -6,-32'), FLINT, 2, 1.4, ink, facet)
    return _shaft(9, -41, ink) + blade + cord('M-3,-41L3,-32M3,-41L-3,-32', STRAW[0], 1.6, ink * .4)


def axe(ink):
    edge = fill('M14,-34L11,-26L13,-16H20V-34Z', FLINT[0])
    blade = cel(soft('-8,-30 4,-30 14,-33 17,-25 14,-17 4,-21 -8,-21'), FLINT, 2, 1.3, ink, edge)
    return _shaft(8, -32, ink) + blade + cord('M-3,-30L3,-21M3,-30L-3,-21', STRAW[0], 1.6, ink * .4)


def hammer(ink):
    return _shaft(6, -24, ink) + cel(soft('-8,-28 10,-29 10,-16 -8,-17', 2.5), FLINT, 2, 1.5, ink * .9)


def club(ink):
    knots = fill(oval(2, -24, 1.4, 2) + oval(-2, -16, 1, 1.6), WOOD[2])
    return cel(capsule((0, 6), (0, -26), 2.2, 6), WOOD, 2, 1, ink, knots)


def stick(ink):
    return cord('M0,44Q2,20 0,0Q-1,-10 3,-17', WOOD[1], 3.4, ink * .85)


def crook(ink):
    return cord('M0,46V-30C0,-44 15,-44 14,-33Q13,-29 11,-28', WOOD[0], 3.2, ink * .85)


def staff(ink):
    return (_shaft(30, -24, ink) + put(feather(TEAL, ink * .7), 1, -20, 1.1, 140)
            + cel(oval(0, -30, 7.5), GOLD, 2, 1, ink) + fill(oval(0, -30, 2.8), RED[1]))


def sceptre(ink):
    star = soft('0,-40 3,-33 10,-34 6,-28 10,-22 3,-23 0,-16 -3,-23 -10,-22 -6,-28 -10,-34 -3,-33', .8)
    return (cord('M0,16V-20', GOLD[1], 3, ink * .8) + cel(star, GOLD, 1.4, 1, ink * .8)
            + inked(oval(0, -28, 2.8), LAPIS[1], ink * .3))


def torch(ink):
    return (cel(capsule((0, 10), (0, -16), 1.8, 3), DARKWOOD, 1.2, .7, ink * .85) + put(flame(ink), 0, -17, .85)
            + cord('M-3,-14h6M-3,-17h6', STRAW[1], 2.2, ink * .45))


def stone(ink):
    return cel(soft('-7,-4 -3,-11 6,-10 9,-2 3,3 -4,2'), FLINT, 2, 1.5, ink)


def handaxe(ink):
    facets = (fill('M0,-24L-1,-13L-5,-8L-9,-11Z', FLINT[0]) + fill('M0,-24L10,-6L8,4L2,-3L3,-12Z', FLINT[2])
              + line('M0,-23L-1,-13L-5,-8L-2,-2M-1,-13L3,-10L8,-9', '#3F465C', .6))
    return cel(soft('0,-23 5,-15 8,-6 6,2 -5,2 -8,-6 -5,-15', 1.2), FLINT, 1, 1, ink * .9, facets)


def sickle(ink):
    blade = cel('M-2,-6C-12,-16-4,-33 14,-27C2,-27-3,-17 3,-7Z', PALE_FLINT, 1.2, 1, ink * .8)
    return blade + _shaft(6, -7, ink)


def sheaf(ink):
    grains = ''.join(capsule((0, y), (side * 2.2, y - 3.4), 1.5, 1) for y in (-14, -18, -22) for side in (-1, 1))
    ear = (cord('M0,12V-16', STRAW[1], 1.4, ink * .55) + line('M0,-27v-7M-2,-25l-2,-6M2,-25l2,-6', STRAW[2], .7)
           + cel(grains + capsule((0, -16), (0, -28), 1.8, 1), GOLD, .9, .6, ink * .55))
    return ''.join(put(ear, 0, 0, size, angle) for angle, size in ((-30, .88), (30, .88), (-12, 1), (12, 1.05)))


def fruit(ink):
    return (inked('M1,-9Q3,-16 9,-14Q7,-8 1,-9Z', LEAF[0], ink * .45) + cel(oval(1, -5, 5), RED, 1.4, 1.2, ink * .7))


def basket(ink):
    heap = ((2, -10, AMBER), (-4, -7, RED), (9, -7, RED), (2, -5, RED))
    weave = line('M-10,0H15M-10,5H15M-3,-5V10M3,-5V10M9,-5V10', STRAW[2], 1.1)
    return (''.join(cel(oval(x, y, 4), peel, 1.2, 1, ink * .6) for x, y, peel in heap)
            + cel('M-10,-5H15Q14,10 2,10Q-9,10-10,-5Z', STRAW, 2.5, 1, ink, weave))


def pot(ink):
    band = fill('M-13,-9Q2,-5 17,-9V-2Q2,2-13,-2Z', '#6E2F22') + line('M-11,-2' + 'l3,-4l3,4' * 5, BONE[1], 1.1)
    return (cel('M-5,-18Q-3,-14-5,-12C-13,-7-10,4-2,7H6C14,4 17,-7 9,-12Q7,-14 9,-18Z', CLAY, 3, 1.3, ink, band)
            + inked(oval(2, -18, 8, 2.8), CLAY[0], ink * .8) + fill(oval(2, -18, 5.6, 1.4), '#54261C'))


def bowl(ink):
    return cel('M-11,-11H11Q10,-2 0,-1Q-10,-2-11,-11Z', GOLD, 2, 1, ink * .85, line('M-11,-8H11', LAPIS[1], 1.6))


def tablet(ink):
    wedges = line('M-1,-17h3M5,-17h4M-1,-13h6M8,-14v2M-1,-9h2M4,-10v2M7,-9h2', CLAY[2], 1.2)
    return cel(soft('-5,-21 13,-22 13,0 -5,1', 3), HIDE, 2, 1, ink * .9, wedges)


def shield(ink):
    motif = fill('M2,-15L9,0L2,15L-5,0Z', BONE[1]) + fill('M2,-6L5,0L2,6L-1,0Z', INK)
    return cel('M2,-23C19,-13 19,13 2,23C-15,13-15,-13 2,-23Z', RED, 2.6, 1.4, ink, motif)


def round_shield(ink):
    studs = line(oval(0, 0, 10.5), GOLD[0], 2.2, 1, '.1 5.4')
    return cel(oval(0, 0, 14), LAPIS, 2.4, 1.4, ink, studs) + cel(oval(0, 0, 6.8), GOLD, 1.4, 1, ink * .5)


SHIELDS = (shield, round_shield)  # They hide the hand that holds them.


def tongs(ink):
    return cord('M-2,7L2,-16L0,-26M2,7L-2,-16L-3,-26', DARKWOOD[1], 1.8, ink * .6)


def bow(ink):
    return line('M-9,-28V28', BONE[0], 1) + cord('M-9,-28Q9,0-9,28', WOOD[0], 3, ink * .8)


def dip_net(ink):
    """With its catch; the bag hangs to the right of the handle."""
    bag = 'M0,-30C24,-28 26,-54 0,-56Z'
    mesh = ''.join(f'M-2,{y}l24,-20M-2,{y - 24}l24,20' for y in range(-42, -6, 7))
    return (fill(bag, BONE[2], .55) + put(fish(ink / .8), 6, -45, .8, 60) + clip(bag, line(mesh, BONE[0], 1.1))
            + line(bag, INK, ink * .7) + _shaft(12, -30, ink) + cord(oval(0, -43, 3, 14), WOOD[0], 2, ink * .6))


def fodder(ink):
    blades = 'M0,5L-7,-17Q-1,-12 0,-8L1,-22Q5,-14 3,-8L10,-16Q9,-6 3,5Z'
    return cel(blades, LEAF, 1.2, 1, ink * .7)


def drum(ink):
    """Stands on the ground at the origin."""
    lacing = line('M-12,-24l4,12l4,-11l4,12l4,-12l4,11l4,-12', BONE[1], 1.2) + line('M-9,-9Q0,-6 9,-9', RED[1], 3)
    return (cel('M-12,-26Q-13,-14-6,-9L-9,0Q0,3 9,0L6,-9Q13,-14 12,-26Z', WOOD, 2.6, 1.2, ink, lacing)
            + cel(oval(0, -26, 12, 4), BONE, 1, 0, ink * .8))
