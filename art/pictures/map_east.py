"""The map of the East, in screen points. The ground is kept clear wherever workers, sheep and buildings appear."""
from functools import partial

from art.brush.chance import seeded
from art.brush.paint import clip, fill, line, put
from art.brush.palette import AMBER, JUNGLE, LEAF, OLIVE, RED, TEAL
from art.brush.shapes import oval, ring
from art.brush.textures import tooth, vignette
from art.catalog import picture
from art.figures import animals
from art.scenery import buildings_east, ground, huts, mudbrick, plants, props, rocks, sky, trees, water
from art.scenery.ground import field, land
from art.scenery.layout import Stage, each, rounded
from art.scenery.rocks import LIMESTONE, SANDSTONE
from art.scenery.sites import CITY_WALL, HOUSE_PLOTS

SHORE = '-30,372 14,384 54,380 88,366 130,370 168,360 208,374 228,400 242,432 226,470 238,510 226,580 -30,580'
DEPTHS = ('-30,420 30,404 84,408 140,386 190,404 196,440 212,480 190,520 200,580 -30,580',
          '-30,470 30,446 90,452 130,430 166,452 150,492 160,530 120,580 -30,580')
POND = '716,100 738,88 770,90 796,100 800,122 776,134 742,128 722,118'
CANALS = ('790,128 796,180 780,240 672,262 668,300 668,424 650,440 648,550',
          '668,352 740,350 810,354', '668,340 620,338 572,342')
TRAILS = ('402,196 402,160 414,134 414,100', '414,126 360,136 310,124 262,140 240,164', '432,370 432,410 430,486',
          '432,404 350,404 290,396 250,384', '432,404 500,408 552,394 554,300 552,220 580,212 664,212 664,180',
          '290,286 256,280 236,262 120,268', '330,404 290,430 286,550')
RED_EARTH = ('#F2CC98', '#E2B27E', '#C48E62')
FAR_CLIFF = ('#F4D2B4', '#DEAE98', '#BC8C90')
PAVING = ('#FFF3D4', '#F3DFB4', '#D6B88C')


def lands():
    return (land('-30,30 830,30 830,570 -30,570', ground.DESERT, 0, 50)
            + land('478,30 830,30 830,260 560,260 540,190 496,140 470,90', ground.LUSH, 190, 30)
            + land('-30,300 236,300 250,200 290,150 380,146 470,140 520,160 556,226 640,250 830,236 830,570 540,570 '
                   '532,470 510,420 420,412 330,420 306,470 300,570 -30,570', ground.MEADOW, 520, 70))


def badlands():
    distance = (sky.sky(sky.MORNING, 380, 92, 46) + sky.cloud(250, 68, 24) + sky.cloud(90, 66, 18) + sky.sun(312, 72, 7)
                + sky.ridge('-10,80 20,72 60,86 110,76 200,84 232,76 270,88 300,84 340,94 380,90', '#DDBCC0', 120))
    return (clip('M-5,40H376Q372,76 350,92Q300,104 240,100H-5Z', distance)
            + ''.join(ground.dune(*dune) for dune in ((284, 104, 56, 14), (346, 98, 40, 22), (378, 76, 36, 22)))
            + land('-30,100 230,100 256,150 252,220 262,270 230,306 100,300 -30,306', RED_EARTH, 0, 22)
            + ground.cracks('10,160 240,160 240,300 10,300', 18, '#B9835C')
            + ground.sand_ripples('260,110 470,120 460,140 270,140', 7))


def paved(x, y, rx, ry):
    """A round court of flagstones."""
    return (put(fill(oval(x, y, rx + 1.5, ry + 1), PAVING[2]), 0, 1) + fill(oval(x, y, rx, ry), PAVING[1])
            + line(oval(x, y, rx * .87, ry * .87), PAVING[0], ry * .2, 1, '.1 9')
            + line(oval(x, y, rx * .74, ry * .74) + oval(x, y, rx * .42, ry * .42), PAVING[2], .8, .9, '7 2')
            + line(oval(x, y, rx * .6, ry * .6), TEAL[1], 2, .55, '.1 5'))


def stubble():
    return line('M-1.4,0l-.8,-3M0,0v-4M1.4,0l.8,-3', '#FBE9A6', .8)


def fields():
    """The reapers stand on the stubble, at the edge of the standing corn."""
    plot = partial(field, soil=ground.SILT)
    return (field('568,274 658,272 658,328 566,330', plants.flax, 6, ground.LUSH)
            + plot('680,276 802,266 804,340 680,341', plants.wheat_ear, 4.4)
            + plot('568,356 658,354 656,368 568,370', plants.wheat_ear, 4.4)
            + field('566,372 658,371 656,416 562,416', stubble, 6)
            + field('558,424 642,424 640,474 556,474', stubble, 6)
            + plot('556,480 640,480 638,502 554,502', plants.wheat_ear, 4.4)
            + plot('680,366 804,364 804,394 680,396', plants.wheat_ear, 4.4)
            + field('682,400 804,398 804,450 684,438', stubble, 6)
            + plot('748,462 804,460 804,540 744,540', plants.sprout, 9)
            + plot('660,502 736,502 734,544 660,544', plants.cabbage)
            + plot('554,508 638,508 638,544 552,544', plants.gourd))


