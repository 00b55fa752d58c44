"""The body: a pose names the hip, hands and feet, and the elbows and knees follow."""
from math import acos, atan2, cos, degrees, hypot, radians, sin
from typing import Callable, NamedTuple, Optional

from art.brush.paint import cel, ground_shadow, line, put
from art.brush.palette import BONE, GOLD, INK
from art.brush.shapes import capsule, lerp, oval, soft
from art.figures import dress
from art.figures.face import head
from art.figures.look import shaded
from art.figures.scale import in_points, ink_at
from art.figures.tools import SHIELDS


class Pose(NamedTuple):
    """Rig units, the ground at y 0; angles in degrees, clockwise from upright. A standing head is at (1, -74)."""
    hip: tuple = (0, -34)
    lean: float = 0
    tilt: float = 0
    near: tuple = (-13, -32)
    far: tuple = (20, -34)
    near_foot: tuple = (-9, -4)
    far_foot: tuple = (9, -4)
    near_aim: float = 0
    far_aim: float = 0
    near_bend: float = 1  # which way the elbow points; between -1 and 1 it swings through
    far_bend: float = 1
    near_tool: Optional[Callable] = None
    far_tool: Optional[Callable] = None
    second_grip: float = 0  # how far up the near tool the far hand holds it; 0 leaves that hand free
    mood: str = 'smile'


def along(point, heading, distance, aside=0):
    """The point `distance` from `point` towards `heading`, and `aside` to the right of that line."""
    angle = radians(heading)
    return (point[0] + distance * sin(angle) + aside * cos(angle),
            point[1] - distance * cos(angle) + aside * sin(angle))


def joint(root, tip, upper, lower, bend):
    """The elbow or knee of a limb with bones of these lengths."""
    span = max(1, min(hypot(tip[0] - root[0], tip[1] - root[1]), upper + lower - .01))
    opening = acos(max(-1, min(1, (upper ** 2 + span ** 2 - lower ** 2) / (2 * upper * span))))
    angle = atan2(tip[1] - root[1], tip[0] - root[0]) + bend * opening
    return root[0] + upper * cos(angle), root[1] + upper * sin(angle)


def _stripe(start, end, share, colour, width):
    """A bangle across a limb."""
    slope = degrees(atan2(end[1] - start[1], end[0] - start[0]))
    return put(line('M0,-4.6V4.6', colour, width), *lerp(start, end, share), 1, slope)


def arm_shape(bones, thick):
    shoulder, elbow, hand = bones
    return (capsule(shoulder, elbow, 4.9 * thick, 3.7 * thick) + capsule(elbow, hand, 3.9 * thick, 3 * thick)
            + oval(*hand, 3.9))


def leg_shape(bones, thick):
    hip, knee, (x, y) = bones
    return (capsule(hip, knee, 6.2 * thick, 4.7 * thick) + capsule(knee, (x, y), 5 * thick, 3 * thick)
            + capsule((x - .5, y + .6), (x + 7.5, y + 1.8), 3.3, 2.3))


def toes(ankle, ink):
    return put(line('M7,2v2M4.6,2.2v2', INK, ink * .45), *ankle)


def _arm(bones, look, tone, ink):
    shoulder, elbow, hand = bones
    sleeved = dress.GARMENTS[look.garment].sleeves
    bangle = _stripe(elbow, hand, .55, GOLD[1] if sleeved else BONE[1], 2)
    arm = cel(arm_shape(bones, look.build.limbs), tone(look.skin), 1.6, .9, ink, bangle)
    if not sleeved:
        return arm
    sleeve = capsule(shoulder, lerp(shoulder, elbow, .4), 5.2 * look.build.limbs, 4.9 * look.build.limbs)
    cuff = _stripe(shoulder, elbow, .64, tone(look.trim)[1], 3.4)
    return arm + cel(sleeve, tone(look.cloth), 1.6, 1, ink * .7, cuff)


