"""The six trades of the East, as they loop on the map. Drawn in rig units."""
from art.brush.paint import cel, fill, glow, ground_shadow, inked, line, put
from art.brush.palette import AMBER, CLAY, FLINT, GOLD, RED, STRAW, WOOD
from art.brush.shapes import oval, soft
from art.figures import animals, cast, poses, tools
from art.figures.look import LAPIS
from art.figures.motion import MAP_INK, SPARK, age, keyed, spray, standing, sway, worker
from art.figures.rig import Pose, body
from art.figures.scale import POINTS_PER_UNIT
from art.figures.water import DEEP_WATER, DROPLET, FOAM, above_water, ripple


@worker('man2Center')
def sentry(frame):
    """He marks time with spear and shield."""
    both_down = Pose((0, -32), 1, 0, (-7, -35), (27, -46), (-7, -4), (8, -4), far_tool=tools.bronze_spear, far_aim=4,
                     near_tool=tools.round_shield)
    far_up = both_down._replace(hip=(-1, -35), lean=-2, tilt=-4, near=(-10, -38), far=(27, -52), far_foot=(12, -14))
    near_up = both_down._replace(hip=(1, -35), lean=2, tilt=-2, near=(-6, -39), far=(28, -49), near_foot=(-4, -13))
    return standing(cast.SOLDIER, keyed({0: both_down, 6: far_up, 12: both_down, 18: near_up}, frame))


@worker('man2Agra', feet=(16, 44))
def reaper(frame):
    ready = poses.STRIDE._replace(lean=14, tilt=8, near=(4, -32), far=(30, -43), near_tool=tools.sickle, near_aim=62)
    wound = ready._replace(hip=(-3, -32), lean=4, tilt=2, near=(-25, -35), near_aim=-20, far=(28, -48))
    cut = ready._replace(hip=(2, -27), lean=31, tilt=15, near=(24, -21), near_aim=98, far=(38, -38), mood='effort')
    bow = sway(frame, 3, 12) * 14 * (1 - (age(frame, 12, 12) or 1))
    wheat = ''.join(put(put(tools.sheaf(MAP_INK / size), 0, -12), x, 0, size, bow + sway(frame, 1, x) * 3)
                    for x, size in ((52, .95), (41, 1.15)))
    grain = inked(oval(0, 0, 1.7, 3), GOLD[1], .8)
    pose = keyed({0: ready, 8: wound, 12: cut, 14: cut._replace(mood='smile')}, frame, blow=12)
    return (ground_shadow(45, -1, 14) + wheat + standing(cast.REAPER, pose)
            + spray(grain, (46, -32), '16,-16 5,-26 21,-4', age(frame, 12, 9), 18))


def _anvil(heat):
    stump = cel('M30,1L32,-15H54L56,1Q43,5 30,1Z', WOOD, 3, 1.4, MAP_INK, line('M38,-12V1M47,-10V3', WOOD[2], 1.2))
    stone = cel(soft('27,-26 59,-26 55,-14 31,-14', 2.5), FLINT, 3, 2, MAP_INK)
    return (ground_shadow(43, 0, 17) + stump + stone + glow(43, -29, 17 + 9 * heat, opacity=.55 + .4 * heat)
            + cel(soft('31,-32 50,-32 56,-29 50,-26 31,-26', 1.5), (GOLD[0], AMBER[1], RED[1]), 1.6, 1.6, 1.2))


@worker('man2Prod', feet=(15, 44))
def smith(frame):
    ready = poses.STRIDE._replace(hip=(-2, -32), lean=8, tilt=8, near=(9, -35), near_tool=tools.tongs, near_aim=103,
                                  far=(31, -54), far_tool=tools.hammer, far_aim=35)
    wound = ready._replace(hip=(-4, -33), lean=-5, tilt=-4, near=(8, -35), far=(26, -72), far_aim=0)
    struck = ready._replace(hip=(-2, -29), lean=14, tilt=12, far=(24, -42), far_aim=90, mood='effort')
    pose = keyed({0: ready, 9: wound, 12: struck, 14: struck, 18: ready._replace(far=(28, -48), far_aim=62)}, frame, 12)
    flying = age(frame, 12, 8)
    return (_anvil(1 - (flying or 1)) + standing(cast.SMITH, pose)
            + spray(SPARK, (47, -32), '22,-6 18,-22 6,-30 24,8', flying, 8))


