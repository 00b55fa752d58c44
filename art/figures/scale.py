"""Figures are drawn in rig units, 100 to a grown person, and shrunk to points at the end."""
from art.brush.paint import put

POINTS_PER_UNIT = .44


def ink_at(scale):
    """The ink line in rig units: it grows with the figure, but more slowly."""
    return 2 / scale ** .55


def in_points(drawing, scale=1):
    return put(drawing, 0, 0, POINTS_PER_UNIT * scale)
