"""The first screen: a savanna at sunrise, the groove of the loading bar, and the four flags on their rail."""
from functools import partial
from math import cos, radians, sin

from art.brush.paint import cel, clip, drop, fade, fill, line, put
from art.brush.palette import BONE, DARKWOOD, GOLD, PAPER, RED, SHADOW, WOOD
from art.brush.shapes import oval, poly, rect, smooth
from art.brush.textures import vignette
from art.catalog import picture
from art.figures import cast, poses
from art.figures.rig import person
from art.interface import backdrops, ornaments
from art.interface.lettering import words
from art.interface.materials import cross_lashing, lashing, pelt, plank, plate, post
from art.scenery.sky import SUNSET

WIDTH, CLOTH_HEIGHT = 108, 72
BLUE = '#27519C'
WHITE = BONE[0]


def savanna():
    far, near, dark = '#C2645A', '#8A4652', '#4C2C44'
    trees = ''.join(put(backdrops.acacia_silhouette(colour), x, y, scale, flip=x > 400) for colour, x, y, scale in (
        (near, 236, 446, 1), (near, 590, 444, .8), (dark, 62, 505, 3.4), (dark, 748, 500, 2.6)))
    herd = ''.join(put(ornaments.painted_antelope(near), x, 434, scale)
                   for x, scale in ((478, .9), (508, .8), (532, .55)))
    return (backdrops.sky(-10, 440, SUNSET) + backdrops.sun_disc(400, 404, 46)
            + ''.join(backdrops.cloud(x, y, width, SUNSET[3], .35) for x, y, width in (
                (120, 84, 90), (660, 58, 110), (400, 110, 60), (700, 330, 70), (130, 340, 56)))
            + backdrops.birds(560, 104, dark) + backdrops.mountains(428, 52, '#E08A60', 70)
            + backdrops.hills(446, 18, far) + herd + backdrops.hills(474, 16, near)
            + backdrops.hills(504, 12, dark) + trees + backdrops.tufts(494, 520, dark, 70, 2))


def camp():
    return (backdrops.campfire(400, 512) + put(person(cast.ELDER, poses.SIT, 1.6), 338, 516)
            + put(person(cast.CHILD, poses.SIT, 1.6), 458, 516, flip=True))


def rail():
    """The flags hang from it once the pictures are loaded."""
    posts = ''.join(post(x, 158, 12, 348) for x in (126, 663))
    return (posts + plank(108, 176, 585, 13, WOOD, 5) + cross_lashing(132, 182) + cross_lashing(669, 182)
            + put(ornaments.plumes(), 400, 174) + put(ornaments.sun(), 400, 176))


@picture('preloaderBack', 'preloader', (800, 600), quality=84)
def preloader():
    """The game fills the groove from (26, 536) to (782, 585)."""
    bar = (plank(-12, 524, 824, 82, DARKWOOD, 8) + plate(22, 532, 764, 57)
           + lashing(8, 523, 80, 2) + lashing(790, 523, 80, 2))
    return savanna() + rail() + camp() + vignette(0, 0, 800, 600) + bar


def stripes(*bands):
    """Each band is a colour and the share of the height at which it begins."""
    return ''.join(fill(rect(-5, CLOTH_HEIGHT * start - .1, WIDTH + 10, CLOTH_HEIGHT + 9), colour)
                   for colour, start in bands)


def crosses():
    saltire, cross = 'M0,0L108,72M108,0L0,72', 'M54,-5V80M-5,36H113'
    return (stripes((BLUE, -.1)) + line(saltire, WHITE, 14) + line(saltire, RED[1], 5)
            + line(cross, WHITE, 23) + line(cross, RED[1], 13))


def crescent():
    star = [(68 - radius * cos(radians(36 * corner)), 36 + radius * sin(radians(36 * corner)))
            for corner, radius in enumerate((9.5, 3.7) * 5)]
    return (stripes((RED[1], -.1)) + fill(oval(42, 36, 19), WHITE) + fill(oval(47, 36, 15), RED[1])
            + fill(poly(star), WHITE))


def flag(field, language):
    top = [(x, 2 + 1.6 * (-1) ** index) for index, x in enumerate(range(0, WIDTH + 1, 27))]
    hem = [(x, y + CLOTH_HEIGHT - 2) for x, y in reversed(top)]
    cloth = smooth(top, False) + 'L' + smooth(hem, False)[1:] + 'Z'
    folds = ''.join(fade(fill(f'M{x},-5q7,40 -2,85h11q8,-45 1,-85Z', SHADOW), .13) for x in (24, 76))
    ties = ''.join(lashing(x, -18, 23, 1) for x in (8, WIDTH - 12))
    return (drop(cloth) + cel(cloth, BONE, ink=1.25) + clip(cloth, field() + folds) + ties
            + pelt(4, 74, WIDTH - 8, 31, PAPER) + put(words(language, 19), WIDTH / 2, 96))


# Each flag names the language that it opens, since the first opens the Chinese texts.
FLAGS = {
    'englishFlag': (crosses, '简体中文'),
    'spanishFlag': (partial(stripes, (RED[1], -.1), (GOLD[1], .26), (RED[1], .76)), 'Español'),
    'russianFlag': (partial(stripes, (WHITE, -.1), (BLUE, .35), (RED[1], .68)), 'Русский'),
    'turkishFlag': (crescent, 'Türkçe'),
}
for flag_name, row in FLAGS.items():
    picture(flag_name, 'preloader', (WIDTH, 106), bleed=22)(partial(flag, *row))
