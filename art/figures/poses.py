"""Still poses for scenes. Any of them fits anyone in the cast."""
from art.figures import tools
from art.figures.rig import Pose

STRIDE = Pose(hip=(0, -32), near_foot=(-15, -4), far_foot=(14, -4))

STAND = Pose()
WALK = STRIDE._replace(lean=4, near=(4, -32), far=(20, -36), near_foot=(-14, -6))
RUN = Pose((0, -33), 16, 4, (-19, -42), (31, -52), (-24, -15), (16, -5))
WAVE = Pose(tilt=-5, far=(29, -72), mood='happy')
POINT = Pose(lean=3, near=(-11, -37), far=(36, -59))
CHEER = Pose((0, -35), -3, -8, (-29, -73), (28, -75), (-10, -4), (13, -11), near_bend=-1, mood='happy')
DANCE = Pose((0, -33), -6, -8, (-31, -66), (30, -50), (-8, -4), (16, -17), near_bend=-1, mood='happy')
PRAY = Pose(lean=-4, tilt=-14, near=(-29, -68), far=(28, -70), near_bend=-1, mood='sing')
KNEEL = Pose((-5, -20), 14, 8, (12, -25), (27, -27), (-27, -5), (14, -4))
SIT = Pose((-6, -9), 2, 2, (5, -15), (17, -20), (16, -4), (22, -5))
THINK = Pose(tilt=-7, near=(7, -57), far=(14, -38), mood='stern')
GUARD = Pose(tilt=-3, near=(-12, -37), far=(26, -47), far_tool=tools.spear, far_aim=5)
DEFEND = STRIDE._replace(lean=6, near=(-27, -50), near_tool=tools.spear, near_aim=-4, near_bend=-1, far=(22, -40),
                         far_tool=tools.shield, mood='stern')
HUNT = Pose((0, -27), 22, 2, (6, -31), near_foot=(-21, -4), far_foot=(15, -4), near_tool=tools.spear, near_aim=80,
            second_grip=21, mood='stern')
RAISE = Pose(lean=-2, tilt=-7, near=(-12, -37), far=(29, -62), far_tool=tools.staff, far_aim=10)
LEAN_ON_STICK = Pose((-2, -32), 10, 2, (-9, -33), (27, -44), far_tool=tools.stick)
HERD = Pose(near=(-12, -37), far=(26, -47), far_tool=tools.crook, far_aim=3)
CARRY = STRIDE._replace(lean=3, tilt=4, near=(12, -33), far=(26, -39), near_tool=tools.pot, near_aim=10)
PICK = Pose(lean=3, tilt=-8, near=(11, -32), far=(31, -70), near_tool=tools.basket, far_tool=tools.fruit)
HOE = STRIDE._replace(lean=16, tilt=8, near=(9, -36), near_tool=tools.hoe, near_aim=112, second_grip=14)
HAMMER = KNEEL._replace(near=(-27, -52), near_bend=-1, near_tool=tools.hammer, near_aim=-25)
READ = Pose(tilt=10, near=(9, -43), far=(23, -40), far_tool=tools.tablet, far_aim=12)
