"""Small made things: fire, vessels, stores, weapons, fences and ornaments."""
from math import cos, pi, sin

from art.brush.chance import rnd, uniform
from art.brush.paint import cel, cord, fill, glow, ground_shadow, inked, line, put
from art.brush.palette import AMBER, BONE, CLAY, DARKWOOD, FLINT, GOLD, HIDE, INK, PAPER, RED, STRAW, TEAL, WOOD
from art.brush.shapes import capsule, oval, polyline, pts, ring, soft, zigzag
from art.scenery import PROP_INK
from art.scenery.layout import each, spaced
from art.scenery.rocks import pebble

OCHRE = '#A8391F'
FIRE = ('#FF9A48', '#F2622A', '#CC3C24')
BRONZE = ('#FFCF8A', '#D98A3C', '#9A5428')


def flame():
    outline = ('M0,0C-9,0-12,-7-10,-13C-9,-16-8,-17-8,-20C-6,-19-5,-17-4.5,-16C-5,-21-1,-24 1,-29C5,-25 6,-21 6,-18'
               'C7,-19 8,-20 9,-22C12,-15 14,0 0,0Z')
    core = (fill('M0,0C-7,-1-8,-7-6,-12Q-5,-10-3,-10Q-3,-15 1,-20Q3,-16 3.5,-11L6.5,-13C9,-6 6,-1 0,0Z', '#FFB52E')
            + fill('M0,0C-5,-2-3,-7 .5,-11C3,-7 5,-2 0,0Z', '#FFF4B8'))
    return put(cel(outline, FIRE, 1.6, 1, 1, core), scale=.62)


def log(length=20, radius=2.8):
    half = length / 2
    return (ground_shadow(0, 0, half + 2, 2.5) + cel(capsule((-half, -radius), (half, -radius - 1), radius), WOOD, 1.4,
                                                     .8, .7, line(f'M{-half + 5},{-radius}h{half}', WOOD[2], .6))
            + inked(oval(-half, -radius, radius * .75, radius), HIDE[0], .4) + fill(oval(-half, -radius, .7), HIDE[2]))


def campfire():
    sticks = cord('M-7,-2L7,1M7,-2L-7,1', WOOD[1], 2.4, .6)
    return (glow(0, -2, 40, 26, .75) + fill(oval(0, 0, 11, 4.5), '#5A3020') + each(pebble, ring(0, 1, 12, 5, 10))
            + sticks + put(flame(), 0, -1))


def torch(height=18):
    bowl = cel(f'M-4,{-height}h8l-2,4h-4Z', BRONZE, 1, .5, .6)
    return (ground_shadow(1, 0, 4) + glow(0, -height - 4, 15) + cord(f'M0,0V{-height}', DARKWOOD[1], 1.5, .6)
            + put(flame(), 0, 1 - height, .55) + bowl)


def pot(glaze=CLAY):
    band = fill('M-8,-7.5Q0,-6 8,-7.5V-4Q0,-2.5-8,-4Z', '#6E2F22') + line(zigzag(-6, -6.2, 12, 2, 1.5), BONE[1], .55)
    return (ground_shadow(0, 0, 6) + cel('M-3.4,-12Q-2,-10-3.4,-9C-7.5,-6.5-5.5,-1-2,0H2C5.5,-1 7.5,-6.5 3.4,-9'
                                         'Q2,-10 3.4,-12Z', glaze, 1.4, .6, .65, band)
            + inked(oval(0, -12, 3.8, 1.3), glaze[0], .55) + fill(oval(0, -12, 2.6, .7), '#54261C'))


def amphora(glaze=CLAY):
    body = cel('M-2.4,-17H2.4L1.8,-13C7,-11 5,-4 1.6,0H-1.6C-5,-4-7,-11-1.8,-13Z', glaze, 1.4, .6, .65,
               line('M-6,-9.5q6,1.5 12,0M-6,-7.5q6,1.5 12,0', BONE[1], .6))
    return ground_shadow(0, 0, 5) + cord('M-2,-15q-4,0-2,4M2,-15q4,0 2,4', glaze[1], .7, .45) + body


