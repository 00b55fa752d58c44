"""The terrain itself: lands, trails, dunes and fields. Tone on tone, without ink."""
from art.brush.chance import uniform
from art.brush.paint import cel, clip, fill, line, put
from art.brush.palette import GRASS, SAND, SAVANNA, STRAW
from art.brush.shapes import blob, lerp, oval, polyline, pts, smooth, soft, wobble
from art.scenery.layout import each, rounded, scatter, spaced
from art.scenery.plants import flower, tuft, wheat_ear

MEADOW = ('#C3D06A', GRASS, '#86A348')
LUSH = ('#A9D06C', '#88B858', '#66994C')
FOREST_FLOOR = ('#7FAE4E', '#5F9446', '#467A40')
DRY_GRASS = ('#F2D67A', SAVANNA, '#BE9842')
DESERT = ('#FDE2A6', SAND, '#E0A462')
PACKED_EARTH = ('#F8E4B2', '#EBCB92', '#CFA66A')
GRAVEL = ('#E8D3AA', '#D6BC94', '#B49A7C')
SOIL = ('#E6BE84', '#D3A468', '#B98650')
SILT = ('#C99A66', '#B08050', '#8E623E')


def land(area, tones, tufts=0, patches=16):
    """A lobed edge, stray dabs that melt it into its neighbour, patches, tufts and grit."""
    edge = wobble(area, 13, 4)
    outline = smooth(edge)
    dabs = ''.join(blob(x + uniform(-11, 11), y + uniform(-9, 9), uniform(4, 11), uniform(1.4, 3), 6) for x, y in edge)
    mottle = ''.join(fill(blob(x, y, uniform(16, 40), uniform(5, 11), 11, .2), tones[index % 2 * 2], .42)
                     for index, (x, y) in enumerate(scatter(area, patches, 24)))
    grass = ''.join(put(tuft(tones[2] if index % 3 else tones[0]), x, y, uniform(.6, 1.05))
                    for index, (x, y) in enumerate(scatter(area, tufts, 11)))
    grit = ''.join(oval(x, y, uniform(.8, 2), .7) for x, y in scatter(area, patches * 3))
    return (put(fill(outline, tones[2], .55), 0, 2) + fill(outline, tones[1]) + fill(dabs, tones[1])
            + clip(outline, mottle) + grass + fill(grit, tones[2], .7))


def trails(routes, width=9):
    """Trodden paths; drawn together, they join without a seam."""
    path = ''.join(polyline(rounded(route)) for route in routes)
    return (line(path, '#B98E52', width + 2.5, .45) + line(path, '#E8C88A', width)
            + line(path, '#F4DCA6', width * .4, .7, '9 7 3 8') + line(path, '#B98E52', 1.3, .7, '.6 13'))


def dune(x, y, reach, height=16):
    crest = f'{x},{y - height}'
    windward = f'M{x - reach},{y}Q{x - reach * .4},{y - 4} {crest}'
    lee = f'Q{x + reach * .5},{y - height * .75} {x + reach},{y + 1}'
    slip_face = f'M{crest}{lee}Q{x + reach * .4},{y + 6} {x - 8},{y + 4}C{x + 16},{y - 3} {x - 6},{y - 8} {crest}Z'
    ripples = ''.join(f'M{x - reach * share:.1f},{y + 1}q{reach * .2:.1f},-2 {reach * .28:.1f},{height * (share - .9)}'
                      for share in (.7, .55, .4))
    return (fill(f'{windward}{lee}Q{x},{y + 7} {x - reach},{y}Z', '#FDE6B0', .9) + fill(slip_face, '#E2A562')
            + line(ripples, '#EBBB78', .7) + line(windward + lee, '#B9834E', .7, .8))


def sand_ripples(area, count):
    return line(''.join(f'M{x:.0f},{y:.0f}q5,-2 10,0t10,0m-15,3.5q5,-2 10,0' for x, y in scatter(area, count, 26)),
                '#D99C58', .7, .7)


def cracks(area, count, colour='#A48870'):
    return line(''.join(f'M{x:.0f},{y:.0f}l5,2l4,-1l5,3m-5,-3l2,-3' for x, y in scatter(area, count, 22)),
                colour, .7, .7)


def flowers(area, count):
    return each(flower, scatter(area, count, 5))


def footprints(route, colour):
    return fill(''.join(oval(x, y + index % 2 * 2.6, 1.5, .8)
                        for index, (x, y) in enumerate(spaced(rounded(route), 5))), colour, .7)


def field(corners, crop, step=10, soil=SOIL, bare=()):
    """A furrowed plot (corners clockwise from the top left); nothing grows behind the feet listed in `bare`."""
    top_left, top_right, low_right, low_left = pts(corners)
    outline = soft(wobble(corners, 24, 1.4), 8)
    drawing = line(outline, MEADOW[2], 5, .55) + cel(outline, soil, -1.8, 0, 0)
    rows = round((low_left[1] - top_left[1]) / (8 if crop is wheat_ear else 10.5))
    for row in range(rows):
        share = (row + .75) / rows
        left, right = lerp(top_left, low_left, share), lerp(top_right, low_right, share)
        ends = lerp(left, right, .07), lerp(left, right, .93)
        furrow = polyline(ends)
        drawing += put(line(furrow, soil[0], 2), 0, -2.4) + line(furrow, soil[2], 3)
        if crop is wheat_ear:
            drawing += put(line(furrow, '#C98F32', 8), 0, -4) + put(line(furrow, STRAW[1], 5), 0, -7)
        for x, y in spaced(ends, step):
            if not any(abs(x - foot_x) < 15 and -36 < y - foot_y < 6 for foot_x, foot_y in pts(bare)):
                drawing += put(crop(), x + uniform(-.8, .8), y + uniform(-.6, .6), uniform(.78, 1), uniform(-4, 14))
    return drawing
