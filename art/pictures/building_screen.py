"""The background of the building screen: a stone wall under a frieze of builders."""
from art.brush.paint import cel, fade, fill, line, put
from art.brush.palette import CLAY, HIDE, WOOD
from art.brush.shapes import box
from art.brush.textures import speckle, vignette
from art.catalog import picture
from art.interface import backdrops, desk, emblems, ornaments
from art.interface.materials import cross_lashing, plank, post
from art.interface.ornaments import OCHRE

WALL = ('#94745F', '#7A5C50', '#5E4544')


def painted_ziggurat():
    tiers = ''.join(box(-width / 2, 3 - 6.5 * tier, width, 5.5, 1, .2) for tier, width in enumerate((46, 34, 22, 9)))
    return fill(tiers, OCHRE) + line('M0,9V-8', HIDE[0], 2.6, 1, '.1 3')


def painted_dolmen():
    return fill(box(-11, -6, 7, 15, 1.5) + box(4, -6, 7, 15, 1.5) + box(-15, -13, 30, 6, 2), OCHRE)


def frieze():
    """From the first huts to the great temple."""
    story = ((32, ornaments.painted_hand()), (108, ornaments.painted_hut()), (142, ornaments.painted_hut()),
             (188, ornaments.painted_ox()), (300, ornaments.painted_haul()), (402, painted_dolmen()),
             (446, ornaments.painted_spiral()), (560, ornaments.painted_haul()), (680, painted_ziggurat()))
    paintings = fade(''.join(put(painting, x, 80, 1.15) for x, painting in story), .85)
    return cel(box(-9, 48, 818, 45), (HIDE[0], HIDE[0], HIDE[1]), 2, 0, 1,
               speckle(0, 56, 800, 36, CLAY[0], 160) + paintings)


def scaffold():
    return (plank(-8, 91, 816, 6, WOOD, 1)
            + ''.join(post(x - 5, 50, 10, 380) + cross_lashing(x, 94, 5) for x in (11, 789)))


@picture('buildBackgroundPic', 'village', (802, 484))
def building_screen():
    counter = desk.note(374, 672) + desk.counter(emblems.production(), 542, 477, 40, extra=34)
    return put(backdrops.masonry(92, 424, WALL) + vignette(-1, 56, 802, 380) + frieze() + scaffold() + desk.desk()
               + desk.note(8, 368) + counter + desk.button_rest(), 1, -56)