def pots():
    return put(amphora(), -1, -3) + put(pot(TEAL), 7, 1, .75) + put(pot(), -6, 2, .85)


def basket(fruit=RED[1]):
    heap = ''.join(inked(oval(x, y, 1.8), fruit, .4) for x, y in pts('-1.6,-9 1.8,-9 -3.6,-7 0,-7 3.6,-7'))
    weave = line('M-7,-4H7M-7,-2H7M-3,-6v7M0,-6v7M3,-6v7', STRAW[2], .5)
    return ground_shadow(0, 0, 7) + heap + cel('M-6.5,-6.4Q0,-5 6.5,-6.4L4.5,0Q0,1.4-4.5,0Z', STRAW, 1.2, .6, .6, weave)


def sack(content=GOLD):
    return (ground_shadow(0, 0, 7) + cel('M-4.5,-9C-7,-4-7,1 0,.6C7,1 7,-4 4.5,-9Z', PAPER, 1.6, .7, .65)
            + cel('M-4.5,-9Q0,-15 4.5,-9Z', content, .8, .6, .5) + cord('M-4.8,-8.8q4.8,2 9.6,0', PAPER[0], 1.4, .5))


def sheaf():
    outline = 'M-7,0L-2.5,-9L-7,-16L-4,-16L-3,-19L0,-17L3,-19L4,-16L7,-16L2.5,-9L7,0Q0,3-7,0Z'
    stalks = line('M-3,0L-1,-8L-3,-15M2,0L1,-8L2,-15', STRAW[2], .6)
    return ground_shadow(0, 0, 8) + cel(outline, STRAW, 2, 1, PROP_INK, stalks) + cord('M-2.6,-9h5.2', RED[1], 1.4, .5)


def haystack():
    stalks = line(''.join(f'M{uniform(-8, 8):.1f},{uniform(-15, -4):.1f}l{uniform(-1, 1):.1f},4' for _ in range(12)),
                  STRAW[2], .6)
    return (ground_shadow(2, 0, 13) + cord('M0,-16v-6', WOOD[1], 1.2, .5)
            + cel('M-12,0C-12,-23 12,-23 12,0L8,2L5,1L1,3L-3,1.4L-7,2.4Z', STRAW, 3, 1.4, PROP_INK, stalks))


def tusk():
    return cel('M-3,0C-8,-12-4,-25 9,-31C1,-22 0,-12 3.5,0Q0,2-3,0Z', BONE, 1.8, .7, .8,
               line('M-6,-5l9,-1M-6,-8l9,-1', RED[1], 1.4))


def horned_skull():
    horns = ''.join(put(cel('M2,-9Q11,-8 10,-17Q8,-12 2,-12Z', BONE, .7, .4, .55), flip=flip) for flip in (False, True))
    eyes = fill(oval(-1.9, -7.4, 1.1, 1.4) + oval(1.9, -7.4, 1.1, 1.4) + oval(0, -2, .7, 1), INK)
    return horns + cel(soft('-4.4,-12 4.4,-12 4.6,-6 2.2,.5 -2.2,.5 -4.6,-6', 1.6), BONE, 1.1, .5, .6, eyes)


def ribcage():
    ribs = ''.join(cord(f'M{x},0q-4,{-height * .7} 3,{-height}', BONE[1], 1.5, .55)
                   for x, height in ((-11, 8), (-6, 12), (-1, 13), (4, 11)))
    return (ground_shadow(0, 0, 17, 3, .25) + cord('M-15,0H11', BONE[2], 1.5, .55) + ribs
            + put(horned_skull(), 17, 4, .8, -22))


def spear(head=FLINT, length=26):
    point = cel(soft('0,-9 3,-3 1.4,.6 -1.4,.6 -3,-3', .5), head, 1.4, .5, .6)
    return cord(f'M0,0V{-length}', WOOD[0], 1.2, .6) + put(point + line('M-1.2,1.6h2.4', RED[1], 1.6), 0, -length)


