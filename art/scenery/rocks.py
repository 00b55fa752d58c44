"""Stones, mountains and cliffs."""
from art.brush.chance import rnd, uniform
from art.brush.paint import cel, clip, fill, ground_shadow, inked, line, put
from art.brush.palette import INK, OLIVE, PLATE, ROCK, SHADOW
from art.brush.shapes import blob, poly, polyline, pts, smooth, soft, wobble
from art.scenery import PROP_INK
from art.scenery.layout import each
from art.scenery.plants import bush

FAR_ROCK = ('#E0CCC4', '#B9A2AC', '#8C7C9C')
SANDSTONE = ('#F7C98E', '#DE9A60', '#AC6450')
LIMESTONE = ('#FFF3D4', '#EBD3A6', '#BC9A82')
# Outline, sunlit top and shaded side of each kind of boulder.
BOULDERS = (
    ('-9,0 -8.5,-5 -5,-9 3,-10 8,-5 9,0 2,2', '-9,-5 -3,-4 2,-5 3,-12 -9,-12', '3,-11 2,-5 4,3 12,3 12,-11'),
    ('-8,0 -7,-7 -2,-13 3,-11 7,-4 8,0 1,2', '-9,-6 -3,-6 0,-9 -1,-15 -9,-15', '-1,-14 0,-9 3,-4 1,3 12,3 12,-14'),
    ('-11,0 -10,-4 -4,-7 6,-7.5 10,-4 10,0 3,2', '-12,-4 -4,-3 4,-4 7,-9 -12,-9', '7,-9 4,-4 5,3 12,3 12,-9'),
)
# The left and right skyline of each kind of peak, in half-widths and heights.
PEAKS = (
    ('-1,0 -.84,.22 -.7,.28 -.58,.53 -.42,.58 -.28,.84 -.1,1', '.1,.97 .26,.76 .4,.7 .54,.44 .7,.38 .86,.14 1,0'),
    ('-1,0 -.86,.3 -.72,.42 -.6,.68 -.42,.6 -.24,.8 -.04,1', '.06,.94 .2,.72 .38,.62 .56,.52 .66,.3 .84,.2 1,0'),
    ('-1,0 -.8,.16 -.64,.36 -.52,.42 -.4,.68 -.26,.8 -.14,1', '.04,.9 .2,.7 .4,.8 .56,.56 .72,.44 .84,.16 1,0'),
)


def pebble(stone=ROCK):
    return cel(blob(0, -1, 3.2, 2.3, 6), stone, 1, .7, .6)


def boulder(stone=ROCK):
    outline, top, side = rnd.choice(BOULDERS)
    facets = fill(poly(side), stone[2]) + fill(poly(top), stone[0])
    chip = put(pebble(stone), rnd.choice((-9, 10)), 2, .9)
    return ground_shadow(1, 0, 10) + cel(soft(wobble(outline, 20, .7), 1.4), stone, 0, 0, PROP_INK, facets) + chip


def menhir(half_width, height, carving='', stone=ROCK):
    outline = [(-half_width, 0), (-half_width * .85, 2 - height), (-half_width * .3, -height),
               (half_width * .8, 1 - height), (half_width, 0), (0, 1.6)]
    return ground_shadow(3, 0, half_width * 1.6) + cel(soft(wobble(outline, 14, .6), 1.8), stone, half_width * .55, 1.1,
                                                       .85, carving, 1)


def cairn(stone=ROCK):
    return ground_shadow(1, 0, 8) + ''.join(cel(blob(uniform(-.7, .7), y, rx, rx * .5, 7), stone, 1.2, .8, .65)
                                            for y, rx in ((-2, 6.5), (-6.5, 5), (-10, 3.6), (-12.8, 2.2)))


def _scree(half_width, depth, stone, shrubs):
    drawing = ''
    for index, share in enumerate((-.95, -.72, -.55, -.25, .3, .55, .8, .95)):
        thing = bush(shrubs) if shrubs and index % 3 == 0 else boulder(stone)
        drawing += put(thing, share * half_width + uniform(-3, 3), depth * (1 - share * share) + uniform(0, 2),
                       uniform(.45, .85))
    return drawing


