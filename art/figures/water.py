"""Standing in water, in rig units."""
from art.brush.paint import clip, fill, line
from art.brush.shapes import oval

FOAM = '#EAFBF2'


def wading(drawing, radius):
    """Hides what lies below the surface at y 0 and rings the rest with foam."""
    foam = f'M{-radius * .85},-3Q{-radius * 1.2},4 {-radius * .3},5M{radius * .1},5Q{radius * 1.3},5 {radius},-3'
    return (fill(oval(2, 0, radius, 7), '#1E6F8E', .45) + clip('M-120,-160H120V-4Q0,6-120,-4Z', drawing)
            + line(foam, FOAM, 2.4))
