"""The victory window. It serves both regions, so both peoples celebrate in it."""
from art.brush.chance import rnd, uniform
from art.brush.paint import fill, glow, put
from art.brush.palette import BERRY, BONE, GRASS, LEAF, RED, SAND, TEAL
from art.brush.shapes import poly
from art.catalog import picture
from art.figures import animals, cast, poses, tools
from art.figures.rig import Pose, person
from art.interface import ornaments
from art.interface.materials import plate
from art.interface.vignettes import foreground, framed_scene, sunburst
from art.interface.windows import window
from art.scenery import huts, mudbrick, props, sky, trees
from art.scenery.buildings_africa import palace
from art.scenery.layout import Stage
from art.scenery.monuments import ziggurat

SCENE = 500, 170
HAIL = poses.RAISE._replace(mood='happy')
# Who, doing what, where and how large; those right of the middle face left.
CROWD = (
    (cast.HUNTER, poses.CHEER._replace(far_tool=tools.spear, far=(29, -62), far_aim=10), 26, 162, 1.2),
    (cast.GATHERER, poses.DANCE, 70, 164, 1.15),
    (cast.CHILD, poses.CHEER, 104, 165, 1.15),
    (cast.ELDER, poses.LEAN_ON_STICK._replace(mood='happy'), 168, 163, 1.15),
    (cast.CHIEF, HAIL, 216, 163, 1.5),
    (cast.KING, HAIL._replace(far_tool=tools.sceptre), 284, 163, 1.5),
    (cast.PRIEST, poses.PRAY, 334, 163, 1.15),
    (cast.GIRL, poses.DANCE, 398, 165, 1.15),
    (cast.TOWNSWOMAN, poses.CHEER, 432, 164, 1.15),
    (cast.SOLDIER, poses.GUARD._replace(far_tool=tools.bronze_spear, mood='happy'), 476, 162, 1.2),
)


def _petals(count):
    petal = poly('0,-2.6 1.6,0 0,2.6 -1.6,0')
    return ''.join(put(fill(petal, rnd.choice((RED, TEAL, BERRY, BONE))[rnd.randrange(2)]), uniform(0, SCENE[0]),
                       uniform(4, 90), uniform(.7, 1.2), uniform(0, 180)) for _ in range(count))


def _feast():
    width, height = SCENE
    stage = Stage()
    stage.plant(trees.acacia, '22,112,1')
    stage.plant(palace, '126,118,1')
    stage.plant(huts.hut, '200,110,.55')
    stage.plant(ziggurat, '376,118,1')
    stage.plant(trees.date_palm, '484,114,1.15 306,108,.8')
    stage.plant(mudbrick.domed_house, '460,112,.7')
    stage.plant(props.pots, '366,164,1.1')
    stage.plant(props.basket, '134,164,1.3')
    stage.add(animals.giraffe(.8), 50, 114)
    for look, pose, x, y, scale in CROWD:
        stage.add(person(look, pose, scale), x, y, flip=x > width / 2)
    land = (sky.ridge('-5,92 60,72 150,96 250,100 340,94 440,74 505,92', '#D8A08C', 130)
            + foreground(width, 106, height, GRASS, LEAF[1])
            + fill('M246,102Q380,102 502,106V170H190Q270,130 246,102Z', SAND))
    return (sky.sky(sky.GOLDEN, width, 106) + sunburst(250, 62, 330, 20) + glow(250, 52, 80, opacity=.9)
            + put(ornaments.sun(), 250, 44, 1.9) + sky.cloud(44, 26, 24) + sky.cloud(458, 22, 22) + land + _petals(70)
            + stage.draw())


def _musicians():
    """They flank the score and its stars."""
    drumming = Pose((0, -32), 8, -4, (16, -43), (33, -54), (-12, -4), (8, -4), mood='happy')
    offering = poses.DANCE._replace(far=(29, -58), far_tool=tools.sheaf, far_aim=14)
    return (put(person(cast.DRUMMER, drumming, 2.2), 68, 490) + put(tools.drum(1), 100, 492, 1.2)
            + put(person(cast.REAPER, offering, 2.2), 478, 490, flip=True))


@picture('winBack', 'village', (560, 520), bleed=10, quality=90)
def victory_window():
    garlands = ''.join(ornaments.necklace(x, 360, 108, 13, 11) for x in (34, 418))
    return (window(560, 520) + put(framed_scene(_feast(), *SCENE), 30, 68) + glow(280, 412, 160, 34, .9)
            + plate(146, 356, 268, 30) + garlands + _musicians())
