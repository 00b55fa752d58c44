"""The map of Africa, in screen points. The ground is kept clear wherever workers, waves and buildings appear."""
from functools import partial

from art.brush.chance import rnd, seeded, uniform
from art.brush.paint import clip, glow, line, put
from art.brush.palette import AMBER, BERRY, DEEP, FLINT, JUNGLE, LEAF, OLIVE, RED, ROCK, TEAL
from art.brush.shapes import oval, rect, ring
from art.brush.textures import tooth, vignette
from art.catalog import picture
from art.figures import animals
from art.scenery import ground, huts, plants, props, rocks, sky, trees, water
from art.scenery.ground import field, land
from art.scenery.layout import Stage, each, scatter
from art.scenery.sites import HUT_PLOTS, village_edge

SHORE = ('830,256 770,262 720,254 664,252 606,258 562,276 541,306 538,345 527,385 531,425 552,460 590,484 604,520 '
         '598,570 716,570 708,520 682,486 662,448 660,408 684,386 730,388 775,394 830,388')
DEPTHS = ('830,285 700,276 610,284 570,320 564,390 580,440 622,480 634,570 684,570 668,505 636,450 634,392 676,356 '
          '760,360 830,360', '830,305 690,298 615,312 590,365 598,420 614,400 640,352 700,334 830,342')
TRAILS = ('400,222 394,184 404,162 400,146', '404,370 410,410 446,445 440,478 410,500',
          '290,330 258,350 226,378 180,388', '505,245 545,222 570,180 590,140 668,133 730,130 810,136',
          '729,476 732,496 752,518 745,550', '300,256 262,244 230,230 172,226')
FARMERS = '636,125 698,185 606,205'


def lands():
    return (land('-30,30 830,30 830,570 -30,570', ground.MEADOW, 520, 90)
            + land('190,380 270,372 330,392 470,392 530,372 600,470 640,570 170,570', ground.DRY_GRASS, 130, 26)
            + land('170,30 575,30 566,110 556,170 500,196 300,196 230,190 190,130', ground.FOREST_FLOOR, 70, 20)
            + land('-30,290 120,285 215,300 248,350 240,410 262,460 246,520 262,570 -30,570', ground.DESERT, 0, 10)
            + land(ring(402, 138, 58, 38, 10), ('#E4E48C', '#C8D66E', '#A3BC54'), 14, 3) + glow(402, 130, 60, 40, .5))


def highlands():
    distance = (sky.sky(sky.DAWN, 260, 96, 44) + sky.sun(150, 74, 8) + sky.cloud(180, 66, 18)
                + sky.ridge('-10,90 14,74 34,88 70,80 92,88 140,78 160,72 186,84 214,70 262,92', '#D9B8C0', 150)
                + sky.ridge('-10,110 40,96 66,88 100,108 150,90 200,104 262,90', '#B49CB4', 150))
    return (clip(rect(-5, 40, 255, 110), distance)
            + land('-30,128 215,122 238,150 226,190 234,228 214,262 190,290 100,302 -30,304', ground.GRAVEL, 0, 22)
            + ground.cracks('10,195 200,195 200,290 10,290', 14))


def desert():
    dunes = ((44, 352, 52, 19), (14, 402, 44, 15), (210, 478, 36, 15), (180, 538, 44, 17), (70, 460, 56, 18),
             (150, 440, 50, 16), (96, 540, 30, 9))
    return (ground.sand_ripples('0,325 215,325 220,535 0,535', 26) + ''.join(ground.dune(*dune) for dune in dunes)
            + ground.footprints('176,392 150,420 120,470 92,524', '#C98F58'))


def gardens():
    return (field('592,82 680,76 686,123 590,128', plants.sprout, bare=FARMERS)
            + field('696,78 796,82 800,121 698,120', plants.wheat_ear, 4.2)
            + field('594,152 712,145 716,208 578,212', plants.cabbage, 11, bare=FARMERS)
            + field('724,146 804,148 806,204 726,204', plants.wheat_ear, 4.2))


