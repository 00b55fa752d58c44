"""Tools of stone and the working of metal."""
from art.brush.paint import cel, cord, fill, glow, line, put
from art.brush.palette import DARKWOOD, FLINT, GOLD, HIDE, RED, ROCK, TEAL
from art.brush.shapes import oval, poly, soft
from art.figures import tools
from art.figures.animals import SOOT
from art.figures.tools import PALE_FLINT
from art.icons.parts import COPPER, GLEAM, binding, detail, solid, sparkle, stick, streaks

JADE = ('#B8ECC8', '#62B890', '#38806C')
SCAR = '#3F465C'


def pebble_chopper():
    scars = (fill(poly('-16,-2 -7,-2 -3,3 3,0 8,5 17,3 17,-16 -16,-16'), FLINT[1])
             + fill(poly('-7,-2 -5,-12 1,-8 -3,3'), FLINT[0]) + fill(poly('3,0 7,-9 17,-3 17,3 8,5'), FLINT[2])
             + line('M-14,-2H-7L-3,3L3,0L8,5L15,3M-7,-2L-5,-10M-3,3L1,-7M3,0L7,-7', SCAR, .7)
             + line('M-9,5h1M-1,8h2M-6,9h1', ROCK[2], 1))
    pebble = solid('M-14,2L-12,-6L-5,-11L1,-7L7,-8L15,-1L13,7Q8,13-4,12Q-14,11-14,2Z', ROCK, scars)
    return (put(pebble, -.5, 3) + detail(poly('8,-15 14,-12 9,-9.6'), FLINT) + streaks('M2,-9v-5M-2,-11l-2,-3'))


def handaxe():
    facets = (fill(poly('0,-18 -1,-6 -6,-1 -9,-5'), FLINT[0]) + fill(poly('-6,-1 -3,7 -8,13 -14,6'), FLINT[0], .6)
              + fill(poly('0,-18 12,0 13,14 0,18 5,8 3,-1 4,-6'), FLINT[2])
              + line('M0,-17L-1,-6L-6,-1L-3,7L5,8L3,-1L-1,-6M-3,7L-6,14M5,8L8,13M3,-1L10,1M-6,-1L-11,1', SCAR, .6))
    outline = soft('0,-17 4,-12 6,-7 10,0 11,8 7,14 0,16 -7,14 -11,8 -10,0 -7,-5 -5,-11', 1.2)
    return put(solid(outline, FLINT, facets), 0, -.5, 1, 22) + sparkle(-10, -10)


def fine_blades():
    flaking = line('M0,-16V14M0,-9l-4,-2M0,-4l5,-2M0,0l-6,-2M0,5l6,-2M0,9l-5,-1', FLINT[2], .7)
    point = solid('M0,-17C7,-8 7,7 0,15C-7,7-7,-8 0,-17Z', PALE_FLINT, flaking)
    saw = solid(soft('3,-12 3,11 -3,11 -2,7 -5,5 -2.4,2 -5,-1 -2,-3 -4,-6 -1,-8', .4), FLINT)
    awl = solid(soft('0,-14 1.4,-2 4.4,4 3,11 -3,11 -4,4 -1.6,-2', 1), SOOT, line('M0,-10V3L-2,9', SOOT[0], .8))
    return put(saw, -10.5, 3, 1, -14) + put(awl, 11, 3, 1, 14) + point


def hafted_tools():
    edge = fill('M-15,-16L-11,-8L-14,2H-20V-16Z', FLINT[0])
    head = solid(soft('-14,-15 -4,-13 9,-13 12,-8 9,-3 -4,-3 -13,1 -16,-7'), FLINT, edge)
    axe = stick((0, -15), (0, 19), 2.2, HIDE) + head + binding('M-3,-13L3,-3M3,-13L-3,-3M-2,12h4M-2,14.6h4', RED[1])
    return put(axe, 1, 0, .95, 28)


def polished_adze():
    shine = line('M2,-11Q9,-10 13,-4', GLEAM, 1.2, .9)
    blade = solid('M-6,-14Q10,-17 17,-4Q15,2 9,2Q6,-6-6,-7Z', JADE, shine)
    adze = stick((-3, -12), (-3, 19), 2.1, HIDE) + blade + binding('M-5,-14.4v7.6M-2.4,-14.8v8M.2,-14.8v8.4')
    return put(adze, -3, 0, .98, 14) + sparkle(10, 11, 1.2) + sparkle(-12, -9, .8)


def pick_and_ore():
    rock = solid(soft('-3,17 -2,8 4,2 12,3 17,10 16,17', 1.5), SOOT)
    ore = detail(poly('2,9 5,6 8,9 5,12'), GOLD) + detail(poly('10,12 12,8 15,12 12,14'), TEAL)
    pick = (stick((0, -11), (0, 19), 1.8) + solid('M-15,-3Q0,-20 15,-3Q0,-11-15,-3Z', FLINT)
            + binding('M-2.4,-12l4.8,6m0,-6l-4.8,6'))
    return rock + ore + put(pick, -3, -2, 1, 32) + sparkle(14, -3, .7, GOLD[0])


def beaten_copper():
    dents = line('M-6,1h2M1,-1h2M5,2h2', COPPER[2], 1.1)
    sheet = solid('M-14,-4Q0,-1 14,-4Q10,0 15,5Q0,2-15,5Q-10,0-14,-4Z', COPPER, dents)
    return (solid(soft('-12,8 12,8 14,20 -14,20', 2), SOOT) + put(sheet, 0, 7)
            + put(tools.hammer(1.3), 12, -11, .78, -104) + streaks('M-13,-1l-3,-3M3,0l3,-3')
            + sparkle(11, -2, .7, GOLD[0]))


def crucible():
    cup = (solid('M-9,-6H9Q9,8 0,8Q-9,8-9,-6Z', SOOT) + detail(oval(0, -6, 9, 3), SOOT)
           + fill(oval(0, -6, 7.2, 1.9), '#FFB52E'))
    stream = 'M3,-7Q8,-4 7.5,11'
    return (glow(7, 7, 15) + stick((-19, -1), (-8, -5), 1.4, DARKWOOD) + put(cup, -4, -6, 1, 48)
            + solid(soft('-5,10 17,10 15,16.5 -3,16.5', 1), ROCK) + cord(stream, '#FF8A30', 3.2, .7)
            + fill(oval(6, 11.4, 8, 1.7), '#FF8A30') + line(stream + 'M3,11.2h7', '#FFF0A0', 1.2)
            + sparkle(13, 3, .7, GOLD[0]) + sparkle(1, 6, .55, GOLD[0]))


def _ingot(x, y, metal):
    top = fill(poly('-6,-6 6,-6 5.4,-1.4 -5.4,-1.4'), metal[0])
    return put(cel(soft('-5,-4.4 5,-4.4 7.4,4 -7.4,4', 1), metal, 1.4, .6, 1, top), x, y)


def alloy_ingots():
    return (put(tools.flame(1.2), 0, 4, .76) + _ingot(-8.2, 11.5, COPPER) + _ingot(8.2, 11.5, PALE_FLINT)
            + _ingot(0, 2.5, GOLD) + sparkle(12, -3) + sparkle(-12, -6, .7))
