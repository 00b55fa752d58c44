"""Dwellings of straw, hide and reed."""
from math import cos, pi, sin

from art.brush.chance import uniform
from art.brush.paint import cel, cord, fill, ground_shadow, line, put
from art.brush.palette import BONE, CLAY, HIDE, INK, PAPER, PLATE, RED, SHADOW, STRAW, WOOD
from art.brush.shapes import box, oval, polyline, zigzag
from art.brush.textures import speckle
from art.scenery import PROP_INK
from art.scenery.layout import each
from art.scenery.props import ladder, tusk
from art.scenery.rocks import pebble


def thatch(reach, hem_y, top_y, neck=1.5):
    """One conical skirt of straw with a ragged hem."""
    count = int(reach * .8)
    hem = [(reach * cos(pi * step / count), hem_y + reach * .24 * sin(pi * step / count) + (0 if step % 2 else 1.7))
           for step in range(count + 1)]
    waist = top_y + (hem_y - top_y) * .42
    outline = (f'M{-neck},{top_y}H{neck}Q{reach * .68:.1f},{waist:.1f} {polyline(hem)[1:]}'
               f'Q{-reach * .68:.1f},{waist:.1f} {-neck},{top_y}Z')
    light = (fill(f'M0,{top_y - 6}L{reach * .42},{hem_y + reach}H{reach * 2}V{top_y - 6}Z', STRAW[2], .8)
             + fill(f'M0,{top_y - 4}L{-reach * 1.2},{hem_y + 6}L{-reach * .55},{hem_y + 9}Z', STRAW[0], .9))
    stalks = ''.join(f'M{x:.1f},{y:.1f}L{x * .8:.1f},{y - uniform(3, 6):.1f}' for x, y in hem[1::2])
    return cel(outline, STRAW, 0, 0, .85, light + line(stalks, '#94602A', .55, .8))


def hut(radius=19, wall=CLAY, paint=BONE[1]):
    frieze = line(zigzag(-radius, -4, 2 * radius, 3, 2.5), paint, 1)
    shade = fill(oval(0, -16, radius + 4, 9), SHADOW, .35) + fill(f'M{radius * .5},-20h20v30h-20Z', SHADOW, .28)
    body = cel(f'M{-radius},-18V-1Q0,9 {radius},-1V-18Z', wall, 0, 0, .9, frieze + shade)
    door = cord('M-8,3V-4Q-3.5,-11 1,-4V3.8', BONE[1], 1.3, .6) + fill('M-7.4,3.4V-4Q-3.5,-10 .4,-4V4Z', PLATE)
    roof = (cord('M0,-34l-3,-7M0,-34l3,-7M0,-34v-8', WOOD[1], 1.1, .55) + thatch(radius + 5, -15, -30, 7)
            + thatch(radius * .82, -23, -35, 2) + cord('M-3,-34q3,1.5 6,0', RED[1], 1.6, .55))
    return ground_shadow(4, 1, radius + 5, 7) + body + door + roof


def grass_dome():
    """A beehive hut of bound grass."""
    courses = line('M-18,-6Q0,1 18,-6M-16,-13Q0,-7 16,-13M-11,-20Q0,-16 11,-20', WOOD[2], .9)
    stalks = line(''.join(f'M{x},{y}l{x * .06:.1f},3.5' for y in (-22, -15, -8, -2) for x in range(-15 - y % 3, 17, 4)),
                  STRAW[2], .55)
    return (ground_shadow(3, 1, 20, 6) + cord('M0,-24l-2,-5M0,-24l2,-5', STRAW[1], 1.4, .5)
            + cel('M-17,0C-20,-33 20,-33 17,0Q0,7-17,0Z', STRAW, 4.5, 1.6, .85, stalks + courses)
            + cord('M-8,3Q-9,-9-3,-9T2,3.4', WOOD[1], 1.3, .55) + fill('M-7.4,3.2Q-8,-8.2-3,-8.2T1.4,3.6Z', PLATE))


def hide_tent():
    """Hides stitched over bent poles."""
    patches = (fill('M-28,-14Q-12,-22-2,-18L2,-40H-28Z', PAPER[1]) + fill('M8,-36L10,-14Q20,-16 30,-10V-36Z', CLAY[1])
               + line('M-26,-14Q-12,-22-2,-18L2,-36M8,-34L10,-14Q20,-16 28,-10', INK, .7, .8, '1.2 1.8')
               + speckle(-20, -30, 16, 10, WOOD[2], 9, .9, 1.3) + fill('M6,-38Q20,-18 14,8H34V-38Z', SHADOW, .25))
    return (ground_shadow(4, 1, 28, 7) + cord('M-7,-28l13,-12M7,-28l-13,-12', WOOD[1], 1.6, .65)
            + cel('M-25,0C-27,-43 27,-43 25,0Q0,8-25,0Z', HIDE, 0, 1.5, .9, patches)
            + fill('M-11,4Q-12,-16-2,-18Q8,-16 7,4Z', PLATE) + put(tusk(), -11, 5, .8, 4)
            + put(tusk(), 7, 5, .8, -4, True) + each(pebble, '-24,2 -18,4 23,2.5 16,4.5'))


def stilt_granary():
    weave = line('M-14,-14q14,4 28,0M-14,-18q14,4 28,0M-6,-26v18M0,-26v18M6,-26v18', HIDE[2], .7)
    return (ground_shadow(3, 0, 17, 5) + cord('M-9,-1v-10M9,-1v-10M0,2v-10', WOOD[1], 2.2, .7)
            + cel(box(-14, -11, 28, 4, 1), WOOD, 1, .7, PROP_INK)
            + cel('M-10,-11Q-15,-19-10,-28H10Q15,-19 10,-11Q0,-8-10,-11Z', HIDE, 3, 1, .85, weave)
            + fill('M-6,-13v-7h6v7.4Z', PLATE) + thatch(17, -26, -41) + put(ladder(15, 5), -9, 4))


def reed_house():
    """The barrel-vaulted house of the marshes."""
    hoops = line(''.join(f'M{-2 + step * 6},{-25 - step * 2}q14,-1 15,25' for step in range(1, 4)), STRAW[2], 1)
    vault = cel('M-4,-25L16,-31C26,-31 30,-18 29,-7L10,1Z', (STRAW[1], '#D4A044', '#A87432'), 3, 1.4, .8, hoops)
    lattice = line(''.join(f'M{x},-12l10,-14M{x},-26l10,14' for x in range(-22, 10, 4)) + 'M-20,-12H12', STRAW[2], .55)
    front = cel('M-18,0C-20,-33 12,-33 10,1Z', STRAW, 1.4, 1.2, .8, lattice)
    posts = ''.join(cel(f'M{x - 1.8},1.5L{x - 1},{-height}h2L{x + 1.8},1.5Z', STRAW, .9, .5, .55,
                        line(f'M{x - 3},-5h6m-6,-7h6m-6,-7h6', RED[1], .9))
                    for x, height in ((-18, 21), (-10, 29), (2, 29), (10, 21)))
    return ground_shadow(7, -1, 26, 7) + vault + front + fill('M-7.4,.6V-7Q-4,-13-.6,-7V.8Z', PLATE) + posts
