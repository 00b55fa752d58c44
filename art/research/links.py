"""The cords that lead from each technology to those that need it."""
from math import atan2, degrees, dist

from art.brush.paint import cord, fill, inked, line, put
from art.brush.palette import BONE, INK, SHADOW, STRAW
from art.brush.shapes import lerp, polyline, soft
from art.catalog import ArtError

ACROSS, DOWN = 0, 1
LEAST_OVERLAP = 10  # Tiles that face each other over less are joined round a corner.
BERTH = 5  # What a cord keeps clear of the tiles it passes.
BEND = 8


def _gap(first, second):
    """Between two spans; negative where they overlap."""
    return max(first[0], second[0]) - min(first[1], second[1])


def _straight_routes(source, target, axis):
    """The lanes along `axis` that touch both tiles, from the middle outwards."""
    facing = source.span(1 - axis), target.span(1 - axis)
    overlap = -_gap(*facing)
    if overlap < LEAST_OVERLAP:
        return
    middle = max(start for start, _ in facing) + overlap / 2
    forward = source.centre(axis) < target.centre(axis)
    ends = source.span(axis)[forward], target.span(axis)[not forward]
    for half_points in range(int(overlap) - LEAST_OVERLAP + 1):
        for lane in (middle + half_points / 2, middle - half_points / 2):
            yield [(end, lane) if axis == ACROSS else (lane, end) for end in ends]


def _elbow(source, target):
    """Out of the source's side and down into the target."""
    x, y = target.centre(ACROSS), source.centre(DOWN)
    return [(source.span(ACROSS)[x > source.centre(ACROSS)], y), (x, y), (x, target.span(DOWN)[0])]


def _clears(points, tile):
    return all(max(_gap(sorted((start[axis], end[axis])), tile.span(axis)) for axis in (ACROSS, DOWN)) >= BERTH
               for start, end in zip(points, points[1:]))


def route(source, target, tiles):
    """From edge to edge. A cord that ran under a third tile would tell of a prerequisite that is none."""
    others = [tile for tile in tiles if tile not in (source, target)]
    for points in (*_straight_routes(source, target, DOWN), *_straight_routes(source, target, ACROSS),
                   _elbow(source, target)):
        if all(_clears(points, tile) for tile in others):
            return points
    raise ArtError(f'no free way leads from technology {source.picture} to {target.picture}')


def _path(points):
    if len(points) == 2:
        return polyline(points)
    start, corner, end = points
    before, after = (lerp(corner, point, min(1, BEND / dist(corner, point))) for point in (start, end))
    return polyline([start, before]) + 'Q{},{} {},{}L{},{}'.format(*corner, *after, *end)


def _arrow(points):
    """Stops short of the frame where there is room."""
    before, end = points[-2:]
    length = dist(before, end)
    tip = lerp(end, before, max(0, min(3, length - 8)) / length)
    heading = degrees(atan2(end[1] - before[1], end[0] - before[0]))
    return put(inked(soft('1,0 -6,-5 -6,5', .8), BONE[0], .9) + fill('M0,0L-6,4.6V0Z', BONE[2]), *tip, 1, heading)


def links(tree):
    routes = [route(tree[slot], target, tree.values()) for target in tree.values() for slot in target.needs]
    paths = ''.join(map(_path, routes))
    return (put(line(paths, SHADOW, 4.6, .25), 1, 1.6) + cord(paths, STRAW[1], 2.6, .9)
            + line(paths, INK, 1.4, .3, '.6 3.4') + ''.join(map(_arrow, routes)))
