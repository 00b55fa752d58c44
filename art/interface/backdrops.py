"""Quiet, tone-on-tone walls and landscapes that lie behind the interface. All are 800 points wide."""
from art.brush.chance import rnd, uniform
from art.brush.paint import cel, fade, fill, glow, gradient, line, put
from art.brush.palette import SHADOW, WOOD, mix, tint
from art.brush.shapes import blob, box, capsule, oval, polyline, puff, rect, ring, smooth, soft
from art.brush.textures import speckle
from art.figures import tools
from art.interface.materials import cross_lashing

LEFT, RIGHT, BOTTOM = -10, 810, 610
CAVE = ('#8A6250', '#6E4C42', '#523838')


def sky(top, bottom, colours):
    stops = [(index / (len(colours) - 1), colour) for index, colour in enumerate(colours)]
    return gradient(rect(LEFT, top, RIGHT - LEFT, bottom - top), stops)


def _skyline(y, height, step):
    return [(x + uniform(-step, step) / 4, y - height * (uniform(.55, 1) if index % 2 else uniform(0, .3)))
            for index, x in enumerate(range(LEFT - step, RIGHT + 2 * step, step))]


def hills(y, height, colour, step=110):
    """Rolling land from about y down to the screen's foot."""
    return fill(smooth(_skyline(y, height, step), False) + f'V{BOTTOM}H{LEFT - step}Z', colour)


def mountains(y, height, colour, step=55):
    """A range whose peaks are lit from the left."""
    points = _skyline(y, height, step)
    lit = ''.join(soft([foot, peak, (peak[0] - 5, peak[1] + height * .25), (peak[0] + 4, peak[1] + height * .4),
                        (foot[0] + 12, y), (foot[0] - step, y + height)], 3)
                  for foot, peak in zip(points[::2], points[1::2]))
    return (fill(soft(points + [(RIGHT + step, BOTTOM), (LEFT - step, BOTTOM)], 4), colour)
            + fill(lit, mix(colour, '#FFE9C0', .2)))


def cloud(x, y, width, colour, opacity=.7):
    return fade(fill(puff(x, y, width, width * .16, 12), colour)
                + fill(puff(x - width * .15, y - width * .18, width * .5, width * .18, 8), colour), opacity)


def acacia_silhouette(colour):
    trunk = 'M-3,1Q0,-10-2,-17L-17,-30H-13L-1,-21L1,-36H3L2,-20L16,-29H20L3,-15Q2,-6 4,1Z'
    crowns = (-16, -32, 13, 3.6), (17, -31, 13, 3.4), (1, -39, 22, 5)
    return fill(trunk, colour) + ''.join(fill(puff(*crown, 13, .07), colour) for crown in crowns)


def tufts(top, bottom, colour, count, scale=1.5):
    tuft = fill('M-3,0Q-3,-2-5,-4Q-2,-3.5-1.2,-1.5Q-1.5,-4.5 0,-6.5Q1,-4 1,-1.5Q2,-4 4.6,-4.6Q3,-2 3,0Z', colour)
    return ''.join(put(tuft, uniform(0, 800), uniform(top, bottom), scale * uniform(.7, 1.2)) for _ in range(count))


def stars(bottom, count):
    sparkle = fill('M0,-4L1,-1L4,0L1,1L0,4L-1,1L-4,0L-1,-1Z', '#FFF4C8')
    return ''.join(put(sparkle, uniform(0, 800), uniform(0, bottom), uniform(.15, 1) ** 2 + .2) for _ in range(count))


def stalactites(colour, length):
    teeth = [(x + uniform(-5, 5), uniform(.3, 1) * length if index % 2 else uniform(3, 10))
             for index, x in enumerate(range(LEFT, RIGHT + 17, 17))]
    return fill(soft([(LEFT, -9), *teeth, (RIGHT + 17, -9)], 4), colour)


def cave_wall():
    wall = fill(rect(LEFT, LEFT, 820, 620), CAVE[1])
    for _ in range(70):
        facet = soft(ring(uniform(0, 800), uniform(0, 600), uniform(40, 110), uniform(22, 50), 6, .2), 8)
        wall += fade(cel(facet, tint(CAVE, rnd.choice(CAVE), .35), 4, 2, 0), .6)
    return (wall + speckle(0, 0, 800, 600, CAVE[2], 260, .6, 1.4) + stalactites(CAVE[2], 56)
            + stalactites(mix(CAVE[2], SHADOW, .7), 30))


def _crack(x, y, width, height, colour):
    """A hairline that runs in from the top or the bottom edge of a stone."""
    edge, inwards = (y, 1) if rnd.random() < .5 else (y + height, -1)
    points = [(x + width * uniform(.2, .8), edge)]
    for step in range(1, 4):
        points.append((points[-1][0] + uniform(-6, 6), edge + inwards * height * .22 * step))
    return line(polyline(points), colour, .7, .8)


def _spall(x, y, colour):
    """A flake knocked off a stone's upper edge."""
    return fill(soft([(x, y - 1), (x + uniform(6, 12), y - 1), (x + uniform(3, 7), y + uniform(3, 6))], 1), colour, .8)


def _stone(x, y, width, height, material):
    """A dressed stone with chipped corners and a pitted face, now and then cracked or spalled."""
    outline = box(x, y, width, height, uniform(3, 9), 1.1, 3, 16)
    face = speckle(x, y, width, height, material[2], round(width * height / 110), .6, 1.1)
    face += speckle(x, y, width, height * .5, material[0], round(width * height / 260), .5, .9)
    if rnd.random() < .3:
        face += _crack(x, y, width, height, material[2])
    if rnd.random() < .35:
        face += _spall(x + width * uniform(.15, .75), y, material[2])
    return cel(outline, material, 4, 2.4, .45, face)


def masonry(top, bottom, material, course=36):
    """Courses of unequal stones, chinked with pebbles in the joints."""
    mortar = mix(material[2], SHADOW, .55)
    wall = fill(rect(LEFT, top, 820, bottom - top), mortar) + speckle(0, top, 800, bottom - top, SHADOW, 260, .5, 1.3)
    y = top
    while y < bottom:
        height = course * uniform(.82, 1.15)
        x = -uniform(10, 70)
        while x < 800:
            length = uniform(48, 124)
            wall += _stone(x, y + 1, length - 3, height - 3, tint(material, rnd.choice(material), .35))
            if rnd.random() < .3:
                pebble = blob(x - 1.5, y + height * uniform(.3, .7), uniform(2.2, 3.6), uniform(1.8, 2.8), 6, .15)
                wall += cel(pebble, tint(material, material[2], .5), 1, .6, .3)
            x += length
        y += height
    return wall


def wall_torch(x, y):
    return glow(x, y - 34, 110, opacity=.42) + put(tools.torch(1.1), x, y, 1.25) + cross_lashing(x, y, 3.5)


def birds(x, y, colour):
    wings = line('M-5,-2Q-2,-3 0,0Q2,-3 5,-2', colour, 1.1)
    return put(wings, x, y) + put(wings, x + 14, y + 6, .8) + put(wings, x - 9, y + 9, .65)


def sun_disc(x, y, radius, colour='#FFF8D8'):
    return glow(x, y, radius * 4) + fill(oval(x, y, radius), colour)


def campfire(x, y):
    logs = ''.join(cel(capsule((-side * 14, -5), (side * 14, 1), 3), WOOD, 1.4, .8, 1) for side in (1, -1))
    return put(glow(0, -14, 90, 60) + logs + put(tools.flame(1.2), 0, -3, 1.35), x, y)
