"""Trees. No two calls give the same one."""
from art.brush.chance import rnd, uniform
from art.brush.paint import cel, cord, fill, ground_shadow, inked, line, put
from art.brush.palette import AMBER, DARKWOOD, DEEP, GOLD, JUNGLE, LEAF, OLIVE, WOOD
from art.brush.shapes import oval, puff
from art.scenery import PROP_INK
from art.scenery.plants import SAGE, berries, clump, fronds

PALE_BARK = ('#D9AE84', '#B58864', '#87604E')
BLOSSOM = ('#FFB070', '#EE7442', '#B8452F')
# Each crown lists its masses of leaves from back to front: (x, y, rx, ry).
CROWNS = (
    ((-11, -24, 10, 8), (11, -25, 10.5, 8), (0, -33, 14, 10.5)),
    ((2, -38, 11, 8), (-10, -29, 11, 8.5), (9, -25, 12, 8.5)),
    ((-7, -35, 11, 8), (9, -34, 10, 8), (-14, -24, 8, 6), (14, -23, 8, 6), (0, -26, 11, 8)),
    ((0, -42, 8, 7), (-6, -32, 9, 8), (7, -30, 9, 8), (-1, -23, 12, 7)),
)


def _crown(masses, leaves, lobes=9):
    return ''.join(clump(x + uniform(-1, 1), y + uniform(-1, 1), rx, ry, leaves, lobes) for x, y, rx, ry in masses)


def tree(leaves=JUNGLE, fruit=None):
    trunk = cel('M-6,1Q-2,-4-3,-14L-8,-22H-4L0,-17L4,-23H8L3,-13Q2,-4 6,1L2,0L0,2L-2,0Z', WOOD, 2, .7, PROP_INK)
    drawing = ground_shadow(3, 0, 19, 6) + trunk + _crown(rnd.choice(CROWNS), leaves)
    return drawing + (berries('-10,-25 -3,-31 5,-36 11,-25 3,-26', fruit, 1.5) if fruit else '')


def giant_tree(leaves=JUNGLE):
    """A forest giant with buttress roots and lianas."""
    trunk = cel('M-12,2Q-4,-5-4,-30L-15,-43H-10L0,-35L10,-45H15L4,-30Q4,-5 12,2L4,0L1,4L-3,0Z', PALE_BARK, 3, 1,
                PROP_INK, line('M-1,-26Q-1,-8-3,0M2,-14Q2,-5 4,0', PALE_BARK[2], .7))
    lianas = cord('M-19,-42q1,16 7,14q4,-2 4,-14M16,-42q-2,10 1,20', LEAF[1], .8, .4)
    masses = ((0, -57, 17, 8), (-17, -47, 13, 7), (17, -48, 13, 7), (0, -46, 13, 6))
    return ground_shadow(5, 0, 24, 7) + trunk + lianas + _crown(masses, leaves, 11)


def acacia(leaves=OLIVE):
    trunk = cel('M-4,1Q0,-10-3,-17L-17,-30H-13L-1,-21L1,-36H4L3,-20L16,-29H20L3,-15Q2,-6 5,1Z', DARKWOOD, 1.2, .8,
                PROP_INK)
    masses = ((-16, uniform(-34, -30), 13, 4.6), (17, uniform(-33, -29), 13, 4.4), (1, -39, 21, 6))
    return ground_shadow(7, 0, 25, 6, .3) + trunk + _crown(masses, leaves, 12)


def baobab():
    trunk = cel('M-13,1C-8,-6-12,-20-7,-31L-20,-41L-17,-43L-5,-37L-4,-49H0L3,-37L15,-45L18,-42L8,-31C12,-20 9,-6 14,1'
                'Q0,5-13,1Z', PALE_BARK, 4.5, 1.5, PROP_INK,
                line('M-4,-28q-2,9-1,15M2,-20q1,9 0,18M-6,-8l-1,7', PALE_BARK[2], .7))
    return ground_shadow(6, 0, 22, 6) + trunk + _crown(((-19, -45, 10, 5), (18, -46, 11, 5), (-1, -53, 13, 6)), LEAF)