def terrain():
    blossoms = ('240,200 275,200 268,320 245,320', '530,205 570,200 800,240 800,248 535,262',
                '690,480 800,470 800,535 722,535', '350,100 460,100 460,200 350,200')
    dancing_ring = line(oval(406, 338, 27, 14), '#CFA66A', 1.4, .9, '.1 4.5')
    return (lands() + desert() + highlands() + ground.trails(TRAILS)
            + land(village_edge(0, 20), ground.PACKED_EARTH, 16, 14) + dancing_ring + gardens()
            + water.lake(SHORE, DEPTHS) + ''.join(ground.flowers(area, 18) for area in blossoms)
            + each(plants.lily_pad, '550,338 549,350 784,384 774,272 650,420 644,428 622,268')
            + each(partial(plants.lily_pad, True), '561,345 785,276 652,434') + tooth(-1, 53, 802, 492, .18))


def mountains(stage):
    peaks = ((14, 132, 60, 62, rocks.FAR_ROCK, True), (198, 134, 54, 58, rocks.FAR_ROCK, True),
             (112, 146, 86, 84, ROCK, True), (6, 176, 50, 62, ROCK, False), (184, 178, 52, 60, ROCK, False),
             (-2, 240, 38, 44, ROCK, False), (200, 262, 32, 30, ROCK, False))
    for x, y, *shape in peaks:
        stage.add(rocks.peak(*shape), x, y)
    hearth = glow(1, -1, 10, 9) + put(props.flame(), 1, 2, .6)
    stage.add(rocks.cave_mouth(hearth) + put(props.handprint(), -19, -11, .5), 183, 186)
    stage.plant(rocks.boulder, '6,316,2 40,312,1.4 24,320,.9 72,314,1.6 100,309,1.1 58,319,.6 214,304,1.1 156,214,1 '
                '150,254,.8 130,250,.55 28,258,.9 224,200,.9 118,284,1.3 60,286,1 170,290,.9')
    stage.plant(partial(rocks.boulder, FLINT), '76,178,.9 88,182,.6 166,222,.55 40,206,.6')
    stage.add(rocks.cairn(), 208, 216)


def forest(stage):
    stage.plant(partial(trees.tree, DEEP), '236,90,1.05 248,78,1 240,114,1.05')
    stage.plant(partial(trees.tree, DEEP), scatter('232,68 572,68 566,96 440,86 350,88 236,104', 30, 19))
    for area, count in (('244,112 344,104 336,150 280,160 268,200 246,186', 12),
                        ('466,106 556,104 552,170 532,176 476,158', 10)):
        for x, y in scatter(area, count, 26):
            leaves = JUNGLE if y < 132 else rnd.choice((LEAF, JUNGLE, OLIVE))
            stage.add(trees.tree(leaves, rnd.choice((None, None, None, AMBER[1]))), x, y + 4, uniform(.85, 1.08))
    stage.plant(trees.giant_tree, '286,130,1.05 516,128,1')
    stage.add(trees.tree(trees.BLOSSOM), 322, 146, .9)
    stage.add(trees.tree(LEAF, RED[1]), 444, 108, .95)
    stage.plant(trees.banana, '348,128 468,160 546,186,1.1 500,196,.9 330,198,.9')
    stage.plant(partial(plants.bush, JUNGLE), '368,94,1.3 392,88,1.2 416,92,1.3')
    stage.plant(partial(plants.bush, LEAF, BERRY[1]), '346,162,1.1 452,136,1 440,192 362,194')
    stage.plant(plants.fern, '306,164 490,166 356,108 522,198 280,214 300,194')
    stage.plant(plants.mushrooms, '448,158,1.1 288,168')


