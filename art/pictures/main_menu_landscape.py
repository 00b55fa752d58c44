"""The main menu's painting, in layers between which the clouds drift: a camp that looks out on the city to come."""
from functools import partial

from art.brush.chance import uniform
from art.brush.paint import cel, fade, fill, fx, glow, gradient, line, put
from art.brush.palette import BONE, HIDE, JUNGLE, LEAF, RED, SHADOW, TEAL, WATER, tint
from art.brush.shapes import blob, oval, puff, rect, smooth
from art.brush.textures import speckle, tooth
from art.catalog import picture
from art.figures import animals, cast, poses
from art.figures.rig import person
from art.interface import backdrops
from art.interface.vignettes import sunburst
from art.scenery import ground, huts, monuments, mudbrick, plants, props, rocks, sky, trees, water
from art.scenery.layout import Stage, each

LAND_TOP = 174
CAMP_TOP = 280
HAZE = '#E9CDC4'
CLOUD = ('#FFFFFF', '#FFF6E4', '#EBCBCB')
RIVER_LEFT = '452,322 420,334 446,350 404,372 420,402 470,432 560,462 680,478 810,500'
RIVER_RIGHT = '810,440 700,428 590,414 510,394 470,374 492,352 452,336 470,322'


@picture('mainMenuBack2', 'mainmenus', (800, 340), quality=88)
def morning_sky():
    return (backdrops.sky(-5, 345, ('#3F96CC', '#7CC6DE', '#D4E8D4', '#FDE2A4', '#FBC888'))
            + fade(sunburst(452, 268, 620, 26), .3) + backdrops.sun_disc(452, 262, 34)
            + sky.birds('560,214 574,222 586,208 84,150 98,158'))


def mountains():
    far_rock = tint(rocks.FAR_ROCK, HAZE, .35)
    peaks = ((40, 110, 104, False), (296, 96, 76, False), (170, 140, 138, True), (760, 120, 96, True),
             (640, 96, 64, False))
    return (sky.ridge('-5,290 90,268 250,280 340,276 410,300 480,304 560,280 700,266 805,280', '#D9B4BC', 345)
            + ''.join(put(rocks.peak(half, height, far_rock, snow), x, 318) for x, half, height, snow in peaks)
            + gradient(rect(-5, 286, 812, 40), [(0, '#FBDCAC', 0), (1, '#FBDCAC', .85)]))


def river():
    course = smooth(RIVER_LEFT, False) + 'L' + smooth(RIVER_RIGHT, False)[1:] + 'Z'
    shine = water.glints(f'{RIVER_LEFT} {RIVER_RIGHT}', 60) + glow(452, 330, 70, 40, .9)
    return line(course, water.BEACH, 7) + cel(course, (water.SHALLOW, WATER, water.DEPTHS[0]), 3, 2, .4, shine)


def city():
    stage = Stage()
    stage.add(monuments.ziggurat(), 548, 346, .8)
    stage.plant(mudbrick.house, '504,350,.42 596,352,.45 572,366,.48')
    stage.plant(mudbrick.domed_house, '522,364,.45 612,362,.45')
    stage.plant(mudbrick.tall_house, '546,372,.45')
    stage.plant(trees.date_palm, '490,342,.45 596,378,.6 510,378,.55 584,338,.45 640,372,.6')
    return ground.land('486,340 560,326 660,334 680,380 560,386 500,372', ground.DESERT, 0, 4) + stage.draw()


def valley():
    plain = (backdrops.hills(324, 10, '#D8CC84') + backdrops.hills(350, 14, '#C2C66C')
             + backdrops.hills(400, 16, ground.MEADOW[1]) + backdrops.tufts(340, 520, ground.MEADOW[2], 240, 1)
             + ground.land('190,340 300,332 396,344 380,392 400,430 260,440', ground.DRY_GRASS, 60, 8))
    stage = Stage()
    stage.plant(trees.acacia, '236,336,.45 352,338,.5 386,330,.3 300,330,.35 60,336,.5 770,350,.6')
    stage.plant(plants.reeds, '412,398,.8 452,428,1 520,392,.8 548,464,1.3')
    stage.add(animals.giraffe(.55), 322, 360)
    stage.add(animals.elephant(.62), 272, 370)
    stage.add(animals.flamingo(.8), 452, 408)
    stage.add(animals.hippo(.9), 566, 446, flip=True)
    stage.add(water.reed_boat(True), 494, 416, .85)
    return plain + river() + city() + stage.draw()