def _fire_altar(frame):
    stand = cel('M36,1L39,-20H49L52,1Q44,4 36,1Z', CLAY, 2.6, 1.2, MAP_INK, line('M36,-9H52', LAPIS[1], 4))
    size = 1 + .16 * sway(frame, 1, 6) + .05 * sway(frame, 4)
    return (ground_shadow(44, 0, 12) + glow(44, -40, 24 * size) + stand
            + put(tools.flame(MAP_INK), 44, -27, size * .9, 5 * sway(frame, 3)) + put(tools.bowl(MAP_INK), 44, -18))


@worker('man2Priest', feet=(16, 44))
def priest(frame):
    bowed = Pose((-2, -32), 13, 15, (-21, -36), (27, -41), near_bend=-.3, mood='sing')
    raised = poses.PRAY._replace(hip=(0, -35), near=(-31, -70))
    pose = keyed({0: bowed, 12: raised, 14: raised}, frame)
    return (_fire_altar(frame) + standing(cast.PRIEST, pose)
            + spray(SPARK, (44, -52), '-4,-30 9,-20', age(frame, 10, 12), 0))


def _reed_boat():
    bindings = line('M-30,-14l-5,12M-13,-9l-2,13M6,-9l1,13M24,-12l4,12', RED[1], 2.6)
    reeds = line('M-42,-18Q0,10 40,-18M-38,-8Q0,12 36,-8', STRAW[2], 1.1)
    return cel('M-46,-33C-40,-14-26,-11-2,-11C22,-11 35,-13 41,-29C48,-6 28,5-2,5C-34,5-53,-8-46,-33Z', STRAW, 3, 1.6,
               MAP_INK, reeds + bindings)


@worker('man2River', feet=(18, 43))
def boatman(frame):
    """He scoops the river with a dip net."""
    dipped = poses.STRIDE._replace(hip=(0, -29), lean=24, tilt=18, near=(16, -36), near_tool=tools.dip_net,
                                   near_aim=140, second_grip=13, mood='effort')
    lifted = dipped._replace(hip=(-4, -32), lean=-7, tilt=-5, near=(5, -37), near_aim=70, second_grip=16, mood='happy')
    pose = keyed({0: dipped, 3: dipped, 12: lifted, 15: lifted._replace(mood='smile')}, frame)
    afloat = put(put(body(cast.BOATMAN, pose, MAP_INK), -3, -2) + _reed_boat(), 0, sway(frame) - 2, 1,
                 2.5 * sway(frame, 1, -6))
    return (ripple(-2, 1, 58, age(frame, 0, 23)) + fill(oval(0, 2, 43, 7), DEEP_WATER, .45) + above_water(afloat)
            + line('M-40,-1Q-2,8 36,-1', FOAM, 2.4) + ripple(50, 1, 18, age(frame, 22, 12))
            + spray(DROPLET, (52, -26), '-4,0 3,8 8,-2', age(frame, 9, 9), 22))


@worker('man2Herd', feet=(17, 44))
def shepherd(frame):
    """He holds out a tuft of clover, and a lamb jumps for it."""
    upright = Pose(near=(-26, -47), near_bend=-1, near_tool=tools.crook, near_aim=-3, far=(29, -53),
                   far_tool=tools.fodder, far_aim=40, tilt=4)
    stooped = upright._replace(hip=(-1, -31), lean=12, tilt=15, near=(-23, -47), far=(29, -42), far_aim=95,
                               mood='happy')
    leap = max(0, sway(frame, 1, 6))
    lamb = animals.lamb(hop=7 * leap, pitch=-18 * leap, wag=2 * sway(frame, 4))
    return (standing(cast.SHEPHERD, keyed({0: upright, 11: stooped, 15: stooped}, frame))
            + put(lamb, 50, 0, 1 / POINTS_PER_UNIT, flip=True))
