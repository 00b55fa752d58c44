"""Trade, law and the state. The last two fill the wide tile, 62 by 44 points."""
from art.brush.paint import cel, cord, fill, glow, inked, line, put
from art.brush.palette import BONE, CLAY, GOLD, HIDE, INK, LEAF, PLATE, RED, ROCK, STRAW, TEAL, WOOD
from art.brush.shapes import oval, poly, pts, rect, soft
from art.figures import cast
from art.figures.animals import SLATE
from art.figures.face import portrait
from art.figures.look import LAPIS
from art.icons.parts import arrow_head, beads, detail, shell, solid, sparkle, stick
from art.interface import emblems
from art.scenery.mudbrick import ADOBE, BRICK


def barter():
    arrow = cord('M-1,-13Q10,-14 12,-6', GOLD[1], 2.4, .8) + put(arrow_head(GOLD), 12, -6.5, 1, 172)
    return arrow + put(arrow, rot=180) + put(emblems.food(), -7.5, -6, .6) + put(shell(), 8, 8.5, 1.05, -20)


def scales():
    def pan(x, y, load):
        return put(line('M-5.4,0L0,-13L5.4,0', BONE[0], .8) + load + detail('M-6.4,0H6.4Q5,5 0,5T-6.4,0Z', GOLD), x, y)

    return (stick((0, -13), (0, 13), 1.5) + solid('M-8,16Q-6,11 0,11T8,16Z', WOOD)
            + pan(-10, 5, beads('-2,-1.4 2,-1.4 0,-4', 2, RED))
            + pan(10, 1, detail(soft('-3,0 -2,-5 2,-5 3,0', 1), TEAL))
            + stick((-11, -8.4), (11, -12.4), 1.3, GOLD) + beads('0,-10.4', 2.3, GOLD))


def coins():
    edge = cel('M-7,0v2.6a7,2.8 0 0 0 14,0V0Z', GOLD, 1.4, 0, .8) + inked(oval(0, 0, 7, 2.8), GOLD[0], .6)
    stamp = line(oval(0, 0, 7.2), GOLD[2], .8) + sparkle(0, 0, 1.4, GOLD[2]) + put(sparkle(0, 0, 1.1, GOLD[2]), rot=45)
    return (''.join(put(edge, x, y) for x, y in pts('8,10 9,6 8,2 8.6,-2 7.6,-6 8,-10'))
            + put(solid(oval(0, 0, 10), GOLD, stamp), -5.5, 5) + sparkle(-9, -11, 1.1))


def clay_tablet():
    wedge = fill('M0,-1.5L5,0L0,1.5Z', '#6E2F22')
    marks = ((-9, -9, 0), (-2, -11, 90), (1, -9, 0), (-8, -4.5, 90), (-5, -4.5, 90), (-2, -2, 0), (-9, 5, 0),
             (-9, 8, 0), (-2, 4, 90))
    script = line('M-12,-5.4H10M-12,2H10', HIDE[2], .7) + ''.join(put(wedge, x, y, 1, angle) for x, y, angle in marks)
    return (put(solid(soft('-13,-14 10,-14 10,14 -13,14', 4.5), HIDE, script), -1, 0, 1, -6)
            + solid(poly('3,10 4,4 13,-13 16.4,-11 7.4,6'), LEAF, line('M8,-5l4,2', LEAF[2], .9)))


def law_stele():
    relief = (fill(oval(0, -10.5, 2.4), GOLD[1])
              + line('M0,-15v1M-4.6,-10.5h1M3.6,-10.5h1M-3.4,-14l.7,.7M3.4,-14l-.7,.7', GOLD[1], 1))
    rows = ''.join(fill(oval(-5.4, y, 1), RED[2]) + line(f'M-2.6,{y}H6.4', INK, 1.2, 1, dash)
                   for y, dash in ((-2.5, '3 2'), (1.5, '1 2 4 2'), (5.5, '5 2'), (9.5, '2 2')))
    stele = solid('M-10,14V-7C-10,-20 10,-20 10,-7V14Z', BONE, fill(rect(-11, -19, 22, 13.4), LAPIS[1]) + relief + rows)
    return stele + solid(soft('-13,12.6 13,12.6 15,17 -15,17', 1), SLATE)


def planned_town():
    def house(x, y, height, roof):
        walls = poly([(-5.5, 0), (0, 3.2), (5.5, 0), (5.5, -height), (0, -3.2 - height), (-5.5, -height)])
        return put(inked(walls, ADOBE[0], .8) + fill(f'M0,3.2L5.5,0V{-height}H0Z', ADOBE[2])
                   + inked(f'M-5.5,{-height}l5.5,3.2l5.5,-3.2l-5.5,-3.2Z', roof[1], .4)
                   + fill('M-3.8,1v-3l2,1.1v3Z', PLATE), x, y)

    streets = line('M-9,0L9,11M9,0L-9,11', BONE[0], 2.4)
    return (solid(soft('0,-5.5 19,5.5 0,16.5 -19,5.5', 2), LEAF, streets) + house(0, -2, 11, GOLD)
            + house(-10.5, 4.5, 7, RED) + house(10.5, 4.5, 8, LAPIS) + house(0, 11.5, 4.5, CLAY))


def ranks():
    def bust(look, x, y, size):
        return put(solid('M-7,14Q-7,5 0,5T7,14Z', look.cloth) + portrait(look), x, y, size, flip=x > 0)

    steps = solid(soft('-34,16 -12,16 -12,10 12,10 12,16 34,16 34,26 -34,26', 1), ROCK,
                  line('M-9,17l3,-3l3,3l3,-3l3,3l3,-3l3,3', RED[1], 1.2))
    return (glow(0, -6, 24) + bust(cast.FARMER, -20, 3, 1.05) + bust(cast.WARRIOR, 20, 3, 1.05)
            + bust(cast.CHIEF, 0, -4, 1.15) + steps)


def ziggurat():
    def tier(reach, top, height, clay):
        niches = line(f'M{3 - reach},{top + height / 2 + 1}H{reach}', clay[2], 1.8, 1, '.1 4')
        outline = poly([(1.5 - reach, top), (reach - 1.5, top), (reach, top + height), (-reach, top + height)])
        return solid(outline, clay, line(f'M{-reach},{top + 1.4}H{reach}', LAPIS[1], 1.4) + niches)

    treads = line(''.join(f'M-6,{y}H6' for y in range(-8, 21, 3)), STRAW[2], .8)
    return (glow(0, -10, 28) + solid(rect(-6, -19, 12, 9), GOLD) + fill('M-2,-10v-4a2,2 0 0 1 4,0v4Z', PLATE)
            + tier(13, -10, 9, ADOBE) + tier(20.5, -1, 10, BRICK) + tier(28, 9, 11, BRICK)
            + detail(poly('-2.6,-10 2.6,-10 5.4,21 -5.4,21'), BONE, treads) + sparkle(-21, -12) + sparkle(22, -9, .8))
