"""The icons' line weight, and the small things that several of them show."""
from art.brush.paint import cel, cord, fill, inked, line, put
from art.brush.palette import BONE, GOLD, LEAF, STRAW, WOOD
from art.brush.shapes import capsule, oval, pts

OUTLINE = 1.05
EARTH = ('#B98650', '#8E5C38', '#6A402C')
COPPER = ('#FFC29A', '#EE7E46', '#B04A2C')
WATER = ('#B4F0EC', '#5CC8DC', '#3898C4')
GLEAM = '#FFFBEA'


def solid(path, material, inner=''):
    """A main shape."""
    return cel(path, material, 1.7, 1, OUTLINE, inner)


def detail(path, material, inner=''):
    """A small or thin shape, which a full crescent and outline would drown."""
    return cel(path, material, .9, .6, .75, inner)


def stick(start, end, radius=1.7, material=WOOD):
    return cel(capsule(start, end, radius), material, radius * .65, .6, .95)


def binding(path, colour=STRAW[0]):
    return cord(path, colour, 1.3, .55)


def pair(drawing):
    return drawing + put(drawing, flip=True)


def beads(places, radius, material):
    shine = radius * .35
    return ''.join(detail(oval(x, y, radius), material, fill(oval(x - shine, y - shine, radius * .26), GLEAM, .9))
                   for x, y in pts(places))


def leaf(x, y, angle, size=1, material=LEAF):
    """Grows from (x, y), 14 points long at size 1."""
    blade = cel('M0,0C-6,-3-5,-10 0,-14C5,-10 6,-3 0,0Z', material, 1.3, .7, .8 / size,
                line('M0,0V-10M0,-3l-2.4,-2.4M0,-5l2.2,-2.4', material[2], .7))
    return put(blade, x, y, size, angle)


def sparkle(x, y, size=1, colour=GLEAM):
    return put(fill('M0,-4Q.6,-.6 4,0Q.6,.6 0,4Q-.6,.6-4,0Q-.6,-.6 0,-4Z', colour), x, y, size)


def eye(x, y, radius=1.5):
    return fill(oval(x, y, radius, radius * 1.15), '#24120C') + fill(oval(x - .4, y - .6, radius * .38), '#FFFFFF')


def streaks(path):
    """The lines that show speed or a blow."""
    return line(path, GLEAM, 1.1, .85)


def soil(top):
    """Runs out of the tile at both sides and below."""
    clods = line(f'M-14,{top + 5}h3M-5,{top + 7}h2M6,{top + 4.5}h3M12,{top + 7}h2', EARTH[2], 1)
    return cel(f'M-22,{top + 3}Q0,{top - 3} 22,{top + 3}V24H-22Z', EARTH, 0, 1.2, .9, clods)


def waves(top):
    """Runs out of the tile at both sides and below."""
    return cel(f'M-24,{top}' + 'q4,4 8,0' * 6 + 'V24H-24Z', WATER, 0, 1.2, .8,
               line(f'M-13,{top + 6}h5M0,{top + 7}h4M9,{top + 5.5}h4', WATER[0], .9))


def wheat_ear():
    """Its stalk passes through the origin; the tip is 22 points above."""
    seed = cel('M0,0C-3,-2-2.6,-5 0,-7C2.6,-5 3,-2 0,0Z', GOLD, 1, .5, .65)
    return (cord('M0,9V-12', STRAW[1], 1.2, .7) + put(seed, 0, -15.5)
            + ''.join(put(seed, 0, y, .85, angle) for y in (-14, -10.4, -6.8) for angle in (-38, 38)))


def shell():
    ribs = line('M0,-5L-5,4M0,-5L-1.8,6M0,-5L1.8,6M0,-5L5,4', '#D0907C', .7)
    return solid('M-2.6,-6H2.6L2.2,-4L7,1Q7,4 4.6,4.4Q3.6,6.6 1.6,6Q0,7.4-1.6,6Q-3.6,6.6-4.6,4.4Q-7,4-7,1L-2.2,-4Z',
                 BONE, ribs)


def arrow_head(material):
    """Points up from the origin."""
    return inked('M0,-7L4,1L0,-.6L-4,1Z', material[0], .8) + fill('M0,-7L4,1L0,-.6Z', material[1])