def _palm_trunk(lean, height):
    outline = f'M-3.2,1Q-2.6,{-height / 2} {lean - 1.7},{-height}h3.4Q2.2,{-height / 2} 3.2,1Z'
    rings = ''.join(f'M-9,{-y}l18,2.5' for y in range(6, int(height), 5))
    return ground_shadow(7, 0, 14, 4, .32) + cel(outline, WOOD, 1.6, .7, PROP_INK, line(rings, WOOD[2], .8))


def palm():
    lean, height = uniform(-6, 7), uniform(30, 36)
    crown = fronds(((JUNGLE, .8, -34), (LEAF, .8, 46), (LEAF, .95, 2)))
    nuts = inked(oval(-1.6, 2, 1.9), WOOD[1], .5) + inked(oval(2, 2.4, 1.9), WOOD[2], .5)
    return _palm_trunk(lean, height) + put(crown + nuts, lean, -height)


def date_palm():
    lean, height = uniform(-5, 5), uniform(32, 42)
    crown = fronds(((DEEP, .68, -48), (JUNGLE, .66, 68), (JUNGLE, .82, -12), (OLIVE, .78, 28)))
    dates = ''.join(cel(puff(x, 4.5, 1.9, 2.8, 6), AMBER, .9, .4, .45) for x in (-3, 3))
    return _palm_trunk(lean, height) + put(crown + dates, lean, -height)


def banana():
    leaf = cel('M0,0C2,-9 12,-12 19,-6L15,-5.4L17,-3.4Q9,1 0,0Z', LEAF, 1.4, .8, .65,
               line('M0,0Q8,-7 18,-6', LEAF[2], .6))
    fan = ''.join(put(leaf, 0, -15, size, side * -lift, side < 0)
                  for size, lift in ((.85, 48), (.8, -28), (1, 8)) for side in (1, -1))
    bunch = cel(puff(3, -11, 2.4, 3.4, 6), GOLD, 1, .5, .5)
    return ground_shadow(2, 0, 13) + cel('M-2.6,0L-1.4,-16h2.8L2.6,0Q0,1.5-2.6,0Z', OLIVE, 1.2, .6, .65) + fan + bunch


def cypress():
    height = uniform(34, 42)
    outline = f'M0,{-height}C5,{-height * .7} 10,-10 3,-3H-3C-10,-10-5,{-height * .7} 0,{-height}Z'
    marks = ''.join(f'M{uniform(-4, 1):.1f},{-y}q1.4,2 3,0' for y in range(8, 30, 4))
    return (ground_shadow(3, 0, 9) + cord('M0,0v-4', WOOD[2], 2.2, .6)
            + cel(outline, (JUNGLE[0], JUNGLE[1], DEEP[1]), 3, 1.4, PROP_INK, line(marks, DEEP[2], .7)))


def olive_tree(leaves=SAGE, fruit=DEEP[2]):
    trunk = cel('M-6,1Q1,-5-4,-11L-11,-18H-6L0,-13L6,-20H10L3,-11Q1,-5 6,1Z', PALE_BARK, 1.6, .7, PROP_INK,
                fill(oval(0, -7, .9, 1.8), DARKWOOD[2]))
    crown = _crown(((0, -27, 11, 6.5), (-10, -20, 9, 5.5), (10, -21, 9, 5.5)), leaves)
    return ground_shadow(3, 0, 17, 5, .35) + trunk + crown + berries('-11,-19 -3,-27 5,-28 11,-20', fruit, 1.1)


def dead_tree():
    return ground_shadow(4, 0, 12, 3, .3) + cel(
        'M-4,1Q0,-7-2,-13L-10,-18L-13,-26L-8,-20L-1,-17L0,-24L-3,-31L2,-26L7,-32L3,-23L3,-14L9,-16L14,-22L11,-14'
        'L3,-10Q2,-4 5,1Z', PALE_BARK, 1.1, .6, .65)
