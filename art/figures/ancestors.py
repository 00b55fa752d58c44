"""The furred forebears: the same skeleton as everybody's, under a pelt of their own and a jutting face."""
from typing import NamedTuple

from art.brush.paint import cel, fill, inked, line, put
from art.brush.palette import BONE, INK
from art.brush.shapes import capsule, lerp, oval, soft
from art.figures.face import MOUTH, open_eye
from art.figures.look import Build, shaded
from art.figures.rig import arm_shape, foot_shadow, hands_and_tools, leg_shape, on_trunk, skeleton, toes
from art.figures.scale import in_points, ink_at


class Ape(NamedTuple):
    fur: tuple
    skin: tuple
    build: Build
    muzzle: float  # 1 juts like a chimpanzee's
    bare: float  # the share of each limb, from its tip, that has lost its fur


def _tufts(start, end, radius):
    """Locks that hang from a limb."""
    roots = (lerp(start, end, share) for share in (.35, .7, 1))
    return ''.join(capsule((x, y), (x - radius - 1.6, y + radius * .9), radius * .62, .3) for x, y in roots)


def _limb(outline, bones, ape, tone, ink, marks=''):
    root, middle, tip = bones
    fur_end = lerp(tip, middle, ape.bare)
    radius = 4.2 * ape.build.limbs
    fur = (capsule(root, middle, radius * 1.35, radius * 1.1) + capsule(middle, fur_end, radius * 1.1, radius * .85)
           + _tufts(root, middle, radius * 1.1) + _tufts(middle, fur_end, radius * .85))
    return (cel(outline(bones, ape.build.limbs), tone(ape.skin), 1.4, .9, ink, marks)
            + cel(fur, tone(ape.fur), 1.8, 1.1, ink))


def _arm(bones, ape, tone, ink):
    return _limb(arm_shape, bones, ape, tone, ink)


def _leg(bones, ape, tone, ink):
    return _limb(leg_shape, bones, ape, tone, ink, toes(bones[2], ink))


def _trunk(ape, ink):
    outline = soft('-3,-31 8,-29 13,-20 13,-6 10,3 5,7 3,4 -1,8 -3,4 -9,6 -9,2 -14,1 -12,-4 -16,-7 -13,-11 -17,-15 '
                   '-13,-18 -15,-24 -10,-25', 1.2)
    belly = fill(oval(5, -12, 7, 12), ape.skin[1]) + line('M0,-16q3,2 5,0q3,2 5,0M5,-5v1', ape.skin[2], 1)
    return cel(outline, ape.fur, 2.4, 1.4, ink, belly)


def _muzzle(ape, ink):
    grin = (inked('M-8,1.4Q1,5 9,1Q7,7.4 1,7.4Q-5,7.4-8,1.4Z', MOUTH, .45)
            + fill('M-7,2Q1,5.2 8.2,1.6L7.4,3.8Q1,6.8-5.6,4Z', BONE[0]) + line('M-9.4,2.2q.4,-1.6 2,-2', INK, .7))
    nose = (fill(oval(1.6, -5.4, 4.6, 2.6), ape.skin[2]) + fill(oval(1.4, -6, 4, 2.1), ape.skin[1])
            + fill(oval(-.2, -4.6, 1.1, .9) + oval(3.6, -4.7, 1, .9), INK))
    jaw = cel(oval(0, 1, 12.5, 9.6), (ape.skin[0], ape.skin[0], ape.skin[1]), 1.6, 0, ink * .7)
    return put(jaw + nose + grin, 5 + 3.5 * ape.muzzle, 9.4 - ape.muzzle, .62 + .38 * ape.muzzle)


def _head(ape, ink):
    fur = soft('-10,16 -12,12 -18,12 -16,6 -20,3 -17,-3 -18,-9 -13,-11 -12,-16 -6,-15 -4,-22 0,-17 5,-22 6,-16 '
               '12,-15 17,-7 18,4 10,16', 1.6)
    mask = 'M-7,2C-9,-12 3,-13 7,-8C11,-13 19,-10 17,2Q17,13 5,15Q-7,14-7,2Z'
    ear_size = 3.4 + 2.2 * ape.muzzle
    ear = (cel(oval(-12, 1, ear_size, ear_size * 1.1), ape.skin, 1, .8, ink * .8)
           + line('M-14,-1.4q4,0 3.2,5', ape.skin[2], 1.3))
    ridge = line('M-3.6,-4Q1,-9 6.6,-4.6Q12,-9 16,-4.4', ape.skin[2], 1.5)
    return (cel(fur, ape.fur, 2.4, 1.6, ink) + ear
            + cel(mask, ape.skin, 1.2, 1.2, ink * .5, fill(oval(-3.6, 5, 3, 2), '#DD6648', .5)) + ridge
            + open_eye(1.8, -1.2, 3.1) + open_eye(11.4, -1.4, 2.6) + _muzzle(ape, ink))


def ancestor(ape, pose, scale):
    ink = ink_at(scale)
    bones = skeleton(pose, ape.build)
    layers = (foot_shadow() + _arm(bones.far_arm, ape, shaded, ink) + _leg(bones.far_leg, ape, shaded, ink)
              + on_trunk(_trunk(ape, ink), pose, ape.build) + _leg(bones.near_leg, ape, tuple, ink)
              + put(_head(ape, ink), *bones.head, ape.build.head, pose.tilt)
              + hands_and_tools(pose, bones, _arm(bones.near_arm, ape, tuple, ink), ape.skin, ink))
    return in_points(layers, scale)
