"""Tools of stone and the working of metal."""
from art.brush.paint import cel, cord, fill, glow, line, put
from art.brush.palette import DARKWOOD, FLINT, GOLD, ROCK, TEAL
from art.brush.shapes import oval, poly, soft
from art.figures import tools
from art.figures.animals import SOOT
from art.figures.tools import PALE_FLINT
from art.icons.parts import COPPER, GLEAM, binding, detail, solid, sparkle, stick, streaks

JADE = ('#B8ECC8', '#62B890', '#38806C')
SCAR = '#3F465C'


def pebble_chopper():
    scars = (fill(poly('-16,2 -7,-1 -2,3 4,-1 14,2 14,-16 -16,-16'), FLINT[1])
             + fill(poly('-12,-4 -6,-10 -2,-6 -2,3 -7,-1'), FLINT[0]) + fill(poly('4,-1 5,-9 14,-4 14,2'), FLINT[2])
             + line('M-14,2L-7,-1L-2,3L4,-1L13,2M-2,3V-7M4,-1L5,-8', SCAR, .7) + line('M-7,8h1M3,10h2M7,6h1', ROCK[2], 1))
    pebble = solid('M-13,0L-11,-5L-6,-10L-2,-7L2,-11L6,-8L10,-6L12,1C14,18-15,18-13,0Z', ROCK, scars)
    return (put(pebble, -1, 2, 1, -12) + detail(poly('9,-15 15,-13 11,-9'), FLINT)
            + detail(poly('-15,-11 -11,-15 -10,-11'), FLINT))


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
    return put(tools.hammer(1.2), 9, 10, .95, -42) + put(tools.axe(1.15), -10, 10, .86, 30)


def polished_celt():
    shine = line('M-3,-10L-4.6,6', GLEAM, 1.3, .9) + fill('M-9,8Q0,5 9,8V16H-9Z', JADE[0])
    celt = solid('M-3.6,-13Q0,-15 3.6,-13L7.4,9Q0,15-7.4,9Z', JADE, shine)
    return (solid(soft('-16,7 0,9 16,7 14,16 -14,16', 2), ROCK) + put(celt, 1, -3, 1, 38) + sparkle(-10, -9, 1.2)
            + sparkle(12, 1, .8))


def pick_and_ore():
    rock = solid(soft('-3,17 -2,8 4,2 12,3 17,10 16,17', 1.5), SOOT)
    ore = detail(poly('2,9 5,6 8,9 5,12'), GOLD) + detail(poly('10,12 12,8 15,12 12,14'), TEAL)
    pick = (stick((0, -11), (0, 19), 1.8) + solid('M-15,-3Q0,-20 15,-3Q0,-11-15,-3Z', FLINT)
            + binding('M-2.4,-12l4.8,6m0,-6l-4.8,6'))
    return rock + ore + put(pick, -3, -2, 1, 32) + sparkle(14, -3, .7, GOLD[0])


def beaten_copper():
    dents = line('M-6,1h2M1,-1h2M5,2h2', COPPER[2], 1.1)
    sheet = solid('M-14,-4Q0,-1 14,-4Q10,0 15,5Q0,2-15,5Q-10,0-14,-4Z', COPPER, dents)
    return (solid(soft('-12,8 12,8 14,20 -14,20', 2), SOOT) + put(sheet, 0, 7) + put(tools.hammer(1.3), 12, -11, .78, -104)
            + streaks('M-13,-1l-3,-3M3,0l3,-3') + sparkle(11, -2, .7, GOLD[0]))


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
