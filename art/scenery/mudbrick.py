"""The architecture of the East. A block shows a sunlit roof, its front and a shaded right side."""
from art.brush.chance import uniform
from art.brush.paint import cel, clip, cord, fill, ground_shadow, inked, line, put
from art.brush.palette import BONE, DARKWOOD, GOLD, INK, PLATE, RED, SHADOW, TEAL, WOOD, mix
from art.brush.shapes import oval, poly, polyline, rect, soft, zigzag
from art.scenery.props import ladder, pot

ADOBE = ('#FBE0AC', '#E6B97C', '#B47E5C')
BRICK = ('#F2BE88', '#D6915A', '#A05E48')
WHITEWASH = ('#FFFBEA', '#F5E6C8', '#C4A898')
LAPIS = ('#6FA4E4', '#3468B8', '#28448A')
LAMPLIGHT = '#FFD25C'
SLANT = (.5, -.55)  # Where one point of depth leads on the picture.


def brick_marks(left, top, width, height, clay):
    """A few bricks that show through the plaster."""
    marks = ''
    for _ in range(max(1, int(width * height / 130))):
        x, y = left + uniform(0, width - 4), top + uniform(2, height - 3)
        marks += rect(x, y, 3.6, 1.5) + rect(x + 2, y + 2.1, 3.6, 1.5)
    return fill(marks, clay[2], .38)


def block(width, height, depth, clay=ADOBE, facade='', batter=.8, parapet=False):
    """The origin is the middle of the front's foot; `batter` is how far the walls lean in; `facade` is clipped."""
    foot, top = width / 2, width / 2 - batter
    dx, dy = depth * SLANT[0], depth * SLANT[1]
    front = [(-foot, 0), (-top, -height), (top, -height), (foot, 0)]
    roof = [(-top, -height), (dx - top, dy - height), (dx + top, dy - height), (top, -height)]
    outline = soft(front[:2] + roof[1:3] + [(foot + dx, dy), (foot, 0)], 1.1)
    faces = (fill(poly(roof), clay[0]) + fill(poly(front), clay[1])
             + clip(poly(front), brick_marks(-foot, -height, width, height, clay)
                    + fill(rect(-foot, -2, width, 2), clay[2], .3) + facade)
             + line(polyline(front[1:]) + polyline(roof[2:]), INK, .5, .55))
    if parapet:
        well = [(3 - top, -height - 1.4), (dx - top + 1.4, dy - height + 1.4), (dx + top - 3, dy - height + 1.4),
                (top - 1.4, -height - 1.4)]
        faces += fill(poly(well), mix(clay[0], clay[1], .7)) + line(polyline(well[:3]), clay[2], .9, .8)
    return inked(outline, clay[2], .8) + clip(outline, faces)


def block_shadow(width, depth):
    dx, dy = depth * SLANT[0], depth * SLANT[1]
    outline = [(-width / 2 - 1, 0), (-width / 2 + 3, 3), (width / 2 + 7, 3), (width / 2 + dx + 9, dy + 1), (0, dy)]
    return fill(soft(outline, 4), SHADOW, .27)


def door(x, width=6, height=10, colour=PLATE, frame=BONE[1]):
    arch = f'M{x - width / 2},0V{width / 2 - height}a{width / 2},{width / 2} 0 0 1 {width},0V0Z'
    return line(arch, frame, 1.8) + fill(arch, colour)


def windows(xs, y, colour=PLATE):
    return fill(''.join(soft([(x - 1.3, y), (x + 1.3, y), (x + 1.3, y + 3.6), (x - 1.3, y + 3.6)], .6) for x in xs),
                colour)


def beam_ends(width, y):
    return ''.join(inked(oval(x, y, .8), WOOD[1], .3) for x in range(int(-width / 2) + 4, int(width / 2) - 2, 5))


def frieze(width, y, glaze=LAPIS):
    """A band of glazed tiles with a gold zigzag."""
    return fill(rect(-width / 2, y, width, 4), glaze[1]) + line(zigzag(-width / 2, y + 1, width + 2, 2, 2), GOLD[0], .6)


