"""The three skulls that stand for the difficulties, each centred on the origin and about 100 points tall."""
from art.brush.paint import cel, cord, fill, glow, inked, line, put
from art.brush.palette import AMBER, BONE, GOLD, INK, LEAF, RED, STRAW, TEAL
from art.brush.shapes import oval, ring, soft, zigzag
from art.brush.textures import speckle
from art.figures import tools
from art.interface import emblems, ornaments

OUTLINE = 1.6
SOCKET = '#33202A'
CHARRED = ('#F0DCC0', '#D9BC9C', '#9C7670')
HORN = ('#7A5A64', '#54384A', '#382434')
CRANIUM = ('M0,-42C26,-42 39,-26 38,-6C37.5,3 34,7 35,13Q36,22 23,23L20,31Q0,35-20,31L-23,23Q-36,22-35,13'
           'C-34,7-37.5,3-38,-6C-39,-26-26,-42 0,-42Z')
JAW = 'M-27,16Q-28,38-15,46Q0,51 15,46Q28,38 27,16Z'


def mirrored(drawing):
    return drawing + put(drawing, flip=True)


def teeth(y, material):
    tooth = cel(soft('-3.2,0 3.2,0 3.2,8 -3.2,8', 2.4), material, 1.2, 0, .8)
    return ''.join(put(tooth, x, y - .006 * x * x) for x in (-16.5, 16.5, -10, 10, -3.4, 3.4))


def skull(socket, material=BONE, paint='', gape=0):
    """`socket` is the outline of the eye on the right; it sets the mood."""
    wear = (speckle(-34, -36, 68, 50, material[2], 16, .6)
            + mirrored(line('M33,-14Q29,-6 33,4M24,22q0,-5 6,-6', material[2], 1.3)))
    mouth = fill(soft([(-20, 18), (20, 18), (19, 34 + gape), (-19, 34 + gape)], 5), SOCKET)
    eye = put(line(socket, material[2], 4), 0, -.8) + inked(socket, SOCKET, .6)
    return (put(cel(JAW, material, 3.5, 0, OUTLINE), 0, gape) + mouth + teeth(32 + gape, material)
            + cel(CRANIUM, material, 4.5, 2.5, OUTLINE, wear + paint) + teeth(27, material) + mirrored(eye)
            + inked('M0,9Q7,17 5,21Q2,22.5 0,20Q-2,22.5-5,21Q-7,17 0,9Z', SOCKET, .4))


def flower(petals):
    return (''.join(cel(oval(x, y, 4.4), petals, 1, .8, 1) for x, y in ring(0, 0, 6, 6, 5))
            + cel(oval(0, 0, 3.6), GOLD, 1, .6, .9))


def leaf():
    return cel('M0,0C-7,-6-6,-16 0,-23C6,-16 7,-6 0,0Z', LEAF, 2.2, 1, 1.1, line('M0,0V-17', LEAF[2], .9))


def settler():
    """Small, round-eyed and overgrown with flowers."""
    sprout = (cord('M2,-40Q-2,-48 2,-54', LEAF[1], 2.2, 1.1) + put(leaf(), 2, -53, .8, 55)
              + put(leaf(), 1, -51, .65, -62))
    bed = mirrored(put(leaf(), 24, 46, 1.7, 38) + put(leaf(), 24, 46, 1.7, 72) + put(leaf(), 18, 46, 1.3, 98))
    gleam = ''.join(fill(oval(x - 3, -4, 3.2), '#FFF') + fill(oval(x + 3.5, 3, 1.5), '#FFF') for x in (-16, 16))
    blush = mirrored(fill(oval(27, 15, 5.5, 3.4), '#F29A88', .7))
    head = sprout + skull(oval(16, 0, 10.5, 11.5), paint=blush) + gleam + put(flower(RED), -28, -29, 1.1)
    return put(bed + put(head, rot=-7) + put(flower(BONE), 36, 44, .85) + put(flower(TEAL), -38, 46, .7), 0, 12, .84)


def chieftain():
    """Stern under war paint and a feather bonnet, before crossed spears."""
    spears = mirrored(put(emblems.spear(104, .9), 56, -30, 1.4, 50))
    bonnet = ''.join(put(put(ornaments.feather(material, .5), 0, -12), 0, -10, 2.5, angle)
                     for spread, material in ((72, TEAL), (54, RED), (36, GOLD), (18, TEAL), (0, RED))
                     for angle in sorted({-spread, spread}))
    paint = mirrored(line('M22,13l12,-2M23,18l11,-1.5', RED[1], 2.6))
    band = (cel('M-39,-15Q0,-27 39,-15L36,-28Q0,-41-36,-28Z', RED, 2, 1.2, 1.2,
                line(zigzag(-36, -29, 72, 6, 6), BONE[1], 1.6)) + put(ornaments.sun(), 0, -28, .62))
    tassel = (cord('M38,-18q6,8 5,20', STRAW[1], 1.4) + inked(oval(43, -4, 2.8), TEAL[1])
              + put(ornaments.fang(), 43, 1, 1.7))
    glint = fill(oval(15, 1, 2.8), GOLD[1]) + fill(oval(14.3, .2, 1), '#FFF')
    return put(spears + bonnet + skull('M5,-5L26,-10Q30,8 17,9Q6,9 5,-5Z', paint=paint) + band
               + mirrored(tassel + glint), 0, 12, .92)


def deity():
    """Horned, fanged and ablaze."""
    blaze = put(tools.flame(.5), 0, 18, 3.5) + mirrored(put(tools.flame(.6), 24, 40, 2.4, 32))
    ridges = line('M36,-36q-2,10 5,17M48,-38q1,9 9,14M57,-44q4,6 12,6M60,-54q5,3 11,1', HORN[2], 1.3)
    horn = cel('M24,-33C50,-32 66,-42 56,-74C82,-52 76,-16 32,-13Z', HORN, 3.5, 2, OUTLINE, ridges)
    cracks = (line('M-14,-42l4,9l-5,5l3,7M-10,-33l6,1M24,-36l-4,8l3,4', INK, 1.1)
              + fill('M3,-34L8,-23L3,-11L-2,-23Z', RED[1]) + fill(oval(3, -23, 1.8), GOLD[1]))
    fire_in_eye = (glow(17, 0, 17, opacity=.9) + fill('M9,1L25,-7Q25,6 16,6Q11,6 9,1Z', AMBER[1])
                   + fill(oval(17.5, 1.5, 2.4, 3.4), '#FFFBD0'))
    sabre = cel('M13,25Q12,44 18,58Q25,42 23,23Z', BONE, 2, 0, 1.2)
    return put(blaze + mirrored(horn) + skull('M3,1L29,-14Q32,9 17,10Q7,10 3,1Z', CHARRED, cracks, gape=9)
               + mirrored(fire_in_eye + sabre), 0, 8, .96)
