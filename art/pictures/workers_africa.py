"""The seven trades of Africa, as they loop on the map. Drawn in rig units."""
from art.brush.paint import cel, ground_shadow, inked, line, put
from art.brush.palette import DARKWOOD, FLINT, JUNGLE, LEAF, RED
from art.brush.shapes import oval, poly, pts, puff, soft
from art.figures import cast, poses, tools
from art.figures.motion import MAP_INK, SPARK, age, keyed, spray, standing, sway, worker
from art.figures.rig import Pose, body
from art.figures.water import DROPLET, above_water, ripple, wading


@worker('manCenter')
def warrior(frame):
    """Those who do no other work keep watch: he beats time with his spear."""
    ready = poses.DEFEND._replace(lean=2, near=(-27, -46), near_foot=(-12, -4), far_foot=(11, -4), mood='smile')
    lifted = ready._replace(hip=(0, -34), lean=-2, tilt=-7, near=(-28, -58), far=(22, -45), near_aim=-8)
    stamped = ready._replace(hip=(0, -30), lean=5, tilt=3, near=(-27, -35), far=(23, -37), near_aim=-2)
    return standing(cast.WARRIOR, keyed({0: ready, 8: lifted, 14: stamped, 16: stamped}, frame, blow=14))


def _berry_bush(frame):
    shake = sway(frame, 4) * 5 * (1 - (age(frame, 9, 10) or 1))
    berries = ''.join(cel(oval(x, y, 3.3), RED, 1, 1, 1.1) for x, y in pts('-5,-50 6,-44 -3,-35 7,-27 -6,-22'))
    crown = cel(puff(1, -26, 13, 12, 8, 0), JUNGLE, 3, 2, 1.7) + cel(puff(0, -45, 12, 13, 8, 0), LEAF, 3, 2, 1.7)
    return ground_shadow(41, -1, 13) + put(inked('M-3,0L-1.5,-20H1.5L3,0Z', DARKWOOD[0], 1.6) + crown + berries,
                                           41, 0, 1, shake)


@worker('manWood', feet=(16, 44))
def gatherer(frame):
    rest = Pose(near=(6, -29), far=(22, -45), near_tool=tools.basket, tilt=6)
    reach = rest._replace(hip=(3, -35), lean=9, tilt=-7, near=(8, -31), far=(37, -58), near_foot=(-8, -7))
    plucked = reach._replace(far_tool=tools.fruit, mood='happy')
    admire = rest._replace(lean=-3, tilt=-4, far=(28, -60), far_tool=tools.fruit, mood='happy')
    stow = rest._replace(hip=(0, -33), tilt=11, far=(15, -37), far_aim=-50)
    pose = keyed({0: rest, 7: reach, 9: plucked, 14: admire, 21: stow}, frame)
    return _berry_bush(frame) + standing(cast.GATHERER, pose)


@worker('manMount', feet=(17, 30))
def knapper(frame):
    """He kneels high in his box, or the panel below the quarry would hide him."""
    ready = poses.KNEEL._replace(lean=10, tilt=6, near=(8, -20), far=(31, -42), far_tool=tools.hammer, far_aim=35)
    wound = ready._replace(hip=(-6, -22), lean=-5, tilt=-6, near=(4, -22), far=(24, -58), far_aim=2)
    struck = ready._replace(hip=(-4, -19), lean=20, tilt=12, far=(25, -30), far_aim=92, mood='effort')
    pose = keyed({0: ready, 9: wound, 12: struck, 14: struck, 18: ready._replace(far=(29, -36), far_aim=62)}, frame, 12)
    facets = line('M38,-20l4,9l14,4M42,-11l-4,12', FLINT[2], 1.2)
    block = cel(soft('31,2 30,-12 38,-20 52,-18 58,-7 56,2'), FLINT, 4, 2.5, MAP_INK, facets)
    flying = age(frame, 12, 8)
    chips = spray(inked(poly('-2.4,2 0,-3 2.6,1'), FLINT[0], .8), (50, -21), '16,-14 7,-25', flying, 22)
    return (ground_shadow(43, 0, 17) + block + standing(cast.KNAPPER, pose) + chips
            + spray(SPARK, (48, -22), '20,-6 14,-24 -3,-26', flying, 4))


