"""Arms, from the club to the war horse."""
from art.brush.paint import cord, fill, line, put
from art.brush.palette import BONE, FLINT, GOLD, HAIR, HIDE, INK, LEATHER, TEAL, WOOD
from art.brush.shapes import capsule, oval, soft
from art.figures import tools
from art.figures.animals import WOOL
from art.figures.tools import PALE_FLINT
from art.icons.parts import (COPPER, GLEAM, arrow_head, beads, binding, detail, eye, solid, sparkle, stick, streaks)
from art.interface import emblems


def club_and_stake():
    stake = solid('M-1.8,20V-10L0,-21L1.8,-10V20Z', HIDE, fill('M-3,-22H3V-12L0,-10L-3,-13Z', HAIR[1]))
    knots = line('M1,-13q2,2 0,4M-2,-5q-1,2 0,4', WOOD[2], 1)
    club = solid(capsule((0, 16), (0, -11), 2.2, 6.4) + oval(6, -8, 2) + oval(-5.6, -13, 2) + oval(0, 17, 3), WOOD,
                 knots)
    return put(stake, rot=-43) + put(club + binding('M-2.6,9h5.2M-2.4,11.6h4.8', BONE[1]), rot=40)


def flying_spear():
    throwing_stick = solid('M-9,5Q-3,-8 1,-7Q5,-6 10,4Q9,7 6,5Q3,-1 0,-2Q-3,0-6,6Q-9,8-9,5Z', HIDE,
                           line('M-8,0l4,2M8,-1l-4,2', TEAL[2], 1.3))
    return (streaks('M-15,-2l9,-7M-10,-11l5,-4M-15,3l4,-3') + put(emblems.spear(28, 1.2), 4, -5.5, .85, 50)
            + put(throwing_stick, 7, 10, .9, 140))


def bow_and_arrow():
    fletching = detail('M0,10L3.4,13V19L0,16L-3.4,19V13Z', TEAL)
    return put(line('M-18,3L0,14L18,3', BONE[0], 1)
               + cord('M-19,2Q-15,3-12,-2C-6,-10 6,-10 12,-2Q15,3 19,2', HIDE[1], 2.6, 1)
               + fletching + cord('M0,16V-14', BONE[1], 1.3, .7) + put(arrow_head(PALE_FLINT), 0, -14, 1.1), rot=45)


def mace_and_knife():
    knife = (solid(soft('0,-20 4.6,-11 4,4 -4,4 -4,-11', 1), FLINT, fill('M0,-20V4H-5V-20Z', FLINT[0]))
             + stick((0, 5), (0, 17), 2.3, BONE) + binding('M-3,4.4h6'))
    mace = (stick((0, -18), (0, 18)) + solid('M0,-17C10,-17 8,-5 3,-3H-3C-8,-5-10,-17 0,-17Z', WOOL,
                                             line('M-3,-16Q-5,-9-2,-3M3,-16Q5,-9 2,-3', WOOL[2], .9))
            + binding('M-2.4,-1.6h4.8M-2,12h4M-2,14.6h4', TEAL[0]))
    return put(knife, rot=-42) + put(mace, rot=42)


def copper_axe():
    edge = fill('M11,-20Q16,-8 11,4H20V-20Z', COPPER[0]) + fill(oval(5, -11.5, 1.3, 1.8) + oval(5, -5, 1.3, 1.8), INK)
    blade = solid('M-3,-12H3Q7,-13 9,-18C18,-13 18,-3 9,2Q7,-3 3,-4H-3Z', COPPER, edge)
    axe = stick((0, -15), (0, 18), 1.9, HIDE) + blade + binding('M-2,11h4M-2,13.6h4', TEAL[0])
    return put(axe, -3.5, -.5, 1, 20) + sparkle(-11, -10, 1.1) + sparkle(10, 12, .7)


def sword_and_shield():
    blade = solid('M0,-22C6,-14 2,-4 3,8H-3C-2,-4-6,-14 0,-22Z', GOLD, line('M0,-18V8', GOLD[2], .9)
                  + line('M-1.6,-14V-6', GLEAM, .9))
    sword = (blade + stick((0, 9), (0, 17), 1.6, LEATHER) + detail('M-7,6Q0,9 7,6L6,10Q0,12-6,10Z', GOLD)
             + beads('0,18.4', 2.4, GOLD))
    return put(tools.round_shield(1.05), 0, 0, .98) + put(sword, rot=44)


def horse():
    mane = solid('M3,-14C-8,-18-19,-4-18,16L-13,12L-8,18L0,-4Z', HAIR, line('M-4,-12Q-13,-6-15,6', HAIR[0], .9))
    head = solid('M-12,22C-13,4-9,-10 1,-12C7,-12 10,-5 16,2C18,7 13,10 9,8Q6,4 2,3Q2,12 8,22Z', WOOL,
                 fill(oval(15, 6, 5), '#C8B0AC'))
    bridle = line('M12,-1L8,7M-1,-10Q0,-1 9,4', TEAL[2], 1.5) + cord('M9,5Q2,16-11,10', LEATHER[0], 1, .5)
    return (mane + head + detail('M-3,-9Q-5,-14-2,-17.5Q2,-14 1,-10Z', WOOL)
            + detail('M1,-13Q7,-14 8,-8Q3,-8 1,-13Z', HAIR) + bridle + beads('9,4.4', 1.4, GOLD)
            + eye(5, -4.4) + fill(oval(14, 3.4, .9), INK))
