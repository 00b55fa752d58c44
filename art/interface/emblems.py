"""The signs of the tribe's resources, each centred on the origin in a 36-point box."""
from art.brush.paint import cel, cord, fill, inked, line, put
from art.brush.palette import AMBER, BONE, CLAY, FLINT, GOLD, INK, RED, STRAW, TEAL, WOOD
from art.brush.shapes import capsule, oval, soft
from art.figures import cast
from art.figures.face import portrait
from art.interface.ornaments import feather

OUTLINE = 1.15


def villager():
    return put(portrait(cast.FISHER, scale=2), 0, 2)


def people():
    return put(portrait(cast.FARMER, scale=1.3), 7.5, 0) + put(portrait(cast.FISHER, scale=1.4), -5.5, 4.5)


def food():
    shank = cel(capsule((0, 4), (0, 14), 2.4) + oval(-2.6, 15, 3) + oval(2.6, 15, 3), BONE, 1.2, .5, OUTLINE)
    roast = ('#F59A62', '#CF5A34', '#9A3626')
    marks = line('M-6,-7Q-6,-12-2,-13', '#FFE0B0', 1.6) + line('M1,-7l4,2M0,-3l4,2', roast[2], 1)
    return put(shank + cel('M0,-17C13,-17 13,-2 5,6L3,5L1,7.5L-2,5.5L-5,6.5C-13,-2-13,-17 0,-17Z', roast, 3, 1.4,
                           OUTLINE, marks), rot=42)


def production():
    edge = fill('M-14,-15L-10,-8L-13,1H-18V-15Z', '#E4ECEC')
    return put(cel(capsule((0, -15), (0, 17), 2.1, 2.6), WOOD, 1.4, .7, OUTLINE)
               + cel(soft('-14,-15 -4,-13 10,-13 13,-8 10,-3 -4,-3 -13,1 -16,-7'), FLINT, 2, 1.3, OUTLINE, edge)
               + cord('M-3,-13L3,-3M3,-13L-3,-3', STRAW[0], 1.5, .6), 1, 1, 1, 28)


def culture():
    headdress = ''.join(put(feather(material), 0, -5, .95, angle)
                        for angle, material in ((-42, RED), (42, RED), (0, GOLD)))
    paint = line('M-9,5l4,1M9,5l-4,1M-8,8l3,.7M8,8l-3,.7', GOLD[1], 1)
    eye = inked('M2,0Q5,-5 8.5,-2Q6,2.5 2,0Z', BONE[0], .6) + fill(oval(5, -1.1, 1.3), INK)
    return (headdress + cel('M0,-10C14,-10 13,9 0,17C-13,9-14,-10 0,-10Z', TEAL, 2.4, 1.2, OUTLINE, paint)
            + eye + put(eye, flip=True) + inked('M0,-6L2,6H-2Z', GOLD[1], .5) + fill(oval(0, 10.5, 2.2, 1.6), INK))


def threat():
    ear = cel(oval(10.5, -11, 4.4), CLAY, 1, 1, OUTLINE) + fill(oval(10.5, -11, 2), INK)
    sabre = cel('M7.5,5Q9,13 4.5,19Q4,12 3,6Z', BONE, .8, 0, .9)
    eye = inked('M3,-3L10,-6.5Q9,-1 3,-3Z', '#FFF8C0', .8) + fill(oval(6.3, -3.8, 1.2), INK)
    stripes = line('M0,-14v5M-4,-13l1,3.5M4,-13l-1,3.5M-15,0l4,1M15,0l-4,1', RED[2], 1.5)
    head = soft('0,-14 10,-12 14,-4 17,2 13,4 14,8 7,10 4,15 -4,15 -7,10 -14,8 -13,4 -17,2 -14,-4 -10,-12')
    return (ear + put(ear, flip=True) + cel(head, AMBER, 2, 1, OUTLINE, stripes) + fill(oval(0, 9, 4.5, 3.4), '#6E1C1C')
            + sabre + put(sabre, flip=True) + inked(oval(-4, 4, 4.6, 3.4) + oval(4, 4, 4.6, 3.4), BONE[1], .6)
            + fill(soft('-3.5,-.5 3.5,-.5 0,4.5', 1), INK) + eye + put(eye, flip=True))


def spear(length=26, ink=OUTLINE):
    """Points up; the flint sits on the origin and the shaft hangs below it."""
    facets = fill('M0,-18L1,-9L-.5,-4L1,2H8V-18Z', FLINT[2]) + fill('M0,-18L-1,-8L-6,-4Z', FLINT[0])
    return (cel(capsule((0, -1), (0, length), 1.8), WOOD, 1, .6, ink)
            + cel(soft('0,-17 4,-11 6,-4 3,1 -3,1 -6,-4 -4,-11', .8), FLINT, 0, 1, ink, facets)
            + cord('M-2.2,1l4.4,1M-2.2,3.5l4.4,1', BONE[1], 1.2, .6))


def strength():
    diamonds = fill('M0,-10L5,0L0,10L-5,0Z', BONE[1]) + fill('M0,-4L2,0L0,4L-2,0Z', INK)
    return (put(spear(), 4, -4.5, .95, 42)
            + cel('M0,-16C13,-9 13,9 0,16C-13,9-13,-9 0,-16Z', RED, 2.2, 1.2, OUTLINE, diamonds))