def hide_shield(paint=RED):
    mark = fill('M0,-16L3,-10L0,-4L-3,-10Z', BONE[1]) + fill('M0,-12.4L1.2,-10L0,-7.6L-1.2,-10Z', INK)
    return cel('M0,-20C8,-15 8,-5 0,0C-8,-5-8,-15 0,-20Z', paint, 1.5, .8, .7, mark)


def round_shield(paint=RED):
    """Centred on the origin."""
    return cel(oval(0, 0, 4.6), BRONZE, .8, .5, .6) + fill(oval(0, 0, 3.3), paint[1]) + inked(oval(0, 0, 1.1),
                                                                                              BRONZE[0], .35)


def banner(cloth=RED, height=24):
    flag = cel('M0,0Q5,-2 8,0T15,0L11.5,3.4L15,7Q11,9 8,7T0,7Z', cloth, 1.2, .6, .6, fill(oval(4.5, 3, 1.5), GOLD[0]))
    return (put(flag, 0, 2 - height) + cord(f'M0,0V{-height}', WOOD[1], 1.1, .55)
            + inked(oval(0, -height, 1.2), GOLD[1], .45))


def painted_ox(colour=OCHRE):
    """A rock painting, centred on the origin."""
    return (fill('M-9,-4C-5,-9 0,-6 8,-6C12,-5 12,0 11,2L12,9H10.5L8,3L6.5,9H5L5,2Q0,3-3,2L-3,9H-4.5L-6,3L-8.5,8.5'
                 'H-10L-8.5,1L-12,2.5Q-15,2-14,-1L-12,-4Z', colour)
            + line('M-11.5,-4Q-16,-7-13,-11M-10,-4Q-7,-8-9,-11M11,-4Q15,-3 14,2', colour, 1.1))


def handprint(colour=OCHRE):
    return fill(oval(0, 2, 4, 4.4), colour) + line('M-3,3L-7,-1M-2.5,0L-4,-6.5M0,-1L-.5,-8.5M2,0L3,-7.5M3,1L6,-4.5',
                                                   colour, 2)


def spiral(colour=RED[1]):
    return line('M0,0a1,1 0 0 1 2,0a2,2 0 0 1-4,0a3.2,3.2 0 0 1 6,-1.5', colour, .9)


def sun_disc():
    """Centred on the origin."""
    rays = [((8 if ray % 2 else 5.4) * cos(ray * pi / 10), (8 if ray % 2 else 5.4) * sin(ray * pi / 10))
            for ray in range(20)]
    return (cel(soft(rays, .5), AMBER, .5, .3, .65) + cel(oval(0, 0, 4.6), GOLD, .8, .5, .45)
            + put(spiral(CLAY[2]), -.4, 0, .7))


def totem(paint=TEAL, height=16):
    """A feathered mask on a pole."""
    plumes = ''.join(put(cel('M0,0C-2,-2-2,-5 0,-8C2,-5 2,-2 0,0Z', plume, .6, .4, .5), 0, -4, 1, turn)
                     for turn, plume in ((-42, RED), (42, RED), (0, GOLD)))
    features = (fill(oval(-2.2, -.8, 1.5, 1) + oval(2.2, -.8, 1.5, 1), BONE[0]) + fill('M0,-3L1,2.6H-1Z', GOLD[1])
                + fill(oval(-2.2, -.8, .6) + oval(2.2, -.8, .6) + oval(0, 4.6, 1.1, .8), INK))
    mask = plumes + cel('M0,-5C6.5,-5 6,4 0,8C-6,4-6.5,-5 0,-5Z', paint, 1.1, .6, .6, features)
    return ground_shadow(1, 0, 4) + cord(f'M0,0V{-height}', WOOD[1], 1.6, .65) + put(mask, 0, -height)


