"""What the tribe of Africa builds, for the map and for the tiles of the building screen."""
from art.brush.chance import uniform
from art.brush.paint import cel, cord, fill, glow, ground_shadow, inked, line, put
from art.brush.palette import AMBER, BONE, DARKWOOD, FLINT, GOLD, PLATE, RED, ROCK, SLAB, TEAL, WOOD
from art.brush.shapes import blob, box, oval, pts, soft, zigzag
from art.scenery import PROP_INK, huts, plants, props, rocks
from art.scenery.layout import each

MOUND = ('#E9B97C', '#CC9358', '#A06A46')


def handaxe():
    return cel(soft('0,-12 4.4,-4 3,0 -3,0 -4.4,-4', .8), FLINT, 1.8, .8, .6, line('M0,-11l-1,6l2,5', FLINT[2], .5))


def stone_axe():
    return (cord('M0,0V-17', WOOD[0], 1.4, .55) + cel(soft('-3,-16 7,-18 8,-10 -3,-12.5', .8), FLINT, 1.2, .7, .6)
            + line('M-1.4,-16l2.8,3.6m0,-3.6l-2.8,3.6', GOLD[0], .7))


def workshop():
    """A leopard's hide shades the anvil stone and the finished tools."""
    spots = ''.join(blob(x + uniform(-1, 1), y + uniform(-1, 1), 2, 1.3, 5) for x, y in pts(
        '-17,-32 -9,-31 -1,-32 8,-31 16,-32 -21,-26 -13,-26 -4,-26 4,-25 12,-27 21,-26'))
    canopy = cel('M-21,-38Q0,-34 22,-38L30,-22L23,-23L18,-19L11,-22L4,-18.5L-3,-22L-10,-18.5L-17,-22'
                 'L-23,-19.5L-30,-22Z', AMBER, 2, 1.3, .9, fill(spots, WOOD[2]))
    screen = inked('M-21,-28H21V-4H-21Z', DARKWOOD[1], .6) + line(
        ''.join(f'M{x},-28v24' for x in range(-18, 21, 4)) + 'M-21,-12H21', DARKWOOD[2], .9)
    anvil = cel(soft('1,2 1,-6 18,-7 19,2'), ROCK, 2, 1.5, PROP_INK) + put(handaxe(), 10, -5.5, .95, 12)
    return (ground_shadow(4, 0, 30, 7) + screen + put(stone_axe(), -15, 0, 1, -14) + put(stone_axe(), -7, 1, .85, 6)
            + anvil + cord('M-26,2l1,-26M26,2l-1,-26', WOOD[1], 2.4, .8) + canopy
            + cord('M-24,-38Q0,-35 25,-38', WOOD[0], 1.8, .7) + each(lambda: rocks.pebble(FLINT), '-31,3 31,3 22,5,.7'))


def hunting_camp():
    return (put(props.hide_rack(), 36, -3, .9) + put(props.spear(), -34, 0, 1, 14) + put(props.spear(), -29, 0, 1, 2)
            + huts.hide_tent() + put(props.horned_skull(), -2, -18, .8) + put(props.hide_shield(), -31, 4, .75, -8))


def burial_mound():
    slabs = ''.join(cel(blob(x, y, 3.6, 2.3, 6), SLAB, 1, .5, .45) for x, y in pts('-20,-13 -12,-21 14,-20 23,-10'))
    mound = cel('M-34,0C-28,-36 28,-36 34,0Q0,9-34,0Z', MOUND, 6, 2, .9,
                line('M-34,-8' + 'l3,3.6l3,-2.6' * 4 + 'M10,-4' + 'l3,2.6l3,-3.6' * 4, props.OCHRE, 1) + slabs)
    portal = (fill('M-7,4V-14H7V4Z', PLATE) + glow(0, 0, 7, 8, .55) + put(rocks.menhir(3, 15), -9, 5)
              + put(rocks.menhir(3, 15), 9, 5) + cel(box(-14, -16, 28, 6.5, 2), ROCK, 1.8, 1, .8))
    return (ground_shadow(4, 0, 36, 8) + put(props.totem(height=15), 0, -25) + mound + portal
            + each(rocks.pebble, '-32,1,1.3 -25,3.5,1.2 -17,5,1.2 32,1,1.3 25,3.5,1.2 17,5,1.2')
            + put(props.pot(), 39, 5, .8) + each(plants.flower, '-14,10 -5,11 12,10'))


def megalith():
    drawing = fill(blob(0, -10, 46, 19), '#C98F58', .55) + line(oval(0, -9, 24, 9), BONE[1], 1.2, .8, '.1 4')
    stones = ((-28, -19, 5, 21), (29, -19, 5, 22), (-13, -22, 6.5, 33), (13, -22, 6.5, 33), (-41, -7, 5.5, 20),
              (42, -7, 5.5, 19), (-23, 4, 5.5, 14), (24, 4, 5.5, 15))
    for x, y, half_width, height in stones:
        carving = put(props.spiral(), -1, -height * .6) if height > 18 else put(props.handprint(), -1, -7, .35)
        drawing += put(rocks.menhir(half_width, height, carving), x, y)
    lintel = cel(box(-24, -63, 48, 11, 3, .7), ROCK, 3, 1.6, .9, line(zigzag(-15, -60, 30, 2.5, 3), RED[1], .9))
    return drawing + lintel + put(props.campfire(), 0, -8, .55)


def palace():
    """Three roofs on a terrace of dressed stone."""
    joints = line('M-56,-6H56' + ''.join(f'M{x},-12v6m6,0v7' for x in range(-48, 50, 13)), ROCK[2], .7)
    terrace = (cel(soft('-53,2 -51,-14 51,-14 53,2 0,5'), ROCK, 2, 1, .9, joints)
               + cel(soft('-51,-13 -44,-25 44,-25 51,-13'), SLAB, 0, 1, .8))
    flags = put(props.banner(TEAL, 40), -46, -22, flip=True) + put(props.banner(RED, 40), 46, -22)
    halls = (put(huts.hut(14), -32, -19, .95) + put(huts.hut(14), 33, -19, .95)
             + put(huts.hut(19, BONE, RED[1]), 0, -20, 1.5) + put(props.sun_disc(), 0, -82, 1.1))
    steps = ''.join(cel(box(-14 - step * 1.6, -13 + step * 5, 19 + step * 3.2, 5, 1, .2), SLAB, 1.8, .6, .7)
                    for step in range(4))
    shields = put(props.hide_shield(), -39, 2, .7) + put(props.hide_shield(TEAL), 35, 2, .7)
    return (ground_shadow(5, 0, 56, 12) + terrace + flags + halls + steps + shields
            + put(props.tusk(), -22, 7, .95, -8) + put(props.tusk(), 13, 7, .95, 8, True))


def tusk_gate(half_width=21):
    return ''.join(put(props.stake(22), side * (half_width + 5), -1) + put(props.tusk(), side * half_width, 1, .95,
                                                                           flip=side > 0) for side in (-1, 1))
