"""The background of the evolution screen: a trail of footprints from night into morning."""
from art.brush.paint import cel, drop, fill, gradient, line, put
from art.brush.palette import BONE, PAPER, ROCK, STRAW
from art.brush.shapes import box, oval, rect, smooth, soft, wobble, zigzag
from art.brush.textures import speckle
from art.catalog import picture
from art.figures import tools
from art.interface import backdrops, desk, emblems
from art.interface.materials import medallion

CARD_CENTRES = 93, 249, 399, 555, 712
CARD_FOOT = 352
TRAIL_Y = 394
NIGHT_TO_DAY = (0, '#34386C'), (.3, '#9C5C88'), (.6, '#F4A868'), (1, '#9AD8D8')


def footprint():
    """Heads right."""
    toes = ''.join(oval(x, y, size) for x, y, size in ((8.6, -2.4, 1.5), (8.8, .4, 1.1), (8, 2.5, 1), (6.6, 4.2, .8)))
    return fill(smooth('-7,0 -5,-2.2 0,-1 4,-3 6.4,-1 5,3 0,3 -5,2.4') + toes, '#8E5A3C', .75)


def land():
    heavens = gradient(rect(-2, 50, 804, 330), NIGHT_TO_DAY, towards=(1, 0))
    trees = ''.join(put(backdrops.acacia_silhouette('#62823A'), x, 338, 1.2) for x in (8, 324, 634, 796))
    return (heavens + put(backdrops.stars(190, 80), 0, 58, .34) + backdrops.sun_disc(520, 96, 17)
            + backdrops.cloud(380, 86, 40, '#FFD8B8') + backdrops.cloud(660, 84, 44, '#FFF')
            + backdrops.birds(590, 76, '#6E4A58') + backdrops.mountains(270, 110, '#94709C')
            + backdrops.hills(316, 36, '#8CA060') + trees + backdrops.hills(350, 14, '#A9BE58')
            + backdrops.tufts(350, 420, '#7F9C44', 110))


def plinth(find):
    """Reaches down to the tip of the tutorial's hint."""
    slab = box(-69, -8, 138, 33, 6, .8)
    carving = line(zigzag(-58, 12, 32, 5) + zigzag(26, 12, 32, 5), ROCK[2], 1.4)
    return (drop(slab) + cel(slab, ROCK, 3.5, 1.4, 1.1, speckle(-66, 0, 132, 22, ROCK[2], 30) + carving)
            + medallion(put(find, scale=.72), 0, 20, 15))


def trail():
    """Each stage's card stands on a plinth that bears its great find."""
    path = backdrops.hills(TRAIL_Y - 12, 6, '#E2BE82', 70) + backdrops.hills(TRAIL_Y + 20, 6, '#8FAC4C', 60)
    steps = ''.join(put(footprint(), x, TRAIL_Y + (-5, 6)[index % 2], .7 + x / 1900)
                    for index, x in enumerate(range(10, 800, 21)))
    finds = (put(tools.fruit(1), 0, 10, 1.8), put(tools.handaxe(1), 0, 9, 1.25), put(tools.flame(1.5), 0, 14),
             put(emblems.spear(), 4, -4.5, .95, 42), emblems.culture())
    return path + steps + ''.join(put(plinth(find), x, CARD_FOOT) for x, find in zip(CARD_CENTRES, finds))


def arrows():
    arrow = cel(soft('-7,-9 8,0 -7,9 -3,0', 1.5), BONE, 1.5, .8, 1.1)
    return ''.join(put(arrow, (left + right) / 2, 233) for left, right in zip(CARD_CENTRES, CARD_CENTRES[1:]))


def signpost():
    """Carries the label that leads to the evolve button."""
    outline = soft(wobble('522,473 664,473 664,467 690,492 664,519 664,514 522,514 534,493', 30, .5))
    return drop(outline, 1.5) + cel(outline, STRAW, 2, 1.4, 1.1) + line(zigzag(540, 450, 210), PAPER[2], 1.2)


@picture('evolBackgroundPic', 'village', (802, 484))
def evolution_screen():
    return put(land() + trail() + arrows() + desk.desk() + desk.note(8, 296) + desk.note(300, 794)
               + signpost() + desk.counter(emblems.production(), 399, 485, 70), 1, -56)
