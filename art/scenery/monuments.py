"""The great works of the East: barracks, library, temple, city walls and the ziggurat."""
from math import dist

from art.brush.chance import rnd
from art.brush.paint import cel, clip, cord, fill, glow, inked, line, put
from art.brush.palette import CLAY, DARKWOOD, GOLD, INK, JUNGLE, LEAF, PLATE, RED, SHADOW, TEAL, WOOD, mix
from art.brush.shapes import lerp, oval, poly, polyline, puff, rect, soft
from art.scenery import mudbrick, plants, props, trees
from art.scenery.layout import each
from art.scenery.mudbrick import ADOBE, BRICK, LAPIS, WHITEWASH, block, block_shadow, door, fortified, frieze, stairs

GLAZED = ('#8FBCF0', '#3F78C8', '#2C4A94')


def barracks():
    shields = put(props.round_shield(), -10, -10, .9) + put(props.round_shield(), 14, -10, .9)
    hall = fortified(44, 21, 16, BRICK, frieze(44, -20, RED) + door(2, 10, 13, DARKWOOD[1]) + shields)
    spears = ''.join(put(props.spear(props.BRONZE, 17), x, 0, .9, 4) for x in (-4, 0, 4))
    return (block_shadow(44, 16) + hall + put(props.banner(RED, 15), -22, -31) + put(mudbrick.tower(30, 16), -26, 2)
            + put(spears + cord('M-6,-7H7', DARKWOOD[0], 1.3, .5), 29, 1))


def tablet():
    wedges = line('M-3.5,-11h2.5M1,-11h2.5M-3.5,-8h1M-.5,-8h4M-3.5,-5h4M2.5,-6v2M-3,-3v1M0,-2.4h3', CLAY[2], .9)
    return cel(soft('-5.5,-14 5.5,-14 5.5,0 -5.5,0', 2.6), (ADOBE[0], CLAY[0], CLAY[1]), 1, .7, .65, wedges)


def _shelves(left):
    """Three boards with tablets that stand or lean on them."""
    drawing = inked(rect(left, -15, 15, 13), DARKWOOD[2], .5)
    for y in (-10.8, -6.4, -2):
        drawing += ''.join(put(fill(rect(-1, -3.2, 2, 3.2), rnd.choice((CLAY[0], ADOBE[0], CLAY[1], TEAL[0]))),
                               left + 1.9 + 2.8 * place, y, 1, rnd.choice((0, 0, 0, 14))) for place in range(5))
        drawing += line(f'M{left},{y + .3}h15', WOOD[0], .8)
    return drawing


def library():
    facade = frieze(46, -20.5, TEAL) + _shelves(-20) + _shelves(5) + door(0, 5.4, 12, mudbrick.LAMPLIGHT, GOLD[2])
    hall = block(46, 21, 16, WHITEWASH, facade, parapet=True)
    return (block_shadow(50, 16) + block(50, 3, 17, ADOBE) + put(hall, 0, -3) + put(mudbrick.dome(11, TEAL), 6, -29)
            + put(tablet(), -11, -24, .95, -4) + stairs(8, 3, 2))


def winged_sun():
    wing = cel('M2,-2Q9,-5 16,-4L13,-1.5L10,-1L8,1L2,2Z', GOLD, .9, .5, .55, line('M4,0L13,-3', GOLD[2], .5))
    return wing + put(wing, flip=True) + cel(oval(0, 0, 3.4), RED, .9, .7, .6)


def temple():
    porch = (fill(rect(-20, -20, 40, 20), '#7A4A48') + glow(0, -6, 14, 13, .9)
             + door(0, 8, 14, mudbrick.LAMPLIGHT, GOLD[2]))
    hall = (block(46, 24, 16, WHITEWASH, porch) + ''.join(put(mudbrick.column(21), x, 0) for x in (-18, -9, 9, 18))
            + put(fortified(50, 7, 17, WHITEWASH, frieze(50, -5.5), 0), 0, -21))
    shrine = fortified(22, 13, 9, WHITEWASH, mudbrick.pilasters(20, 13, WHITEWASH, 5)) + put(winged_sun(), 1, -19)
    return (block_shadow(58, 20) + block(58, 9, 20, BRICK, mudbrick.pilasters(56, 10, BRICK, 6)) + put(hall, 1, -10)
            + put(shrine, 3, -42) + stairs(14, 10, 4) + each(lambda: props.torch(11), '-14,4,.9 15,4,.9'))


