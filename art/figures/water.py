"""Standing in water, in rig units."""
from art.brush.paint import clip, fill, line
from art.brush.shapes import oval

FOAM = '#EAFBF2'
DEEP_WATER = '#1E6F8E'
DROPLET = fill(oval(0, 0, 1.9, 2.5), FOAM)


def above_water(drawing):
    return clip('M-120,-160H120V-4Q0,6-120,-4Z', drawing)


def wading(drawing, radius):
    """Hides what lies below the surface at y 0 and rings the rest with foam."""
    foam = f'M{-radius * .85},-3Q{-radius * 1.2},4 {-radius * .3},5M{radius * .1},5Q{radius * 1.3},5 {radius},-3'
    return fill(oval(2, 0, radius, 7), DEEP_WATER, .45) + above_water(drawing) + line(foam, FOAM, 2.4)


def ripple(x, y, radius, share):
    """A ring that spreads and fades as `share` runs to 1."""
    if share is None:
        return ''
    return line(oval(x, y, radius * (.4 + .6 * share), radius * (.1 + .18 * share)), FOAM, 2.2, round(1 - share, 2))