def terrain():
    blossoms = ('500,70 720,66 790,200 560,200', '0,315 240,320 250,360 0,366', '244,400 284,410 280,530 246,530')
    return (lands() + badlands() + ground.sand_ripples('300,410 530,415 530,535 300,535', 14) + ground.trails(TRAILS)
            + land(rounded(CITY_WALL[-1:] + CITY_WALL, 1), ground.PACKED_EARTH, 26, 20)
            + land(ring(415, 100, 56, 24, 10), ground.PACKED_EARTH, 0, 3)
            + paved(412, 284, 74, 44) + paved(426, 470, 92, 42) + fields() + water.canals(CANALS, 5)
            + water.lake(SHORE, DEPTHS) + water.lake(POND, beach=8)
            + ''.join(ground.flowers(area, 26) for area in blossoms)
            + each(plants.lily_pad, '14,392 112,378 220,418 218,494 782,104')
            + each(partial(plants.lily_pad, True), '26,390 122,376 222,484') + tooth(-1, 51, 802, 492, .18))


def cliffs(stage):
    """The mine opens in the middle cliff, and the furnaces stand on its top."""
    for x, y, *shape in ((76, 112, 46, 40, FAR_CLIFF, False), (222, 114, 40, 38, FAR_CLIFF, False),
                         (16, 146, 60, 70), (154, 146, 66, 52), (-6, 214, 40, 48), (178, 238, 40, 34)):
        stage.add(rocks.mesa(*shape), x, y)
    stage.plant(partial(rocks.boulder, SANDSTONE), '242,168,1 246,128,.8 252,146,.6 14,250,1.1 28,254,.7 250,226,.7 '
                '10,302,1.5 36,306,1 70,238,1 84,242,.6 120,290,1.2 210,300,1')
    stage.add(mudbrick.brick_stack(LIMESTONE), 134, 244, .8)
    stage.add(buildings_east.ore(TEAL), 34, 200, .8)
    stage.plant(plants.agave, '246,196,.8 66,300,.9 168,304,.8 258,300,.8')


def caravan_road(stage):
    stage.add(animals.camel(.85), 322, 128)
    stage.add(animals.camel(.75), 284, 132)
    stage.plant(trees.date_palm, '356,108,.8 468,92,.75')
    stage.add(mudbrick.well(), 415, 94, .85)
    stage.plant(plants.agave, '376,126,.7 448,134,.7')
    stage.plant(partial(rocks.boulder, LIMESTONE), '380,102,.6 452,104,.7')


def pasture(stage):
    stage.plant(trees.olive_tree, '664,94,.85 776,168,1 504,100,.72')
    stage.plant(trees.cypress, '788,90,.8 706,86,.7')
    stage.plant(plants.reeds, '720,112 744,132 790,130,.9')
    stage.plant(partial(plants.bush, OLIVE), '486,122 546,204 640,190,.8 790,216 610,240')
    stage.plant(partial(rocks.boulder, LIMESTONE), '536,132,.7 738,150,.7 620,186,.6 690,236,.9')


def town(stage):
    """Reed houses and stores of brick stand where the houses of mud will hide them."""
    for index, (x, y) in enumerate(HOUSE_PLOTS):
        stage.add(mudbrick.brick_stack() if index in (0, 3, 6) else huts.reed_house(), x - 1, y - 1, .58)
    stage.add(huts.reed_house(), 342, 258, .8)
    stage.add(huts.reed_house(), 368, 352, .85)
    stage.add(mudbrick.well(), 318, 342)
    stage.plant(trees.date_palm, '302,262,.8 264,204,.85 276,184,.7')
    stage.plant(props.pots, '404,218,.7')
    stage.add(props.cart(put(props.sack(), -4, 0, .8) + put(props.amphora(), 4, 0, .8)), 428, 382, .75)
    stage.plant(partial(plants.bush, JUNGLE), '514,280,.75 336,368,.7')
    stage.plant(partial(plants.bush, LEAF, RED[1]), '298,322,.8')
    stage.plant(partial(plants.bush, OLIVE), '298,166,.9 350,152,.8 462,150,.9 530,384,.9')


def riverside(stage):
    stage.plant(trees.date_palm, '16,358 44,348,.9 150,352,.95 178,346,.8')
    stage.plant(trees.date_palm, '262,462,.95 256,532')
    stage.add(huts.reed_house(), 84, 350, .95)
    stage.add(props.fish_rack(), 124, 352, .8)
    stage.plant(plants.papyrus, '6,386 48,382 104,372 242,440 228,478 234,520')
    stage.plant(plants.reeds, '60,382 232,462 146,370')
    stage.plant(partial(plants.bush, JUNGLE), '30,364,.8 204,344 222,330,.8 60,326,.8')
    stage.add(animals.flamingo(.9), 212, 470, flip=True)


def sanctuary(stage):
    stage.plant(mudbrick.obelisk, '326,460,1 520,460,1')
    altar = mudbrick.fortified(24, 10, 10, mudbrick.WHITEWASH, mudbrick.frieze(24, -8))
    stage.add(mudbrick.block_shadow(24, 10) + altar + put(props.flame(), 3, -12, .9), 428, 468)
    stage.plant(trees.cypress, '310,482,.85 538,484,.85')
    stage.plant(plants.agave, '346,430,.7 496,428,.75 330,530 500,532')


def farmland(stage):
    stage.add(animals.cattle(.8), 648, 248, flip=True)
    stage.add(mudbrick.water_lift(), 686, 356, .9)
    stage.plant(props.haystack, '700,476,1')
    stage.plant(props.sheaf, '718,480,.8 660,470,.8')
    stage.add(props.basket(AMBER[1]), 662, 486)


@picture('mapEast', 'village', (802, 492), quality=90)
def east():
    stage = Stage()
    for region in (cliffs, caravan_road, pasture, town, riverside, sanctuary, farmland):
        with seeded(region.__name__):
            region(stage)
    return put(terrain() + stage.draw() + sky.birds('272,72 284,66') + vignette(-1, 30, 802, 540), 1, -51)
