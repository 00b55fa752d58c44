"""Fire, clothes and dwellings."""
from art.brush.paint import cel, cord, fill, glow, inked, line, put
from art.brush.palette import AMBER, BONE, CLAY, GOLD, HIDE, PLATE, RED, ROCK, STRAW, TEAL, WOOD
from art.brush.shapes import blob, oval, pts, soft, zigzag
from art.figures import tools
from art.figures.look import LAPIS, LINEN
from art.icons.parts import detail, pair, soil, solid, sparkle, stick
from art.scenery.mudbrick import ADOBE, BRICK


def campfire():
    log = stick((-12, 9), (12, 14), 2.6) + fill(oval(12.2, 14, 1.5, 1.9), HIDE[0])
    return glow(0, 0, 19) + pair(log) + put(tools.flame(1.5), 0, 10, .92)


def fire_drill():
    return (glow(0, 7, 15) + solid(soft('-15,11 15,11 15,16 -15,16', 1.5), WOOD) + put(tools.flame(2), 6, 11, .48)
            + stick((-3, -14), (-3, 11), 1.6, HIDE) + line('M-15,-1L15,-7', BONE[0], 1.1)
            + cord('M-15,-1Q-2,-14 15,-7', WOOD[1], 2, .9) + cord('M-5,-2.4l4,-2', BONE[0], 1.2, .5)
            + detail('M-8,-13Q-3,-21 2,-13Z', ROCK) + sparkle(-9, 7, .8, GOLD[0]) + sparkle(14, 1, .6, GOLD[0]))


def hide_tunic():
    spots = ''.join(blob(x, y, 1.7, 1.3, 5) for x, y in pts('-5,-3 5,-2 0,0 -7,9 -1,11 7,10 11,-7 -12,-7'))
    outline = soft('-5,-14 0,-10 5,-14 12,-12 16,-4 11,-1 8,-5 8,4 12,14 7,12 4,16 0,13 -4,16 -7,12 -12,14 -8,4 -8,-5 '
                   '-11,-1 -16,-4 -12,-12', 1)
    return (solid(outline, AMBER, fill(spots, WOOD[2]))
            + detail('M-8,-14L-4,-15L0,-11L4,-15L8,-14L7,-10H5L4,-7H2L0,-4.5L-2,-7H-4L-5,-10H-7Z', BONE)
            + cord('M-8,4Q0,6 8,4M2,5l-1,5M2,5l3,4', RED[1], 1.5, .6))


def woven_dress():
    bands = (line('M-14,10H14', RED[1], 5) + line(zigzag(-13, 8.8, 28, 2.4, 2.2), GOLD[0], .9)
             + line('M-14,5.4H14M-14,-5H14', LAPIS[1], 1.4) + line('M-5,-14Q0,-5 5,-14', RED[1], 3.4))
    dress = solid(soft('-4,-14 0,-11 4,-14 9,-13 13,-6 8,-4 6,-7 6,0 11,14 -11,14 -6,0 -6,-7 -8,-4 -13,-6 -9,-13', 1),
                  LINEN, bands)
    yarn = solid(oval(0, 0, 5), RED, line('M-5,-1Q0,-1 3,-5M-4,2Q2,2 5,-2M-1,5Q4,4 5,1', RED[0], .8))
    return put(dress, -3, 0) + stick((15, -2), (9, 16), .8, BONE) + put(yarn, 11.5, 9, .9)


def tent():
    seams = line('M-9,0Q0,4 9,0', HIDE[2], .9, 1, '1.6 1.6') + line(zigzag(-16, 9, 34, 2.6, 2.6), RED[1], 1.2)
    return (soil(13) + pair(stick((-4, -16), (3, -5), 1.1))
            + solid('M-2,-10H2Q8,2 16,14Q0,17-16,14Q-8,2-2,-10Z', HIDE, seams)
            + inked('M0,1Q2,9 5,15H-5Q-2,9 0,1Z', PLATE, .5) + detail('M0,1Q3,8 9,11L5,15Q2,9 0,1Z', BONE))


def pot():
    band = fill('M-15,-2Q0,2 15,-2V5Q0,9-15,5Z', '#6E2F22') + line(
        'M-13,4l3,-4l3,5.5l3.5,-4.5l3.5,5l3.5,-5l3.5,4.5l3,-5.5l3,4', BONE[1], 1.1)
    return (cel('M-8,-12Q-5,-8-8,-6C-17,0-13,12-5,15H5C13,12 17,0 8,-6Q5,-8 8,-12Z', CLAY, 3, 1.3, 1.05, band)
            + inked(oval(0, -12, 9, 3.2), CLAY[0], 1) + fill(oval(0, -12, 6.4, 1.7), '#54261C'))


def round_house():
    wall = solid('M-12,0H12V13Q0,18-12,13Z', CLAY, line(zigzag(-13, 9.5, 28, 2.6, 2.4), BONE[1], 1))
    straws = line('M-4,-6L-9,2M0,-5V3M4,-6L9,2', STRAW[2], .8)
    return (wall + inked('M-3.4,15.4V9Q0,4 3.4,9V15.4Z', PLATE, .6) + pair(stick((-2, -16.5), (1, -11), .8))
            + solid(soft('-5,-9 5,-9 16,2 12,2 10,4.4 6,3 3,5 0,3.6 -3,5 -6,3 -10,4.4 -12,2 -16,2', .6), STRAW, straws)
            + solid(soft('0,-14 9,-5 5,-5.4 3,-3.4 0,-5 -3,-3.4 -5,-5.4 -9,-5', .6), STRAW))


def mud_house():
    brick = detail(soft('-4,-2 4,-2 4,2 -4,2', .6), BRICK)
    return (solid(soft('-13,-15 2,-15 3,0 -14,0', 1.5), ADOBE) + fill(soft('-8,-12 -4,-12 -4,-7 -8,-7', 1), PLATE)
            + solid(soft('-15,-4 11,-4 12,15 -16,15', 1.5), ADOBE, line('M3,4h5M5,6.4h4', ADOBE[2], .9))
            + line('M-11,-.6H9', WOOD[2], 2, 1, '.1 4.6') + cord('M-9,15V8a3,3 0 0 1 6,0V15', TEAL[1], 1.6, .4)
            + fill('M-8.4,15.4V8a2.4,2.4 0 0 1 4.8,0V15.4Z', PLATE)
            + ''.join(put(brick, x, y) for x, y in pts('5,14.5 13.5,14.5 10,9.8')))


def stone_gate():
    courses = line('M-16,-3H16M-16,3H16M-16,9H16M-6,-9v6M6,-9v6M-10,-3v6M10,-3v6M-12,9v6M12,9v6M-8,3v6M8,3v6',
                   ROCK[2], .8)
    wall = soft('-14,-14 -8,-14 -8,-9 -3,-9 -3,-14 3,-14 3,-9 8,-9 8,-14 14,-14 15,15 -15,15', .8)
    arch = 'M-6,14V5a6,6 0 0 1 12,0V14'
    return (solid(wall, ROCK, courses) + fill(arch + 'v1.6h-12Z', PLATE) + cord(arch, BONE[1], 2.8, .7)
            + line('M-7.4,10h2.8M-7.4,5h2.8M4.6,10h2.8M4.6,5h2.8M-5.2,-.2l2,2M5.2,-.2l-2,2M0,-2.4v2.8', ROCK[2], .7))