@worker('manDesert')
def shaman(frame):
    down = Pose((0, -29), 3, 5, (-28, -47), (28, -47), (-10, -4), (9, -4), near_bend=-.4, far_tool=tools.staff,
                far_aim=10, mood='sing')
    forward = down._replace(hip=(-2, -35), lean=-7, tilt=-12, near=(-33, -70), far=(27, -55), far_foot=(16, -19),
                            far_aim=20, near_bend=-1)
    back = down._replace(hip=(3, -35), lean=8, tilt=2, near=(-26, -57), far=(34, -64), near_foot=(-19, -16), far_aim=4)
    return (standing(cast.SHAMAN, keyed({0: down, 6: forward, 12: down, 18: back}, frame))
            + spray(SPARK, (38, -92), '13,-8 -10,-14 12,10', age(frame, 17, 12), 0))


def _leaping_fish(share):
    if share is None:
        return ''
    height = 4 * share * (1 - share)
    return put(tools.fish(MAP_INK / .8), 46 + 18 * share, 10 - 38 * height, .8, -80 + 160 * share, flip=True)


@worker('manRiver', feet=(16, 40))
def spear_fisher(frame):
    aim = poses.STRIDE._replace(lean=9, tilt=14, near=(-2, -47), near_tool=tools.harpoon, near_aim=116, second_grip=22,
                                mood='stern')
    drawn = aim._replace(hip=(-3, -34), lean=-2, tilt=9, near=(-13, -54), near_aim=110, second_grip=27)
    thrust = aim._replace(hip=(3, -29), lean=25, tilt=20, near=(13, -35), near_aim=132, second_grip=15, mood='effort')
    pose = keyed({0: aim, 8: drawn, 12: thrust, 15: thrust._replace(mood='smile')}, frame, blow=12)
    return (ripple(0, 0, 40, age(frame, 0, 23)) + wading(put(body(cast.FISHER, pose, MAP_INK), 0, 11), 25)
            + above_water(_leaping_fish(age(frame, 13, 13))) + ripple(43, 1, 20, age(frame, 12, 11))
            + spray(DROPLET, (43, -2), '-11,-17 -3,-24 7,-21 14,-11', age(frame, 12, 8)))


@worker('manSavanna', feet=(16, 44))
def hunter(frame):
    stalk = poses.HUNT._replace(lean=16, near=(1, -33))
    coiled = stalk._replace(hip=(-6, -29), lean=0, tilt=-2, near=(-17, -38), near_aim=78, second_grip=29)
    lunge = stalk._replace(hip=(5, -24), lean=29, tilt=8, near=(19, -29), near_aim=84, second_grip=17, mood='effort')
    rush = age(frame, 11, 5)
    streaks = line('M42,-44h20M48,-20h18', '#FFFBEA', 2, round(1 - rush, 2)) if rush else ''
    pose = keyed({0: stalk, 9: coiled, 12: lunge, 15: lunge._replace(mood='stern')}, frame, blow=12)
    return standing(cast.HUNTER, pose) + streaks


@worker('manPlant', feet=(16, 44))
def farmer(frame):
    ready = poses.HOE._replace(hip=(-1, -32), lean=5, tilt=0, near=(11, -37), near_aim=62)
    wound = ready._replace(hip=(-5, -32), lean=-15, tilt=-13, near=(10, -53), near_aim=12, second_grip=9)
    struck = ready._replace(hip=(-1, -28), lean=31, tilt=16, near=(19, -33), near_aim=108, mood='effort')
    dragged = ready._replace(hip=(-6, -30), lean=14, tilt=8, near=(5, -37), near_aim=116)
    clod = inked(oval(0, 0, 2.3, 1.9), DARKWOOD[0], .8)
    return (standing(cast.FARMER, keyed({0: ready, 9: wound, 12: struck, 14: struck, 18: dragged}, frame, blow=12))
            + spray(clod, (48, -2), '15,-16 7,-22 -11,-14 19,-7', age(frame, 12, 8)))
