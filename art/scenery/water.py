"""Lakes, rivers, canals and what floats on them."""
from art.brush.chance import uniform
from art.brush.paint import cel, clip, cord, fade, fill, fx, inked, line, put
from art.brush.palette import BONE, DARKWOOD, INK, RED, STRAW, WATER, WOOD
from art.brush.shapes import oval, polyline, smooth, wobble, zigzag
from art.scenery.layout import rounded, scatter
from art.scenery.plants import FOAM

SHALLOW = '#8ADBCB'
DEPTHS = ('#3AA3B8', '#2F8DAE')
BEACH = '#F0DCA4'


def glints(area, count):
    return line(''.join(f'M{x:.0f},{y:.0f}h{uniform(4, 13):.0f}' for x, y in scatter(area, count, 14)),
                '#B5EEE2', 1.1, .5)


def lake(shore, depths=(), islands=(), beach=14):
    """Water inside the outline `shore`; `depths` are ever deeper outlines, and the ground shows through `islands`."""
    outline = smooth(wobble(shore, 30, 1.5)) + ''.join(smooth(island) for island in islands)
    sands = smooth(wobble(shore, 30, beach * .3))
    bank = (fade(line(sands + outline, '#7F9C44', beach + 6), .4) + line(sands, BEACH, beach)
            + line(outline, BEACH, beach * .7) + put(line(outline, '#C9A470', 3.5), 0, -1.5))
    deep = ''.join(fx('blur', fill(smooth(depth), colour)) for depth, colour in zip(depths, DEPTHS))
    surface = (deep + line(outline, SHALLOW, beach, .7) + put(line(outline, DEPTHS[1], 4.5, .45), 1, 2)
               + line(outline, FOAM, 2.8) + glints(shore, 70))
    return bank + fill(outline, WATER) + clip(outline, surface) + line(outline, INK, .8, .75)


def canals(routes, width=4):
    path = ''.join(polyline(rounded(route, 2)) for route in routes)
    return (line(path, '#C9A470', width + 4.5) + line(path, '#6E5A3C', width + 1.1) + line(path, WATER, width)
            + line(path, FOAM, .8, .7, '4 9 1 7'))


def wake(reach):
    return (fill(oval(2, 2, reach, 4), '#1E6F8E', .4)
            + line(f'M{-reach},2Q0,9 {reach + 1},2', FOAM, 1))


def canoe():
    hull = cel('M-23,-8Q0,-5 23,-8Q19,3 0,3Q-19,3-23,-8Z', WOOD, 2, 0, .8,
               line(zigzag(-15, -2, 30, 2, 2.5), BONE[1], .8))
    hollow = inked('M-23,-8Q0,-12 23,-8Q0,0-23,-8Z', WOOD[0], .6) + fill('M-17,-7.6Q0,-10 17,-7.6Q0,-2.6-17,-7.6Z',
                                                                         DARKWOOD[2])
    return wake(22) + hull + hollow + cord('M-6,-7L12,-13', WOOD[0], 1.1, .5) + inked(oval(14, -13.6, 3.4, 1.5),
                                                                                      WOOD[0], .5)


def reed_boat(sail=False):
    bundles = line('M-22,-10Q0,5 22,-10M-20,-5Q0,7 20,-5', STRAW[2], .6) + line(
        'M-17,-9l-3,4M-9,-5l-1,8M9,-5l1,8M17,-9l3,4', RED[1], 1.2)
    hull = cel('M-24,-17Q-19,-4 0,-4Q19,-4 22,-14Q22,-19 26,-18C27,-3 16,3 0,3C-16,3-25,-3-24,-17Z', STRAW, 1.8, .8, .8,
               bundles)
    stripes = line('M-7,-38Q-1,-25-6,-11M7,-38Q13,-25 8,-11', RED[1], 4)
    rig = (cord('M0,-4V-41', WOOD[1], 1.5, .6) + line('M0,-40L-23,-15M0,-40L23,-15', INK, .5)
           + cel('M-14,-37H14Q20,-24 15,-12Q1,-15-13,-12Q-8,-24-14,-37Z', BONE, 2, .8, .7, stripes)
           + cord('M-16,-37H16', WOOD[0], 1.2, .55))
    return wake(20) + (rig if sail else '') + hull
