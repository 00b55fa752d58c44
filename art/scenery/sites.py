"""Ground plans, in screen points, that a map and the buildings which later stand on it have to agree on."""
from math import cos, pi, sin

from art.brush.shapes import pts

HUT_PLOTS = pts('368,270 474,272 327,346 454,353')
HOUSE_PLOTS = pts('336,214 372,218 428,214 464,216 494,258 304,296 478,354 506,322')
CITY_WALL = pts('312,178 492,178 530,232 542,332 500,388 314,388 268,332 280,232')


def village_edge(margin=0, count=60):
    """The line of the palisade in Africa, an ellipse with full shoulders. It ends where it starts."""
    points = []
    for step in range(count + 1):
        x, y = sin(2 * pi * step / count), cos(2 * pi * step / count)
        fullness = (abs(x) ** 2.6 + abs(y) ** 2.6) ** (-1 / 2.6)
        points.append((398 + (124 + margin) * x * fullness, 299 + (81 + margin) * y * fullness))
    return points
