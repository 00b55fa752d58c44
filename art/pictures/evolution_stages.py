"""The five cards of the evolution screen, from the ape in the forest to the farmer before her village."""
from functools import partial

from art.brush.paint import clip, cord, fill, fx, glow, line, put
from art.brush.palette import AMBER, DEEP, GOLD, INK, JUNGLE, LEAF, LEATHER, RED, SKIN, TEAL
from art.brush.shapes import oval, poly, soft
from art.brush.textures import speckle, vignette
from art.catalog import picture
from art.figures import animals, cast, poses, tools
from art.figures.ancestors import Ape, ancestor
from art.figures.look import AUBURN_HAIR, BLACK_HAIR, BURLY, DARK_SKIN, TAN_SKIN, Build, Look
from art.figures.rig import Pose, person
from art.interface.materials import plate
from art.interface.vignettes import foreground, sunburst
from art.scenery import huts, plants, props, rocks, sky, trees
from art.scenery.layout import each

WIDTH, HEIGHT = 126, 238
FEET = 209
APE = Ape(('#8A5E44', '#62402F', '#452C28'), TAN_SKIN, Build(girth=1.1, head=1.05, reach=1.3), muzzle=1, bare=.45)
TOOLMAKER = Ape(('#C4834A', '#9C5C32', '#723F28'), SKIN, Build(limbs=.92, reach=1.1), muzzle=.45, bare=.8)
FIREKEEPER = Look('mane', 'goatee', '', 'loincloth', AMBER, build=Build(limbs=.95, head=.92), marks=('ridge',))
BIG_GAME_HUNTER = Look('shaggy', 'full', '', 'fleece', LEATHER, skin=TAN_SKIN, hair_colour=AUBURN_HAIR, build=BURLY,
                       marks=('ridge',))
MODERN = cast.FARMER._replace(garment='gown', cloth=TEAL, trim=GOLD, marks=('hoop', 'lashes'), skin=DARK_SKIN,
                              hair_colour=BLACK_HAIR, build=Build(girth=.9, limbs=.88, head=.92))


def _ground(top, colour, grit):
    return foreground(WIDTH, top, HEIGHT, colour, grit)


def australopithecus():
    trunks = fill(poly('14,170 19,0 28,0 29,170') + poly('62,170 66,0 71,0 73,170')
                  + poly('99,170 101,0 113,0 118,170'), '#79B07C')
    shafts = fill(poly('20,0 44,0 110,190 60,190') + poly('56,0 66,0 130,130 126,165'), '#FFFBD0', .25)
    lianas = cord('M8,20Q14,92 40,22M96,20Q104,70 101,92M70,20Q84,58 112,24', LEAF[2], 1.5, .6)
    canopy = ''.join(plants.clump(*clump) for clump in ((60, 6, 34, 20, DEEP), (8, 18, 28, 24, JUNGLE),
                                                        (116, 14, 30, 22, JUNGLE), (42, 0, 24, 16, LEAF)))
    pose = Pose((-12, -21), 36, -4, (4, -5), (33, -33), (-17, -4), (-3, -5), near_bend=.7, far_tool=tools.fruit,
                far_aim=12)
    return (sky.sky(('#8CC488', '#A8D48C', '#C8E49C', '#E4F0B0'), WIDTH, 165) + trunks + shafts
            + each(partial(plants.bush, DEEP), '6,172,2 48,168,1.6 120,172,2.2') + _ground(170, '#74A848', JUNGLE[1])
            + lianas + canopy + plants.berries([(14, 26), (24, 14), (108, 22), (119, 12)], RED[1], 2.6)
            + put(ancestor(APE, pose, 3.15), 55, FEET) + each(plants.fern, '8,236,2 50,244,1.6')
            + each(plants.mushrooms, '112,208,1.8'))