def hide_rack():
    frame = cord('M-11,0l1,-25M11,0l-1,-25M-13,-22h26M-13,-4h26', WOOD[1], 1.6, .7)
    hide = cel('M-7,-20Q0,-17 7,-20Q4,-13 7,-6Q0,-9-7,-6Q-4,-13-7,-20Z', PAPER, 1.2, .6, .7)
    return (ground_shadow(1, 0, 13, 3) + frame + line('M-10,-22L10,-4M10,-22L-10,-4', INK, .6) + hide
            + put(painted_ox(), 0, -13, .3))


def fish_rack():
    fish = cel('M0,2L-2,0H2L0,2C3,5 2.4,9 0,11C-2.4,9-3,5 0,2Z', ('#DDF4F0', '#8CC8D4', '#5590B0'), .9, .5, .5,
               fill(oval(-.3, 8.4, .5), INK))
    return (ground_shadow(1, 0, 13, 3) + cord('M-12,0l1,-19M12,0l-1,-19M-14,-16h28', WOOD[1], 1.4, .6)
            + ''.join(put(fish, x, -15.5, uniform(.85, 1.05)) for x in (-6, 0, 6)))


def drum():
    body = cel('M-5,-12Q-5,-6-2,-4L-3.4,0Q0,1.4 3.4,0L2,-4Q5,-6 5,-12Z', WOOD, 1.3, .6, .65,
               line(zigzag(-5, -10.5, 10, 4, 1.7), BONE[1], .55))
    return ground_shadow(0, 0, 6) + body + inked(oval(0, -12, 5, 1.8), PAPER[0], .55)


def ladder(height, lean=4):
    rungs = ''.join(f'M{lean * y / height - 2.4:.1f},{-y}h4.8' for y in range(3, int(height), 4))
    return cord(f'M-2.4,0l{lean},{-height}M2.4,0l{lean},{-height}{rungs}', WOOD[0], .8, .45)


def fence(route, step=13):
    """Posts and two rails along a line of points."""
    feet = spaced(route, step)
    rails = ''.join(polyline([(x, y - lift + uniform(-.5, .5)) for x, y in feet]) for lift in (3, 6.8))
    posts = ''.join(f'M{x:.1f},{y:.1f}l{uniform(-.8, .8):.1f},{-uniform(8.5, 10.5):.1f}' for x, y in feet)
    return (put(line(polyline(feet), '#3B2440', 3, .18), 2, .5) + cord(rails, WOOD[0], 1.1, .5)
            + cord(posts, WOOD[1], 1.9, .6))


def stake(height=17):
    """One sharpened log of a palisade."""
    lean = uniform(-1.3, 1.3)
    wood = rnd.choice((WOOD, WOOD, ('#D6A062', '#B67A42', '#86502C'), ('#B67C44', '#945C32', '#6C3E24')))
    outline = [(-3.4, 0), (lean - 3.4, 4.5 - height), (lean, -height - 1), (lean + 3.4, 4.5 - height), (3.4, 0),
               (0, 1.5)]
    tip = fill(f'M-6,{5 - height:.1f}l3,.5l2,1.4l2,-1.4l5,0v-9h-12Z', HIDE[0], .9)
    lashing = line(f'M-4,{-height * .36:.1f}q4,1.6 8,0', DARKWOOD[2], 1.3, .8)
    return cel(soft(outline, .9), wood, 2, .7, .7, tip + lashing, 1)


def wheel(radius=5):
    """A plank wheel, centred on the origin."""
    planks = line(f'M{-radius * .35},{-radius}v{2 * radius}M{radius * .35},{-radius}v{2 * radius}', WOOD[2], .6)
    return cel(oval(0, 0, radius), WOOD, 1, .7, .65, planks) + inked(oval(0, 0, 1.1), BRONZE[1], .4)


def cart(load=''):
    """The load stands on the cart's bed."""
    bed = cel(soft('-12,-13 11,-13 10,-5 -11,-5', 1), WOOD, 1.2, .8, .7, line('M-12,-9H12', WOOD[2], .6))
    return (ground_shadow(2, 0, 15, 3.5) + cord('M9,-7L22,-1', WOOD[0], 1.3, .55) + put(load, 0, -10) + bed
            + put(wheel(), -1, -4.5))
