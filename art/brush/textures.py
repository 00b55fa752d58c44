"""Surface detail, scattered over a rectangle; usually passed to cel() as `inner`."""
from art.brush.chance import uniform
from art.brush.paint import fill, fx
from art.brush.shapes import oval, rect


def grain(x, y, width, height, material, count):
    """Tapered slivers along a plank."""
    slivers = ''
    for index in range(count):
        left, top = uniform(x - 10, x + width), uniform(y, y + height)
        length, bend = uniform(14, 52), uniform(-1.6, 1.6)
        sliver = (f'M{left:.1f},{top:.1f}q{length / 2:.1f},{bend - .9:.1f} {length:.1f},0'
                  f'q{-length / 2:.1f},{bend + .9:.1f} {-length:.1f},0')
        slivers += fill(sliver, material[2] if index % 3 else material[0], .8)
    return slivers


def speckle(x, y, width, height, colour, count, opacity=.5, size=1.0):
    return ''.join(fill(oval(uniform(x, x + width), uniform(y, y + height), uniform(.5, 1.4) * size,
                             uniform(.4, .8) * size), colour, opacity) for _ in range(count))


def tooth(x, y, width, height, opacity=.22):
    """Faint paper grain. It is slow and packs badly: keep it for large, lossy pictures."""
    return fx('tooth', fill(rect(x, y, width, height), '#000'), opacity)


def vignette(x, y, width, height):
    return fill(rect(x, y, width, height), 'url(#vignette)')
