"""Shape makers. They return SVG path data; points are a list of pairs or a text such as '0,0 10,0 5,8'."""
from math import cos, dist, pi, sin

from art.brush.chance import uniform


def pts(points):
    if isinstance(points, str):
        return [tuple(map(float, pair.split(','))) for pair in points.split()]
    return list(points)


def lerp(start, end, share):
    """The point that lies `share` of the way from `start` to `end`."""
    return start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share


def _xy(point):
    return f'{point[0]:.2f},{point[1]:.2f}'


def _edges(points):
    return zip(points, points[1:] + points[:1])


def polyline(points):
    return 'M' + 'L'.join(map(_xy, pts(points)))


def poly(points):
    return polyline(points) + 'Z'


def rect(x, y, width, height):
    return poly([(x, y), (x + width, y), (x + width, y + height), (x, y + height)])


def soft(points, radius=2):
    """Polygon with worn corners: stone, planks."""
    points = pts(points)
    path = ''
    for index, corner in enumerate(points):
        before, after = (lerp(corner, neighbour, min(.5, radius / (dist(corner, neighbour) or 1)))
                         for neighbour in (points[index - 1], points[(index + 1) % len(points)]))
        path += f'{"L" if index else "M"}{_xy(before)}Q{_xy(corner)} {_xy(after)}'
    return path + 'Z'


def smooth(points, closed=True):
    """Spline through the points: land, water, hide."""
    points = pts(points)
    count = len(points)

    def at(index):
        return points[index % count if closed else max(0, min(count - 1, index))]

    path = 'M' + _xy(points[0])
    for index in range(count if closed else count - 1):
        before, start, end, after = (at(index + step) for step in (-1, 0, 1, 2))
        leaving = [start[axis] + (end[axis] - before[axis]) / 6 for axis in (0, 1)]
        arriving = [end[axis] - (after[axis] - start[axis]) / 6 for axis in (0, 1)]
        path += f'C{_xy(leaving)} {_xy(arriving)} {_xy(end)}'
    return path + ('Z' if closed else '')


def ring(x, y, rx, ry, count, jitter=0.0):
    """Points (not a path) around an ellipse."""
    points = []
    for index in range(count):
        angle = 2 * pi * (index + uniform(-jitter, jitter) * 2) / count
        reach = 1 + uniform(-jitter, jitter)
        points.append((x + rx * reach * cos(angle), y + ry * reach * sin(angle)))
    return points


def blob(x, y, rx, ry, count=8, jitter=.12):
    return smooth(ring(x, y, rx, ry, count, jitter))


def puff(x, y, rx, ry, count=9, jitter=.1, bulge=.58):
    """Scalloped mass: foliage, hair, smoke."""
    points = ring(x, y, rx, ry, count, jitter)
    path = 'M' + _xy(points[0])
    for start, end in _edges(points):
        radius = dist(start, end) * bulge
        path += f'A{radius:.2f},{radius:.2f} 0 0 1 {_xy(end)}'
    return path + 'Z'


def wobble(points, step=14, jitter=1.0):
    """Points (not a path) along a polygon's outline, about `step` apart and each a little off."""
    shaken = []
    for start, end in _edges(pts(points)):
        count = max(1, round(dist(start, end) / step))
        for index in range(count):
            x, y = lerp(start, end, index / count)
            shaken.append((x + uniform(-jitter, jitter), y + uniform(-jitter, jitter)))
    return shaken


def box(x, y, width, height, corner=4, jitter=.5, radius=2.5, step=26):
    """Hand-cut rectangle with uneven clipped corners."""
    top_left, top_right, low_right, low_left = (corner * uniform(.7, 1.25) for _ in range(4))
    right, bottom = x + width, y + height
    outline = [(x + top_left, y), (right - top_right, y), (right, y + top_right), (right, bottom - low_right),
               (right - low_right, bottom), (x + low_left, bottom), (x, bottom - low_left), (x, y + top_left)]
    return soft(wobble(outline, step, jitter), radius)


def oval(x, y, rx, ry=None):
    arc = f'a{rx:.2f},{ry or rx:.2f} 0 1 0 '
    width = 2 * round(rx, 2)
    return f'M{x - rx:.2f},{y:.2f}{arc}{width:.2f},0{arc}{-width:.2f},0Z'


def capsule(start, end, start_radius, end_radius=None):
    """A limb or pole with round ends."""
    end_radius = end_radius or start_radius
    length = dist(start, end) or 1
    across = (start[1] - end[1]) / length, (end[0] - start[0]) / length

    def side(point, reach):
        return _xy((point[0] + across[0] * reach, point[1] + across[1] * reach))

    return (f'M{side(start, start_radius)}L{side(end, end_radius)}'
            f'A{end_radius:.2f},{end_radius:.2f} 0 0 0 {side(end, -end_radius)}L{side(start, -start_radius)}'
            f'A{start_radius:.2f},{start_radius:.2f} 0 0 0 {side(start, start_radius)}Z')


def zigzag(x, y, width, height=3, step=4):
    """An open zigzag line that starts at (x, y) and dips `height`."""
    return polyline([(x + index * step, y + index % 2 * height) for index in range(int(width / step) + 1)])
