"""Fishing and boats."""
from art.brush.paint import clip, cord, fill, line, put
from art.brush.palette import AMBER, BONE, CLAY, HIDE, INK, RED, STRAW, WOOD
from art.brush.shapes import oval, soft
from art.figures import tools
from art.icons.parts import WATER, beads, binding, detail, eye, pair, solid, stick, waves


def speared_fish():
    return (waves(13) + put(tools.harpoon(1.2), -13, 19, .85, 36) + put(tools.fish(1.25), -.5, 3, 1.08, 14))


def bone_hook():
    hook = solid('M3,-11H8V5C8,19-12,19-12,5L-11,-4L-4,4L-7.4,4C-7,12 3,12 3,5Z', BONE)
    bubbles = line(oval(-9, -11, 2) + oval(-4, -14.5, 1.1) + oval(13.5, 4, 1.3), WATER[0], .9)
    return (bubbles + cord('M5.5,-10V-22', STRAW[0], 1, .6) + hook + put(tools.feather(RED, .8), 7, -8, .72, 128)
            + binding('M2.6,-9.6h5.8M2.6,-7.2h5.8', RED[1]))


def net():
    bag = 'M-15,-11Q0,-6 15,-11C17,8 8,16 0,16C-8,16-17,8-15,-11Z'
    mesh = ''.join(f'M{x},-14l32,32M{-x},-14l-32,32' for x in range(-40, 15, 8))
    catch = (detail('M6,0L13,-6Q11,0 13,6Z', AMBER) + solid('M-12,1C-8,-8 3,-8 8,0C3,8-8,8-12,1Z', AMBER)
             + eye(-7, -1, 1.3))
    return (fill(bag, '#1C3C68', .6) + put(catch, 0, 3, .95, 18) + clip(bag, line(mesh, BONE[0], .65, .9))
            + cord(bag, STRAW[1], 1.2, .7) + beads('-14,-11 -5,-9 5,-9 14,-11', 2.4, CLAY))


def reed_boat():
    reeds = line('M-15,-4Q-10,5 0,5T15,-4', STRAW[2], .8) + line('M-11,-2l-3,8M-4,0l-1,11M4,0l1,11M11,-2l3,8',
                                                                 RED[1], 1.5)
    hull = 'M-12,-13C-12,-3-8,1 0,1C8,1 12,-3 12,-13Q15,-15 16,-11C18,4 10,12 0,12C-10,12-18,4-16,-11Q-15,-15-12,-13Z'
    return (put(tools.pot(1.8), -1, -1, .52) + solid(hull, STRAW, reeds) + pair(binding('M12,-9l4.4,.4', RED[1]))
            + waves(10))


def oars():
    blade = solid('M0,1C6,4 6,15 3.6,20H-3.6C-6,15-6,4 0,1Z', HIDE,
                  line('M-6,14H6', RED[1], 2.4) + line('M0,3V11', HIDE[2], .8))
    oar = stick((0, -17), (0, 4), 1.5) + stick((-2.6, -17.5), (2.6, -17.5), 1.3) + blade
    return waves(12) + pair(put(oar, 1.6, -1.4, .98, -38))


def sailing_ship():
    stripes = line('M-5,-15Q-2,-5-5,5M5,-15Q8,-5 5,5', RED[1], 3.8)
    hull = solid(soft('-17,2 -11,7 11,7 17,1 12,15 -12,15', 1.5), WOOD, line('M-14,10H14', WOOD[2], .8))
    return (line('M-12,-13L-15,4M12,-13L15,4', INK, .7) + stick((0, -17), (0, 8), 1.1)
            + solid('M-11,-13H11Q16,-5 11,3Q0,0-11,3Q-7,-5-11,-13Z', BONE, stripes) + stick((-12, -13), (12, -13), 1)
            + hull + detail(oval(10, 9.6, 1.3, .9), BONE) + waves(13))
