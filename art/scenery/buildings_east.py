"""The places of work of the East, for the map and for the tiles of the building screen."""
from art.brush.paint import cel, cord, fill, glow, ground_shadow, inked, line, put
from art.brush.palette import AMBER, BERRY, BONE, DARKWOOD, FLINT, GOLD, INK, LEAF, PLATE, RED, STRAW, TEAL, WATER, WOOD
from art.brush.shapes import lerp, oval, poly, polyline, rect, soft, zigzag
from art.scenery import PROP_INK, mudbrick, plants, props, rocks, sky, water
from art.scenery.layout import each
from art.scenery.mudbrick import ADOBE, BRICK, LAPIS, WHITEWASH, awning, beehive, block, block_shadow
from art.scenery.props import BRONZE

EMBERS = '#FF8A2E'
SOOT = '#8C7880'
SOOTY_BRICK = ('#D8C8BC', '#A8948E', '#766474')


def ingots():
    bar = cel(soft('-4.4,0 -3.2,-3 3.2,-3 4.4,0', .5), BRONZE, .8, .8, .5)
    return ground_shadow(0, 0, 9) + put(bar, -4.4, 0) + put(bar, 4.4, 0) + put(bar, 0, -3.2)


def smithy():
    forge = (mudbrick.door(-6, 20, 16, frame=BRICK[0]) + glow(-6, -4, 13, 11, 1) + put(props.flame(), -6, -1, .7)
             + put(props.round_shield(TEAL), 12, -12, .85) + mudbrick.beam_ends(42, -19.5))
    chimney = block(10, 13, 7, BRICK, batter=1.2) + fill(oval(1.8, -15, 3.2, 1.1), PLATE)
    anvil = (cel('M-4,0V-5H4V0Q0,2-4,0Z', WOOD, 1.2, .6, .6)
             + cel('M-8,-10H6V-7.5L3,-5H-3L-4,-7.5Z', FLINT, 1, .9, .65))
    return (block_shadow(42, 18) + block(42, 22, 18, SOOTY_BRICK, forge, parapet=True)
            + put(chimney, -6, -25) + put(sky.smoke(SOOT, 3), -4, -42, .9) + put(awning(16, 13, RED, 6), -29, 0)
            + put(ingots(), -29, 1, .8) + put(anvil, 11, 6) + put(props.spear(BRONZE, 20), 26, -1, 1, -5)
            + put(props.spear(BRONZE, 20), 30, -4, 1, -5))


def furnaces():
    """They smelt the ore for the smithy."""
    def kiln(radius, height):
        return (put(sky.smoke(SOOT), 0, -height - 3) + beehive(radius, height, WHITEWASH, EMBERS)
                + put(props.flame(), 0, 1.5 - height, .4) + glow(-1.5, -1, 10, 8, .9))
    return put(kiln(8, 18), 16, -2) + kiln(10, 23) + put(ingots(), -17, 1, .7)


def ore(metal=GOLD):
    return each(lambda: rocks.pebble(metal), '-6,-2,1.1 6,-2,1.1 0,-2,1.2 -3,-6 3,-6')


def mine():
    """A timbered adit, to be set against a cliff."""
    rim = cel(soft('-19,2 -18,-16 -10,-29 8,-31 17,-19 20,2', 3), FLINT, 3, 1.5, PROP_INK)
    shaft = fill('M-10,2V-20H10V2Z', PLATE) + glow(1, -6, 8, 9, .5) + line('M-4,0V-13H6V0', DARKWOOD[0], 1.4)
    frame = (cord('M-11,2l1,-22M11,2l-1,-22', WOOD[1], 3, .7) + cord('M-10,-14l5,-6M10,-14l-5,-6', WOOD[1], 1.4, .5)
             + cord('M-14,-21H14', WOOD[0], 3.4, .7))
    pick = cord('M0,5V-5', WOOD[0], 1, .5) + inked('M-6,-2.5Q0,-9 6,-2.5Q0,-5.4-6,-2.5Z', FLINT[0], .5)
    return (ground_shadow(3, 1, 22, 5) + rim + shaft + frame + put(pick, -2, -27, .9, -38) + put(pick, 2, -27, .9, 38)
            + put(props.torch(13), -17, 3, .9) + put(props.cart(ore()), 13, 9, .68))


def stall(cloth, wares):
    """A counter under an awning; `wares` draws one of the things on it."""
    counter = block(24, 6, 5, WOOD, batter=0)
    return (ground_shadow(3, 0, 17, 4) + fill(rect(-12, -21, 25, 16), PLATE, .6) + counter
            + each(wares, '-7,-6.5,.62 1,-6.5,.62 9,-6.5,.62') + put(awning(30, 19, cloth, 9), 1, 1))