def near_bank():
    """Pale along the bottom, where the notices stand in black."""
    return (ground.land('-20,470 300,452 420,470 560,500 820,530 820,630 -20,630', ground.MEADOW, 200, 20)
            + ground.land('-20,500 200,484 380,520 460,566 820,574 820,630 -20,630', ground.PACKED_EARTH, 0, 12)
            + ground.flowers('400,480 600,520 600,560 460,550', 22))


@picture('mainMenuBack1', 'mainmenus', (802, 600 - LAND_TOP), quality=84)
def landscape():
    return put(mountains() + valley() + near_bank() + tooth(0, 330, 802, 270, .12), 0, -LAND_TOP)


def knoll():
    """Trodden earth in a ring of rich grass, which melts into the meadow."""
    return (ground.land('-30,440 60,424 200,428 330,446 396,474 372,506 280,536 140,556 -30,560', ground.LUSH, 130, 10)
            + ground.land('-10,470 120,452 290,462 350,478 270,520 200,544 90,546 -10,530', ground.PACKED_EARTH, 0, 8)
            + speckle(0, 470, 280, 66, ground.PACKED_EARTH[2], 60)
            + ground.flowers('300,510 380,490 360,512 290,530', 9))


@picture('mainMenuHouse', 'mainmenus', (420, 290), bleed=8, quality=88)
def camp():
    stage = Stage()
    stage.add(trees.acacia(), 44, 440, 2.9)
    stage.add(huts.hut(19, HIDE, TEAL[2]), 216, 446, 1.8)
    stage.add(huts.hut(22), 112, 474, 3)
    stage.add(props.totem(), 268, 458, 2)
    stage.add(props.campfire(), 160, 530, 2)
    stage.add(props.pots(), 28, 502, 2.2)
    stage.add(props.basket(), 204, 478, 2)
    stage.add(person(cast.CHIEF, poses.POINT._replace(mood='happy'), 2.3), 338, 478)
    stage.add(person(cast.CHILD, poses.CHEER, 2), 292, 486)
    stage.add(person(cast.ELDER, poses.SIT, 2.1), 92, 538)
    stage.add(person(cast.GATHERER, poses.CARRY, 2.1), 232, 530, flip=True)
    stage.plant(rocks.boulder, '384,486,1.3 366,498,.8')
    foliage = each(partial(plants.bush, JUNGLE, RED[1]), '6,562,2.2') + each(partial(plants.fern, LEAF), '44,566,1.7')
    return put(knoll() + glow(160, 514, 60, 40, .6) + stage.draw() + foliage, 0, -CAMP_TOP)


def cumulus(width, height, heaps):
    """Heaps of vapour on a flat base; each is a share of the width at which it stands, and a size."""
    base = height * .8
    puffs = [(width * share, base * (1 - size * .45), base * size / 2) for share, size in heaps]
    body = (''.join(puff(x, y, radius * 1.5, radius * .92, 9) for x, y, radius in puffs)
            + puff(width / 2, base, width * .47, height * .14, 15) + puff(width / 2, base * .86, width * .3, base * .2))
    billows = ''.join(cel(puff(x + radius * .2, y + radius * .62, radius * .95, radius * .5, 7),
                          (CLOUD[0], CLOUD[1], CLOUD[1]), 0, radius * .12, 0) for x, y, radius in puffs)
    return cel(body, CLOUD, height * .12, 2, 0) + billows


CLOUDS = {
    1: (270, 84, 1, ((.36, 1), (.62, .76), (.2, .5), (.8, .42))),
    2: (230, 66, .95, ((.58, 1), (.32, .68), (.8, .46))),
    5: (170, 46, .85, ((.4, 1), (.66, .66))),
    6: (250, 34, .6, ((.3, .9), (.5, 1), (.72, .6))),
    7: (140, 30, .55, ((.56, 1), (.3, .62))),
}


def sky_cloud(width, height, opacity, heaps):
    return fade(cumulus(width, height, heaps), opacity)


for number, row in CLOUDS.items():
    picture(f'cloud{number}', 'mainmenus', row[:2], bleed=5)(partial(sky_cloud, *row))


@picture('cloud3', 'mainmenus', (270, 130))
def shadow_of_the_first_cloud():
    return fx('haze', fill(blob(135, 84, 100, 15, 9), SHADOW), .17)


@picture('cloud4', 'mainmenus', (560, 70), bleed=14)
def morning_mist():
    return fx('haze', ''.join(fill(oval(x, uniform(30, 42), uniform(44, 70), uniform(7, 11)), BONE[0])
                              for x in range(90, 500, 76)), .5)