def pilasters(width, height, clay, step=7):
    """The niches that stripe a great wall."""
    count = int(width / step)
    return fill(''.join(rect((index - (count - 1) / 2) * step - 1, 3 - height, 2, height - 4)
                        for index in range(count)), clay[2], .5)


def merlons(width, clay, step=6):
    """Stepped battlements that stand on the origin."""
    count = max(2, round(width / step))
    teeth = ''.join(f'M{-width / 2 + index * (width - 4) / (count - 1):.1f},.6v-2.4h1v-1.7h2v1.7h1v2.4'
                    for index in range(count))
    return line(teeth, INK, 1.1) + fill(teeth, mix(clay[0], clay[1]))


def fortified(width, height, depth, clay=BRICK, facade='', batter=1.2):
    """A block with battlements in front and behind."""
    crown = width - 2 * batter
    return (put(merlons(crown, clay), depth * SLANT[0], depth * SLANT[1] - height)
            + block(width, height, depth, clay, facade, batter, True) + put(merlons(crown, clay), 0, -height))


def tower(height=30, width=17, clay=BRICK, light=PLATE):
    facade = frieze(width, 3 - height) + windows([0], 11 - height, light)
    return block_shadow(width, 12) + fortified(width, height, 12, clay, facade, 1.5)


def stairs(width, height, run=6, clay=WHITEWASH):
    """Climbs from `run` in front of the origin to `height` above it."""
    foot, top = width / 2 + 1.5, width / 2 - .5
    treads = ''.join(f'M{-foot},{y:.1f}H{foot}' for y in (run - 2.2 * step for step in range(1, 40)) if y > -height)
    flight = poly([(-foot, run), (-top, -height), (top, -height), (foot, run)])
    rails = f'M{-foot},{run}L{-top},{-height}M{foot},{run}L{top},{-height}'
    return (put(fill(flight, SHADOW, .28), 3, 0) + inked(flight, clay[0], .6) + clip(flight, line(treads, clay[2], .8))
            + cord(rails, clay[1], 1.4, .5))


def column(height, stone=WHITEWASH, capital=TEAL):
    shaft = cel(f'M-2.3,0L-1.8,{-height}h3.6L2.3,0Z', stone, 1.2, .4, .55, line('M-3,-2.5h6', RED[1], 1))
    return shaft + cel(f'M-1.8,{4 - height}L-3.6,{-height}h7.2L1.8,{4 - height}Z', capital, .9, .5, .55)


def dome(radius, clay=WHITEWASH):
    outline = (f'M{-radius},0C{-radius},{-radius * 1.4:.1f} {radius},{-radius * 1.4:.1f} {radius},0'
               f'Q0,{radius * .4:.1f} {-radius},0Z')
    return inked(oval(0, -radius * 1.1, 1.1), GOLD[1], .45) + cel(outline, clay, radius * .3, 1.2, .75)


def awning(width, height, cloth=RED, drop=7):
    """A striped, scalloped canopy on two poles."""
    half, count = width / 2, max(3, round(width / 5))
    scallop = width / count
    outline = (f'M{2.5 - half},{-height - drop}H{half - .5}L{half},{-height}'
               + f'q{-scallop / 2:.2f},3.4 {-scallop:.2f},0' * count + 'Z')
    stripes = ''.join(f'M{-half + index * scallop:.1f},{3 - height}l2,{-drop - 4}h{scallop:.1f}l-2,{drop + 4}Z'
                      for index in range(1, count, 2))
    return (cord(f'M{1 - half},0V{-height}M{half - 1},0V{-height}', WOOD[1], 1.2, .55)
            + cel(outline, cloth, 1.4, .7, .7, fill(stripes, BONE[0], .92)))