def carpet(cloth):
    return (inked(poly('-13,3 -8,-4 13,-4 9,3'), cloth[1], .5)
            + line(poly('-10,1.8 -7,-2.8 10.6,-2.8 8,1.8'), GOLD[0], .6)
            + line(zigzag(-6, -1.6, 12, 2.2, 2), BONE[0], .6))


def market():
    return (put(stall(TEAL, props.amphora), 0, -17) + put(stall(RED, lambda: props.basket(AMBER[1])), -35, -8)
            + put(stall(BERRY, lambda: props.sack(RED)), 36, -7) + put(carpet(LAPIS), -12, 4)
            + put(props.pot(GOLD), -11, 4, .6) + put(props.pots(), 17, 3, .8) + put(props.sack(), 51, 1, .8)
            + put(props.basket(LEAF[0]), -46, 1, .85))


def granary():
    terrace = block(58, 5, 16, BRICK)
    silos = (put(beehive(11, 33, ADOBE, DARKWOOD[1]), 5, -12) + put(beehive(11, 27, WHITEWASH, DARKWOOD[1]), -14, -8)
             + put(beehive(11, 27, WHITEWASH, DARKWOOD[1]), 20, -8))
    bands = line(zigzag(-22, -23, 16, 2, 2) + zigzag(12, -23, 16, 2, 2), RED[1], .8)
    grain = cel('M-9,0Q0,-15 9,0Q0,3-9,0Z', GOLD, 2, 1, .6)
    return (block_shadow(58, 16) + terrace + silos + bands + put(props.ladder(24, 2), 2, -6) + put(grain, 14, 3)
            + each(props.sack, '-24,3,.8 -15,4,.85') + put(props.sheaf(), 31, 2, .75))


def jetty(start, end, width=13):
    """A walk of planks on piles."""
    near = [(x + width * .45, y + width * .3) for x, y in (start, end)]
    far = [(x - width * .45, y - width * .3) for x, y in (start, end)]
    deck = poly(far + near[::-1])
    seams = ''.join(polyline([lerp(*far, step / 10), lerp(*near, step / 10)]) for step in range(1, 10))

    def piles(edge, top, bottom):
        return ''.join(put(put(plants.ripple(4), 0, bottom) + cord(f'M0,{top}V{bottom}', WOOD[1], 2.2, .6),
                           *lerp(*edge, share)) for share in (.4, .7, 1))
    return (put(fill(deck, '#1E6F8E', .4), 3, 6) + piles(far, -6, 5) + put(inked(deck, DARKWOOD[1]), 0, 2)
            + cel(deck, ('#F0C488', '#DCA666', WOOD[1]), .8, .8, .7, line(seams, WOOD[2], .6)) + piles(near, -4, 6))


def pier():
    """The origin is where the jetty leaves the bank."""
    facade = mudbrick.beam_ends(26, -14) + mudbrick.door(-3, 9, 11, frame=TEAL[1])
    store = (block_shadow(26, 14) + block(26, 17, 14, WHITEWASH, facade, parapet=True)
             + put(props.banner(TEAL, 15), 8, -20))
    return (put(water.reed_boat(sail=True), -36, 8, .85) + put(store, 16, -5) + jetty((6, -1), (-30, 32))
            + put(props.amphora(), -4, 8, .7) + put(props.basket(FLINT[0]), -20, 23, .75)
            + put(props.pots(), 27, 1, .7))


def trough():
    return (ground_shadow(1, 0, 12, 3) + cel(soft('-11,-6 11,-6 9,0 -9,0', 1), WOOD, 1.2, .6, .65)
            + inked(soft('-11,-6 -8,-9 12,-9 11,-6', 1), WATER, .55))


def sheepfold():
    """An open shed under a roof of reeds."""
    stalks = (line(''.join(f'M{x},-30l{x * .2:.1f},14' for x in range(-18, 20, 4)), STRAW[2], .6)
              + line('M-26,-26H26', RED[1], 1))
    roof = cel('M-20,-32H20L26,-17' + 'l-3.25,1.8l-3.25,-1.8' * 8 + 'Z', STRAW, 1.8, 1.4, .8, stalks)
    return (block_shadow(42, 10) + block(42, 18, 6, ADOBE, fill(rect(-17, -16, 34, 16), PLATE))
            + put(props.haystack(), -7, 0, .65) + put(props.sheaf(), 9, 0, .65)
            + cord('M-19,1V-17M1,1V-17M20,1V-17', WOOD[1], 1.8, .6) + roof + line('M-20,-32H20', INK, 1))