def habilis():
    pose = Pose((-5, -28), 17, 0, (-12, -23), (28, -50), (-14, -4), (8, -4), far_tool=tools.handaxe, far_aim=14)
    return (sky.sky(sky.GOLDEN, WIDTH, 160) + sky.sun(92, 44, 14) + sky.cloud(30, 30, 22) + sky.birds('24,58 40,50')
            + sky.ridge('-5,140 24,118 50,136 96,124 131,142', '#D8A08C', 180) + _ground(160, '#E0BC5C', '#BC8436')
            + each(trees.acacia, '8,166,1.1') + put(animals.antelope(.75), 112, 178)
            + each(plants.dry_grass, '10,196,1.5 106,180,1.3 60,230,1.6') + each(rocks.boulder, '108,203,1.7')
            + put(ancestor(TOOLMAKER, pose, 3.15), 57, FEET) + each(rocks.pebble, '20,226,1.8 33,230,1.1 92,211,1'))


def erectus():
    pose = poses.STRIDE._replace(hip=(-1, -33), lean=6, tilt=-5, near=(-14, -33), far=(27, -65), far_tool=tools.torch,
                                 far_aim=4)
    volcano = (glow(22, 112, 26, opacity=.6) + sky.ridge('-10,150 14,112 30,112 62,158 100,140 131,154', '#2C2C54', 190)
               + fill('M15,113H29L32,121L27,118L25,131L21,118L13,122Z', '#F2622A'))
    embers = fill(oval(96, 46, 1.2) + oval(108, 38, .9) + oval(101, 28, .8), GOLD[1])
    return (sky.sky(sky.NIGHT, WIDTH, 165) + sky.stars(WIDTH, 120, 30) + sky.moon(26, 30, 11) + volcano
            + _ground(172, '#5C4A68', '#3C3050') + glow(70, 208, 70, 24, .5) + glow(98, 78, 58, opacity=.75)
            + each(rocks.boulder, '8,196,1.5 120,190,1.2') + put(person(FIREKEEPER, pose, 3.3), 57, FEET) + embers
            + each(props.log, '28,229,1.5'))


def heidelbergensis():
    pose = poses.GUARD._replace(near=(-15, -36), far=(29, -58), far_aim=3, near_foot=(-12, -4), far_foot=(11, -4))
    return (sky.sky(sky.MORNING, WIDTH, 160) + sky.cloud(34, 22, 24)
            + put(rocks.peak(62, 128, rocks.FAR_ROCK, snow=True), 14, 170)
            + put(rocks.peak(48, 84, rocks.FAR_ROCK, snow=True), 112, 170) + _ground(166, '#F0F6FA', '#B4C8E0')
            + put(animals.mammoth(.62), 102, 196) + each(trees.cypress, '6,186,1')
            + speckle(0, 0, WIDTH, 170, '#FFFFFF', 46, .9, 1.4)
            + put(person(BIG_GAME_HUNTER, pose, 3.4), 54, FEET) + each(rocks.boulder, '16,232,1.6'))


def sapiens():
    pose = Pose((0, -35), -1, -4, (-3, -37), (26, -60), (-7, -4), (8, -4), near_tool=tools.pot, far_tool=tools.sheaf,
                far_aim=8)
    return (sky.sky(sky.DAWN, WIDTH, 160) + sunburst(60, 90, 200) + sky.sun(60, 84, 36)
            + sky.birds('20,26 36,18 104,24')
            + sky.ridge('-5,146 30,132 80,146 131,130', '#C89CA8', 180) + _ground(160, '#A9BE58', LEAF[1])
            + each(huts.hut, '8,174,1 116,170,.85')
            + each(plants.wheat_ear, '100,204,1.7 108,200,1.7 116,205,1.7 123,200,1.7')
            + put(person(MODERN, pose, 3.7), 56, FEET) + each(plants.flower, '12,214,2 24,228,2.2 50,226,1.8 8,230,2'))


def card(scene):
    """The plate lies under the culture bonus."""
    outline = soft([(0, 0), (WIDTH, 0), (WIDTH, HEIGHT), (0, HEIGHT)], 6)
    return clip(outline, scene() + vignette(0, 0, WIDTH, HEIGHT)) + line(outline, INK, 2.4) + plate(81, 215.5, 42, 20)


def grey_card(scene):
    return fx('grey', card(scene))


for stage, scene in enumerate((australopithecus, habilis, erectus, heidelbergensis, sapiens), 1):
    for state, paint in (('N', card), ('G', grey_card)):
        picture(f'human{stage}{state}', 'village', (WIDTH, HEIGHT), bleed=2, seed=scene.__name__)(partial(paint, scene))