def camp(stage):
    """The huts, once built, hide the grass shelters."""
    for x, y in HUT_PLOTS:
        stage.add(huts.grass_dome(), x, y - 1, .82)
    stage.add(props.campfire() + put(sky.smoke(puffs=3), 6, -20), 406, 341)
    stage.add(props.hide_rack(), 297, 308, .8)
    stage.add(props.totem(RED, 20), 394, 254, .9)
    stage.add(props.log(20), 300, 324, .75)
    stage.add(props.drum(), 430, 328, .85)
    stage.plant(props.pot, '498,292,.9 507,295,.7')
    stage.plant(props.basket, '318,264,.9')


def wastes(stage):
    stage.plant(partial(rocks.boulder, rocks.SANDSTONE), '228,526,1 66,398,.7 204,500,.6 90,506,1 78,510,.6 '
                '161,351,.6 187,352,.7')
    stage.plant(plants.agave, '16,374,.9 84,334,.8 236,346,.75 130,530,.7 8,476,.8')
    stage.add(rocks.mesa(26, 24), 118, 440)
    stage.add(props.ribcage(), 48, 380, .9)
    stage.add(trees.dead_tree(), 232, 492, .85)
    stage.plant(plants.dry_grass, '196,410 76,424 24,440 222,392 200,326')
    stage.add(rocks.cairn(rocks.SANDSTONE), 174, 366, .7)


def savanna(stage):
    stage.plant(trees.acacia, '284,472,1.1 560,532,.95')
    stage.plant(plants.dry_grass, '272,494 306,500 372,440 376,478 470,432 534,484 470,526 312,532 262,446 404,512,1.3 '
                '320,410 500,408 392,516 350,400')
    stage.add(rocks.termite_mound(), 254, 500, .85)
    stage.add(animals.lion(.8), 474, 413, flip=True)
    stage.add(animals.giraffe(.95), 338, 474)
    stage.add(animals.elephant(1), 502, 462, flip=True)
    stage.add(animals.elephant(.55), 520, 478, flip=True)
    stage.add(animals.antelope(.85), 456, 490)
    stage.add(animals.antelope(.9, graze=True), 278, 526)
    stage.plant(rocks.boulder, '458,532,.6 582,492,.8')


def lakeside(stage):
    stage.plant(plants.reeds, '546,326 536,436 560,466 664,462 606,530 790,394 702,522')
    stage.plant(plants.papyrus, '668,394 744,264 572,280 576,478')
    stage.add(animals.hippo(.85), 610, 402, flip=True)
    stage.add(animals.flamingo(1), 598, 466)
    stage.add(animals.flamingo(.85), 614, 474, flip=True)
    stage.add(water.canoe(), 704, 274, .85)
    stage.plant(trees.palm, '784,528,1 542,266,.9 254,404,.95 734,446,.85')
    stage.plant(plants.bush, '542,208 574,132 254,290 786,250 726,524 792,494 576,78 716,458 756,462,.9')
    stage.plant(plants.fern, '678,432,.8 770,534 248,326,.7 626,248,.8 702,494,.8')
    stage.plant(rocks.boulder, '742,462,.8 682,402,.6')
    stage.add(trees.baobab(), 252, 226, .72)


def farmland(stage):
    stage.plant(props.sheaf, '688,84,.8 719,160,.7')
    for y, route in ((74, '594,76 680,70'), (126, '704,126 800,127'), (209, '730,209 800,209')):
        stage.add(put(props.fence(route), 0, -y), 0, y)
    stage.add(props.totem(TEAL, 18), 760, 112, .9)


@picture('mapAfrica', 'village', (802, 492), quality=90)
def africa():
    stage = Stage()
    for region in (mountains, forest, camp, wastes, savanna, lakeside, farmland):
        with seeded(region.__name__):
            region(stage)
    return put(terrain() + stage.draw() + sky.birds('40,76 58,82') + vignette(-1, 30, 802, 540), 1, -53)