def hanging_green():
    """A bush that spills over the edge of a terrace."""
    return (cord('M-3,0v6M1,0v9M4,0v4', LEAF[1], 1.2, .4) + cel(puff(0, -2, 5.5, 3.4, 7), JUNGLE, 1.3, 1, .55)
            + plants.berries('-2,-3 2,-1.5', '#FFB0C4', .9))


def ziggurat():
    drawing, x, y = block_shadow(108, 34), 0, 0
    tiers = ((108, 18, 34, WHITEWASH, RED), (80, 15, 25, WHITEWASH, TEAL), (54, 13, 17, WHITEWASH, LAPIS))
    for width, height, depth, clay, glaze in tiers:
        facade = mudbrick.pilasters(width - 8, height - 3, clay) + frieze(width, 1 - height, glaze)
        drawing += put(block(width, height, depth, clay, facade, 3), x, y)
        x, y = x + 2, y - height - 3
        reach = width / 2 - 8
        drawing += put(each(trees.date_palm, [(-reach, -1, .38), (reach + 6, -5, .38)])
                       + each(hanging_green, [(10 - reach, 3, .9), (reach - 10, 3, .9)]), x, y)
    shrine = fortified(28, 16, 10, GLAZED, frieze(28, -15, GOLD) + door(0, 7, 10, mudbrick.LAMPLIGHT, GOLD[1]))
    flight = f'<g transform="skewX(-5)">{stairs(13, -y - 1, 5, GOLD)}</g>'
    gate = fortified(9, 15, 5, GLAZED, frieze(9, -13, GOLD), .5)
    return (drawing + put(glow(0, -14, 28) + put(props.sun_disc(), 2, -24, .9) + shrine, x - 1, y) + flight
            + put(gate, -15, 5) + put(gate, 13, 5))


def rampart(start, end, height=15, clay=ADOBE):
    """A stretch of wall between two points of the ground, the left one first."""
    length = dist(start, end)
    across = (start[1] - end[1]) / length * 4, (end[0] - start[0]) / length * 3

    def edge(side, lift):
        return [(x + side * across[0], y + side * across[1] - lift) for x, y in (start, end)]

    face, walk = poly(edge(1, 0) + edge(1, height)[::-1]), poly(edge(1, height) + edge(-1, height)[::-1])
    left, right = edge(1, 0)
    courses = ''.join(polyline(edge(1, lift)) for lift in (3, 6))
    masonry = (line(courses, clay[2], .6, .55, '5 1.5') + line(polyline(edge(1, height - 4)), LAPIS[1], 2.6)
               + line(polyline(edge(1, height - 4)), GOLD[0], 1.1, 1, '.1 4'))
    count = round(length / 7)
    merlon = inked('M-2,.6v-4h4v4', mix(clay[0], clay[1], .3), .5)
    teeth = sorted((lerp(*edge(1, height), (step + .5) / count) for step in range(count)), key=lambda spot: spot[1])
    return (fill(poly([left, right, (right[0] + 7, right[1] + 4), (left[0] + 7, left[1] + 4)]), SHADOW, .25)
            + line(face + walk, INK, 1.6) + fill(face, clay[2] if end[1] < start[1] else clay[1]) + clip(face, masonry)
            + fill(walk, clay[0]) + line(polyline(edge(1, height)), INK, .5, .55)
            + ''.join(put(merlon, *spot) for spot in teeth))


def city_gate():
    """Glazed in blue, with a golden bull on each tower."""
    leaves = door(0, 14, 17, DARKWOOD[0], GOLD[1]) + line('M0,0V-17M-7,-5H7M-7,-10H7', PLATE, .7)

    def tower(flip):
        bull = put(props.painted_ox(GOLD[1]), 0, -10, .4, flip=flip)
        return fortified(16, 28, 9, GLAZED, frieze(16, -25, GOLD) + bull, 1)
    return (block_shadow(54, 9) + put(tower(True), -20, 1)
            + fortified(26, 24, 7, GLAZED, frieze(26, -23, GOLD) + leaves, 0) + put(tower(False), 19, 1))