def house(clay=ADOBE, light=PLATE):
    """One storey, with a ladder to the roof."""
    facade = beam_ends(26, -14) + door(-5, colour=light) + windows([5], -10, light)
    return (block_shadow(26, 16) + block(26, 17, 16, clay, facade, parapet=True) + put(pot(), -1, -20, .55)
            + put(ladder(21, -2), 12, 2))


def tall_house(clay=ADOBE, cloth=TEAL, light=PLATE):
    """Two storeys and a shaded roof terrace."""
    ground_floor = beam_ends(34, -13) + door(6, colour=DARKWOOD[1]) + windows([-10, -4], -9, light)
    upper = block(17, 13, 12, clay, windows([-3.5, 3.5], -9, light), parapet=True)
    return (block_shadow(34, 18) + block(34, 16, 18, clay, ground_floor, parapet=True) + put(upper, -6, -18)
            + put(awning(14, 8, cloth, 5), 13, -18))


def domed_house(clay=WHITEWASH, light=PLATE):
    facade = line(zigzag(-12, -12.5, 24, 2, 2), RED[1], .7) + door(2, frame=TEAL[1], colour=light) + windows(
        [-6], -8, light)
    return block_shadow(23, 17) + block(23, 15, 17, clay, facade) + put(dome(8, clay), 4, -19)


def beehive(radius=11, height=30, clay=ADOBE, mouth=PLATE):
    """A corbelled silo or kiln."""
    outline = (f'M{-radius},0C{-radius - 1},{-height * .6} {-radius * .5},{-height} 0,{-height}'
               f'S{radius + 1},{-height * .6} {radius},0Q0,{radius * .45:.1f} {-radius},0Z')
    courses = line(''.join(f'M{-radius},{-y}q{radius},4 {2 * radius},0' for y in range(5, int(height), 5)),
                   clay[2], .6, .6)
    return (ground_shadow(3, 0, radius + 3) + cel(outline, clay, radius * .42, 1.2, .8, courses)
            + inked(oval(0, 1 - height, 3, 1.2), clay[2], .5) + put(door(-1.5, 5.4, 8, mouth, clay[2]), 0, 2))


def obelisk(height=30, stone=WHITEWASH):
    marks = line(''.join(f'M-1.6,{-y}h1.8' for y in range(7, int(height) - 3, 3)), stone[2], .8)
    return (block_shadow(9, 6) + block(9, 3, 6, stone) + put(block(6, height, 3, stone, marks, 1.1), 1, -4)
            + inked(poly([(-.9, -height - 4), (1.6, -height - 10), (4.4, -height - 5), (2.9, -height - 4)]), GOLD[1],
                    .6))


def well():
    courses = line('M-8,-3q8,4 16,0M-3,-5v4M3,-1v4', BRICK[2], .6)
    return (ground_shadow(2, 0, 11) + cel('M-8,-6V0Q0,5 8,0V-6Z', BRICK, 2.4, .6, .7, courses)
            + inked(oval(0, -6, 8, 3), BRICK[0], .6) + fill(oval(0, -6, 5.8, 1.9), TEAL[2])
            + cord('M-7,-6v-13M7,-6v-13M-9,-17H9', WOOD[1], 1.3, .55) + line('M0,-17v4', INK, .6)
            + put(pot(), 0, -8, .42))


def water_lift():
    """A counterweighted pole that dips a bucket to the left."""
    return (ground_shadow(2, 0, 9) + cord('M-3,0L0,-16L3,0', WOOD[1], 1.6, .6) + line('M-18,-26V-7', INK, .6)
            + cord('M-18,-26L11,-10', WOOD[0], 1.3, .55) + cel(oval(11, -9, 3.4, 3), BRICK, 1.1, .6, .6)
            + cel('M-21,-8h6l-1,5h-4Z', WOOD, 1, .5, .55))


def brick_stack(clay=BRICK):
    brick = block(7, 3, 5, clay, batter=0)
    spots = ((-7.5, 0), (0, 0), (7.5, 0), (-3.6, -3.6), (3.9, -3.6), (0, -7.2))
    return block_shadow(22, 6) + ''.join(put(brick, x, y) for x, y in spots)
