"""The new-game menu: three difficulties, each a skull before its own land."""
from art.brush.chance import uniform
from art.brush.paint import clip, fade, fill, glow, inked, line, put
from art.brush.palette import DARKWOOD, GOLD, HIDE, PAPER, WOOD
from art.brush.shapes import box, oval, poly, ring, zigzag
from art.brush.textures import vignette
from art.catalog import picture
from art.interface import backdrops, ornaments, skulls
from art.interface.materials import cross_lashing, peg, pelt, plank, signboard
from art.interface.windows import WATERMARK, title_board

COLUMN_WIDTH = 200
SCENE_CENTRE = 100, 128


def rays(colour, opacity):
    rim = ring(*SCENE_CENTRE, 190, 190, 28)
    return fill(''.join(poly([SCENE_CENTRE, *rim[index:index + 2]]) for index in range(0, 28, 2)), colour, opacity)


def spring_meadow():
    return (backdrops.sky(36, 190, ('#7CCBD0', '#D8F0D0')) + backdrops.sun_disc(38, 70, 12)
            + backdrops.cloud(156, 72, 24, '#FFF', .85) + backdrops.hills(168, 24, '#A9CC72', 60)
            + backdrops.hills(186, 10, '#7FB04C', 70) + backdrops.tufts(186, 214, '#5C9440', 70))


def golden_savanna():
    return (backdrops.sky(36, 190, ('#EE9A48', '#FDE2A0')) + rays(GOLD[0], .35)
            + backdrops.mountains(178, 34, '#C9847A', 30) + backdrops.hills(188, 6, '#D09A48')
            + put(backdrops.acacia_silhouette('#8E5A3C'), 20, 188, .8) + backdrops.tufts(192, 214, '#A87434', 70))


def burning_mountains():
    lightning = fill('M30,40L20,72L29,70L14,108L40,63L31,64L42,40Z', GOLD[0], .9)
    embers = ''.join(fill(oval(uniform(8, 192), uniform(50, 190), uniform(.6, 1.6)), GOLD[1]) for _ in range(34))
    return (backdrops.sky(36, 190, ('#3C1C38', '#9C2C2A', '#F2762E')) + rays('#F2622A', .2) + lightning
            + glow(*SCENE_CENTRE, 95, opacity=.5) + backdrops.mountains(190, 56, '#54243A', 28)
            + backdrops.hills(196, 6, '#33182A')
            + line('M8,204l22,-3l12,5l24,-3M130,206l20,-5l14,4l28,-4', '#F2622A', 1.6) + embers)


def column(land, skull):
    """A name plate, the picture, and a board for the check box."""
    view = box(9, 42, COLUMN_WIDTH - 18, 170, 5)
    border = ''.join(line(zigzag(x, 234, 54, 6, 6), HIDE[0], 1.6, .8) for x in (18, 134))
    return (plank(0, 20, COLUMN_WIDTH, 242, DARKWOOD, 7) + inked(view, PAPER[1], 1.25)
            + clip(view, land() + put(skull(), *SCENE_CENTRE)) + plank(-3, 212, COLUMN_WIDTH + 6, 50, WOOD, 7) + border
            + cross_lashing(6, 216, 5) + cross_lashing(194, 216, 5) + signboard(-3, 0, COLUMN_WIDTH + 6, 46, 8))


def dusk():
    trees = ''.join(put(backdrops.acacia_silhouette('#4A3048'), x, y, size)
                    for x, y, size in ((30, 352, 1.9), (776, 346, 1.5)))
    return (backdrops.sky(0, 340, ('#4A3C70', '#9C5C80', '#F0A068')) + backdrops.stars(110, 46)
            + backdrops.cloud(70, 130, 54, '#E8A090', .5) + backdrops.cloud(724, 78, 60, '#D08C94', .45)
            + backdrops.birds(740, 170, '#4A3048') + backdrops.mountains(320, 90, '#845478')
            + backdrops.hills(350, 24, '#624060') + trees + backdrops.hills(430, 30, '#523650')
            + backdrops.hills(520, 20, '#422C42') + backdrops.tufts(370, 600, '#33203A', 130, 2))


def name_board():
    """Paper for the label and, paler, for the name that the player types."""
    return (plank(106, 528, 588, 64, corner=8) + pelt(112, 538, 188, 42, jitter=.5)
            + pelt(298, 534, 374, 50, ('#FFFFFF', '#FFF6DC', PAPER[2]), .5)
            + put(ornaments.feather(ink=.4), 676, 582, 3, 10))


@picture('gameCustomizationMenu', 'mainmenus', (800, 600), quality=84)
def new_game_menu():
    columns = ((70, spring_meadow, skulls.settler), (300, golden_savanna, skulls.chieftain),
               (530, burning_mountains, skulls.deity))
    hunt = put(ornaments.painted_hunt(), 612, 490, 1.4)
    pegs = ''.join(peg(x, y) for x in (80, 720) for y in (388, 506))
    return (dusk() + vignette(0, 0, 800, 600) + pelt(290, 56, 220, 43, jitter=.5) + title_board(172, 16, 456)
            + ''.join(put(column(land, skull), x, 104) for x, land, skull in columns)
            + pelt(68, 376, 664, 142, inner=fade(hunt, WATERMARK)) + pegs + name_board())