def _leg(bones, look, tone, ink):
    anklet = _stripe(bones[2], bones[1], .25, BONE[1], 1.8)
    return cel(leg_shape(bones, look.build.limbs), tone(look.skin), 1.8, .9, ink, toes(bones[2], ink) + anklet)


def fist(point, heading, skin, ink):
    """Drawn over a tool, so that the fingers close round it."""
    fingers = line('M1.4,-1.6h4M1.4,1.4h4M-2,-4.5Q-2.6,-1.6 0,-1.4', INK, ink * .42)
    knuckles = soft('-4.4,-4.4 4.6,-4.6 4.8,4.4 -4,4.4', 3.4)
    return put(cel(knuckles, skin, 1.1, .7, ink * .7, fingers), *point, 1, heading)


class Skeleton(NamedTuple):
    """Each limb is three points, from the trunk outwards."""
    near_arm: tuple
    far_arm: tuple
    near_leg: tuple
    far_leg: tuple
    head: tuple


def skeleton(pose, build):
    def arm(side, hand, bend):
        shoulder = along(pose.hip, pose.lean, 22, 7 * side * build.girth)
        return shoulder, joint(shoulder, hand, 14 * build.reach, 13.5 * build.reach, bend), hand

    def leg(side, foot):
        hip = (pose.hip[0] + 4 * side * build.girth, pose.hip[1])
        return hip, joint(hip, foot, 16, 15.5, -1), foot

    far_hand = along(pose.near, pose.near_aim, pose.second_grip) if pose.second_grip else pose.far
    neck = along(pose.hip, pose.lean, 28, 1)
    return Skeleton(arm(-1, pose.near, pose.near_bend), arm(1, far_hand, pose.far_bend),
                    leg(-1, pose.near_foot), leg(1, pose.far_foot), along(neck, pose.tilt, 13 * build.head))


def on_trunk(drawing, pose, build):
    return put(f'<g transform="scale({build.girth},1)">{drawing}</g>', *pose.hip, 1, pose.lean)


def hands_and_tools(pose, bones, near_arm, skin, ink):
    """All that lies before the body: the tools, the near arm and the fists."""
    layers = ''
    if pose.far_tool:
        layers += put(pose.far_tool(ink), *pose.far, 1, pose.far_aim)
        if pose.far_tool not in SHIELDS:
            layers += fist(pose.far, pose.far_aim, skin, ink)
    if not pose.near_tool:
        return layers + near_arm
    near_tool = put(pose.near_tool(ink), *pose.near, 1, pose.near_aim)
    if pose.near_tool in SHIELDS:
        return layers + near_arm + near_tool
    layers += near_tool
    if pose.second_grip:
        layers += fist(bones.far_arm[2], pose.near_aim, skin, ink)
    return layers + near_arm + fist(pose.near, pose.near_aim, skin, ink)


def body(look, pose, ink):
    """A posed person in rig units, without a shadow."""
    build = look.build
    bones = skeleton(pose, build)
    waist = [along(pose.hip, pose.lean, 2, side * 10.3 * build.girth) for side in (-1, 1)]
    layers = (_arm(bones.far_arm, look, shaded, ink)
              + _leg(bones.far_leg, look, shaded, ink) + _leg(bones.near_leg, look, tuple, ink)
              + on_trunk(cel(dress.TRUNK, look.skin, 2, 1, ink) + dress.top(look, ink), pose, build)
              + dress.skirt(look, waist, (bones.near_leg, bones.far_leg), ink)
              + on_trunk(dress.belt(look, ink), pose, build)
              + put(head(look, pose.mood, ink / build.head), *bones.head, build.head, pose.tilt))
    return layers + hands_and_tools(pose, bones, _arm(bones.near_arm, look, tuple, ink), look.skin, ink)


def foot_shadow():
    return ground_shadow(0, -1, 25, 6.5, .5)


def person(look, pose=Pose(), scale=1, shadow=True):
    """A posed person in points."""
    size = look.build.size
    return in_points((foot_shadow() if shadow else '') + body(look, pose, ink_at(scale) / size), scale * size)
