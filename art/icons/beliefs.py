"""Worship, art and finery."""
from art.brush.paint import cord, fill, glow, inked, line, put
from art.brush.palette import AMBER, BONE, CLAY, GOLD, INK, RED, ROCK, SKIN, STRAW, TEAL, WOOD
from art.brush.shapes import oval, poly, soft
from art.figures import tools
from art.icons.parts import beads, detail, pair, shell, solid, sparkle
from art.interface import ornaments


def totem():
    wing = detail('M5,-9L17,-12L15,-7L12,-6.6L13,-4L9,-3.6L9,-1L5,-1Z', TEAL)
    carving = (line('M-8,3H8', INK, .8) + line('M-8,-11H8', RED[1], 2)
               + line('M-7,15l2.4,-2l2.3,2l2.3,-2l2.3,2l2.4,-2l2,2', GOLD[0], 1))
    stare = inked(oval(3.2, -6, 2.3), BONE[0], .6) + fill(oval(3.2, -6, 1.1), INK) + line('M1.6,6.4l3,-1', INK, 1.2)
    return (glow(0, -4, 20) + pair(wing) + pair(detail('M2,-13L8,-17.5L6.4,-11Z', RED))
            + solid(soft('-6.6,-14 6.6,-14 7,20 -7,20', 2.4), WOOD, carving) + pair(stare)
            + detail(poly('-2.2,-3 2.2,-3 0,2.6'), GOLD) + inked(soft('-3.4,9 3.4,9 3.4,11 -3.4,11', .6), BONE[0], .6))


def rock_painting():
    slab = soft('-15,-9 -9,-15 9,-14 16,-8 15,10 9,15 -11,14 -16,7', 2)
    return solid(slab, BONE, put(ornaments.painted_ox(), 1.2, -1.5, .88) + line('M-8,10H9', INK, 1.7, 1, '.1 4'))


def necklace():
    fangs = ''.join(put(ornaments.fang(), side * 10, 3, .95, -side * 38, side < 0) for side in (-1, 1))
    return (cord(oval(0, -5, 12, 10.5), STRAW[1], 1, .6) + fangs + pair(beads('11,-9.5', 2.2, GOLD))
            + pair(beads('12,-4', 2.6, TEAL)) + pair(beads('9.6,1.4', 2.6, RED)) + pair(beads('5,4.6', 2.4, TEAL))
            + put(shell(), 0, 10.5, .95))


def seeing_eye():
    iris = detail(oval(0, 5, 5.6), TEAL) + fill(oval(0, 5, 2.6), INK) + fill(oval(-1.8, 3, 1.2), '#FFFFFF')
    return (line('M0,14v3M-8,12.4l-1.6,3M8,12.4l1.6,3', GOLD[1], 1.4) + solid('M-15,5Q0,-9 15,5Q0,18-15,5Z', BONE, iris)
            + detail('M-7,-15C-6,-8 6,-8 7,-15C10,-1-10,-1-7,-15Z', GOLD) + sparkle(0, -14.5, .7, GOLD[0])
            + sparkle(-12.5, -6, .8) + sparkle(12.5, -6, .8))


def _idol(material, crown):
    """Stands on the origin, 22 points tall without its crown."""
    body = solid('M-4.6,0L-3,-9L-5,-13H5L3,-9L4.6,0Z', material, line('M-4,-11L0,-8L4,-11M-4,-3H4', material[2], .9))
    return (crown + body + solid(oval(0, -17, 4.3), material)
            + pair(fill(oval(1.8, -17.2, 1.5), BONE[0]) + fill(oval(1.8, -17.2, .8), INK)))


def three_idols():
    horns = pair(detail('M1,-20Q4,-22 3.4,-27Q8,-22 4,-17Z', BONE))
    plumes = ''.join(put(tools.feather(RED, 1.3), 0, -19, .55, angle) for angle in (-28, 28, 0))
    crown = detail(poly('-4,-19 -5.4,-26 -2,-23.4 0,-27.4 2,-23.4 5.4,-26 4,-19'), RED)
    return (put(_idol(TEAL, horns), -11, 14, .86) + put(_idol(CLAY, plumes), 11, 14, .86)
            + put(_idol(GOLD, crown), 0, 13, 1.08) + detail(soft('-20,13 20,13 20,21 -20,21', 1), ROCK))


def one_sun():
    rays = ''.join(put(fill(poly('-1.8,-8 0,-15 1.8,-8'), GOLD[0]), 0, -4.5, 1 - index % 2 * .16, index * 30)
                   for index in range(12))
    hand = solid('M4,21L4,13Q3,9 5,7.4Q6.6,8 7.4,11Q11,8 12.6,1Q15,-1 16,2Q16.4,12 11,16V21Z', SKIN,
                 line('M3,18H12', TEAL[1], 2.4))
    disc = solid(oval(0, -4.5, 7), GOLD, line(oval(0, -4.5, 3.8), AMBER[2], 1))
    return glow(0, -4, 21, opacity=.9) + rays + disc + pair(hand)
