"""The region menu: a card for Africa and one for the East, each before its own land."""
from art.brush.paint import fade, put
from art.brush.palette import DARKWOOD, HIDE, SAND, SAVANNA
from art.brush.textures import vignette
from art.catalog import picture
from art.figures import animals, cast, poses, tools
from art.figures.rig import person
from art.interface import backdrops, ornaments
from art.interface.materials import peg, pelt, plank, plate
from art.interface.vignettes import foreground, framed_scene
from art.interface.windows import WATERMARK, title_board
from art.scenery import ground, huts, monuments, mudbrick, plants, rocks, sky, trees, water
from art.scenery.layout import Stage

SCENE = 222, 146


def region_card(painting):
    """The title, then the picture beside the dates, then six technologies beside the button."""
    return (plank(0, 40, 360, 312, DARKWOOD, 8) + pelt(8, 221, 344, 124, inner=fade(painting, WATERMARK * 1.6))
            + plank(-3, -7, 366, 76, corner=10) + plate(6, 0, 348, 61))


@picture('regionsBack', 'mainmenus', (800, 600), quality=80)
def region_menu():
    night = (backdrops.sky(-5, 440, sky.NIGHT) + backdrops.stars(300, 130) + sky.moon(716, 40, 17)
             + backdrops.mountains(440, 70, '#3C3C68') + backdrops.hills(490, 24, '#302C52')
             + put(backdrops.acacia_silhouette('#221E3C'), 56, 520, 1.9) + backdrops.hills(530, 14, '#221E3C')
             + backdrops.tufts(520, 600, '#16142C', 90, 2))
    return (night + vignette(0, 0, 800, 600) + title_board(172, 16, 456)
            + put(region_card(put(ornaments.painted_hunt(), 270, 243, 1)), 28, 80)
            + put(region_card(put(ornaments.painted_haul(), 280, 243, 1)), 412, 80)
            + pelt(110, 448, 662, 138) + ''.join(peg(x, y) for x in (121, 761) for y in (460, 574)))


@picture('regionsMiniBack', 'mainmenus', (110, 64), bleed=4)
def date_board():
    return pelt(1, 14, 108, 46, jitter=.5) + plate(0, 1, 110, 21)


@picture('regAfrica', 'mainmenus', SCENE, bleed=4)
def africa():
    stage = Stage()
    stage.plant(trees.acacia, '190,96,1.25 110,84,.45')
    stage.plant(huts.hut, '30,100,.95')
    stage.plant(plants.dry_grass, '12,136 140,134 206,132 96,104 170,140')
    stage.add(animals.giraffe(1), 150, 108, flip=True)
    stage.add(animals.antelope(.9), 184, 126)
    stage.add(person(cast.HUNTER, poses.GUARD, 1.6), 60, 136)
    stage.add(person(cast.GATHERER, poses.CARRY._replace(near_tool=tools.basket), 1.45), 106, 136)
    return framed_scene(sky.sky(sky.GOLDEN, SCENE[0], 84) + sky.sun(140, 36, 13) + sky.birds('96,26 108,32')
                        + put(rocks.peak(78, 62, rocks.FAR_ROCK, True), 70, 84)
                        + foreground(SCENE[0], 82, SCENE[1], SAVANNA, ground.DRY_GRASS[2]) + stage.draw(), *SCENE)


@picture('regEast', 'mainmenus', SCENE, bleed=4)
def near_east():
    stage = Stage()
    stage.add(monuments.ziggurat(), 140, 92, .95)
    stage.plant(mudbrick.tall_house, '62,90,.75')
    stage.plant(mudbrick.domed_house, '200,100,.75')
    stage.plant(trees.date_palm, '18,100,1.25 94,86,.6')
    stage.add(water.reed_boat(True), 176, 136, .9)
    stage.add(person(cast.KING, poses.RAISE._replace(far_tool=tools.sceptre), 1.55), 44, 136)
    stage.add(person(cast.SCRIBE, poses.READ, 1.4), 94, 136, flip=True)
    river = water.lake('124,150 134,122 180,112 240,108 240,160', beach=6)
    return framed_scene(sky.sky(sky.NOON, SCENE[0], 82) + sky.cloud(60, 26, 24) + sky.sun(196, 26, 9)
                        + foreground(SCENE[0], 78, SCENE[1], SAND, HIDE[2]) + river + stage.draw(), *SCENE)