def peak(half_width, height, stone=ROCK, snow=False):
    """A lit left face and a shaded right face, split by a zigzag ridge."""
    def scaled(points):
        return [((x + uniform(-.02, .02)) * half_width, (uniform(-.015, .015) - y) * height) for x, y in pts(points)]

    left, right = map(scaled, rnd.choice(PEAKS))
    foot = scaled('.78,-.06 .6,-.03 .44,-.11 .2,-.14 0,-.07 -.3,-.13 -.5,-.05 -.7,-.08')
    dark_side = poly(left[-1:] + scaled('.04,.8 -.06,.64 .14,.46 .05,.3 .28,.12 .22,-.2 1.2,-.2 1.2,1.2 0,1.2'))
    faces = (fill(poly(left[:3:-1] + scaled('-.36,.36 -.24,.56 -.18,.46 -.1,.76')), stone[0])
             + fill(poly(left[3::-1] + scaled('-.74,.02 -.66,.16 -.6,.1')), stone[0])
             + fill(poly(left[4:5] + scaled('-.46,.3 -.32,.14 -.4,-.1 -.14,-.12 -.2,.18 -.36,.36')), stone[2], .45)
             + fill(dark_side, stone[2])
             + fill(poly(right[2:3] + scaled('.34,.5 .44,.3 .4,.1 .56,.26 .46,.48')), stone[1], .55))
    cracks = ''.join(f'M{uniform(-.6, .6) * half_width:.1f},{-uniform(.04, .42) * height:.1f}l3,-1.6l4,.8'
                     for _ in range(7))
    if snow:
        cap = poly(scaled('-.5,.7 -.36,.62 -.27,.72 -.17,.58 -.05,.7 .1,.58 .2,.7 .42,.6 .6,.7 .6,1.2 -.5,1.2'))
        faces += fill(cap, '#FFF8EA') + clip(cap, fill(dark_side, '#C3BEDC'))
    body = soft(left + right + foot, 2.5)
    return (ground_shadow(half_width * .1, 2, half_width, height * .17, .34) + fill(body, stone[1])
            + clip(body, faces + line(cracks, INK, .6, .35)) + line(polyline(left + right), INK, 1)
            + _scree(half_width, height * .11, stone, OLIVE))


def mesa(half_width, height, stone=SANDSTONE, scree=True):
    """A flat-topped cliff of banded rock on a skirt of rubble."""
    def scaled(points):
        return [((x + uniform(-.025, .025)) * half_width, (uniform(-.02, .02) - y) * height) for x, y in pts(points)]

    rim = scaled('-.56,.9 -.36,.84 -.12,.86 .1,.81 .34,.86 .54,.9')
    back = scaled('.46,.98 .14,1.02 -.2,1 -.48,.98')
    left, right = scaled('-1,0 -.8,.2 -.72,.3 -.7,.56 -.6,.6'), scaled('.6,.66 .68,.62 .7,.32 .8,.22 1,0')
    foot = scaled('.7,-.07 .3,-.12 0,-.08 -.34,-.12 -.7,-.07')
    skyline = left + rim[:1] + back[::-1] + rim[-1:] + right
    faces = ''.join(line(smooth(scaled([(x, level + abs(x) * .09) for x in (-1, -.5, 0, .5, 1)]), False), stone[tone],
                         height * thick, .6) for level, tone, thick in ((.68, 0, .07), (.55, 2, .035), (.4, 0, .05)))
    for x, y in rim[1:4]:
        faces += fill(poly([(x, y), (x + half_width * .09, y + 2), (x + half_width * .05, -height * .24),
                            (x - 1, -height * .4)]), stone[2], .65)
    faces += fill(poly(scaled('-1.1,.3 -.7,.3 -.5,.2 -.36,.3 -.1,.17 .1,.27 .4,.2 .5,-.2 -1.1,-.2')), stone[0], .55)
    faces += fill(poly(rim[4:5] + scaled('.3,.6 .4,.5 .36,.24 .54,-.2 1.2,-.2 1.2,1')), stone[2])
    faces += fill(poly(rim + scaled('.6,1.2 -.6,1.2')), stone[0]) + line(polyline(rim), INK, .6, .5)
    body = soft(skyline + foot, 2)
    return (ground_shadow(half_width * .12, 2, half_width, height * .18, .3) + fill(body, stone[1]) + clip(body, faces)
            + line(polyline(skyline), INK, .95) + (_scree(half_width, height * .1, stone, None) if scree else ''))


def cave_mouth(inner='', stone=ROCK):
    return (inked(soft('-12,3 -11,-9 -5,-18 4,-19 10,-10 12,4'), '#5C4048')
            + fill(soft('-7,3 -7,-8 -2,-14 5,-14 9,-7 11,4'), PLATE) + inner
            + each(lambda: boulder(stone), '-15,6,.7 14,7,.6'))


def termite_mound():
    earth = ('#E9A86A', '#C97E48', '#9A5838')
    outline = soft('-9,1 -7,-7 -6,-14 -3,-10 -1,-24 2,-23 4,-11 6,-15 8,-6 10,1 0,3', 1.8)
    return ground_shadow(2, 0, 11) + cel(outline, earth, 2.4, .9, PROP_INK,
                                         line('M-3,-10l1,7M4,-11l-1,6', SHADOW, .6, .4))
