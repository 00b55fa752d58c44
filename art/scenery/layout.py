"""Places things: depth sorting, scattering over an area, spacing along a line."""
from math import dist, hypot

from art.brush.chance import uniform
from art.brush.paint import put
from art.brush.shapes import lerp, pts


class Stage:
    """Collects standing things and draws the farthest first."""

    def __init__(self):
        self._things = []

    def add(self, drawing, x, y, scale=1, flip=False):
        self._things.append((y, put(drawing, x, y, scale, flip=flip)))

    def plant(self, draw, spots):
        """Draws a thing anew at each spot: 'x,y' or 'x,y,scale'."""
        for x, y, *scale in pts(spots):
            self.add(draw(), x, y, scale[0] if scale else uniform(.85, 1.1))

    def draw(self):
        return ''.join(drawing for _, drawing in sorted(self._things, key=lambda thing: thing[0]))


def each(draw, spots):
    """One kind of thing at several spots, depth sorted."""
    stage = Stage()
    stage.plant(draw, spots)
    return stage.draw()


def inside(outline, x, y):
    edges = zip(outline, outline[1:] + outline[:1])
    crossings = sum((ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay) for (ax, ay), (bx, by) in edges)
    return crossings % 2 == 1


def scatter(area, count, gap=0):
    """Up to `count` spots within a polygon, at least `gap` apart."""
    outline, spots = pts(area), []
    xs, ys = zip(*outline)
    for _ in range(count * 40):
        if len(spots) == count:
            break
        x, y = uniform(min(xs), max(xs)), uniform(min(ys), max(ys))
        if inside(outline, x, y) and all(hypot(x - ox, (y - oy) * 1.3) > gap for ox, oy in spots):
            spots.append((x, y))
    return spots


def spaced(points, step):
    """Spots `step` apart along an open polyline."""
    points = pts(points)
    spots, ahead = [], 0
    for start, end in zip(points, points[1:]):
        length = dist(start, end)
        while ahead <= length:
            spots.append(lerp(start, end, ahead / length))
            ahead += step
        ahead -= length
    return spots


def rounded(points, passes=3):
    """An open polyline with its corners cut off again and again, so that things can follow its curve."""
    points = pts(points)
    for _ in range(passes):
        cuts = [lerp(start, end, share) for start, end in zip(points, points[1:]) for share in (.25, .75)]
        points = points[:1] + cuts + points[-1:]
    return points
