"""Trinkets and cave paintings that dress the interface."""
from math import sin, pi

from art.brush.paint import cel, cord, fill, inked, line, put
from art.brush.palette import AMBER, BONE, CLAY, GOLD, RED, STRAW, TEAL
from art.brush.shapes import box, oval, polyline, ring, soft
from art.figures import tools

OCHRE = '#A8391F'


def feather(material=RED, ink=.8):
    """Stands on the origin, 15 points tall."""
    return tools.feather(material, ink)


def tusk(ink=.8):
    """Stands on the origin, 31 points tall, and curves to the right."""
    return cel('M-3,0C-8,-12-4,-25 9,-31C1,-22 0,-12 3.5,0Q0,2-3,0Z', BONE, 1.8, .7, ink,
               line('M-6,-5l9,-1M-6,-8l9,-1', RED[1], 1.4))


def fang():
    """Hangs from the origin."""
    return cel('M-2.2,0Q-2.6,6 1,10Q1.4,5 2.4,0Z', BONE, .9, 0, .7)


def sun():
    tips, notches = ring(0, 0, 16, 16, 20), ring(0, 0, 10.5, 10.5, 20)
    rays = [(tips if index % 2 else notches)[index] for index in range(20)]
    return (cel(soft(rays, 1), AMBER, 1, .6, 1.15) + cel(oval(0, 0, 9), GOLD, 1.6, 1, .8)
            + line('M0,0a1.5,1.5 0 0 1 3,0a3,3 0 0 1-6,0a4.6,4.6 0 0 1 8,-3', CLAY[2], 1.2))


def plumes():
    """The tusks and feathers that fan out behind a crest's centrepiece."""
    tusks = put(tusk(), -19, 0, 1.15, -88) + put(tusk(), 19, 0, 1.15, 88, True)
    return tusks + ''.join(put(feather(material), 0, 5, 1.5, angle)
                           for angle, material in ((-74, TEAL), (74, TEAL), (-46, RED), (46, RED)))


def necklace(x, y, width, sag, count):
    """A string of fangs and beads that hangs between (x, y) and (x + width, y)."""
    def at(share):
        return x + width * share, y + sag * sin(pi * share)

    string = cord(polyline([at(step / 16) for step in range(17)]), STRAW[2], .8, .5)
    for index in range(1, count + 1):
        share = index / (count + 1)
        if index % 2:
            string += inked(oval(*at(share), 1.9), (TEAL if index % 4 == 1 else RED)[1], .6)
        else:
            string += put(fang(), *at(share), .7 + .3 * sin(pi * share), 50 * (.5 - share))
    return string


def painted_ox(colour=OCHRE):
    body = ('M-9,-4C-5,-9 0,-6 8,-6C12,-5 12,0 11,2L12,9H10.5L8,3L6.5,9H5L5,2Q0,3-3,2L-3,9H-4.5L-6,3L-8.5,8.5H-10'
            'L-8.5,1L-12,2.5Q-15,2-14,-1L-12,-4Z')
    return fill(body, colour) + line('M-11.5,-4Q-16,-7-13,-11M-10,-4Q-7,-8-9,-11M11,-4Q15,-3 14,2', colour, 1.1)


def painted_antelope(colour=OCHRE):
    """In full flight."""
    return (fill('M-9,-2Q-2,-5 6,-3L9,-9L14,-8L14,-6.5L11,-6Q10,1 6,2Q0,1-4,2Q-10,3-9,-2Z', colour)
            + line('M6,1l5,2l5,0M5,1l4,4l-3,2M-7,1l-4,4l-6,1M-5,1l-3,6l-5,2M-9,-2l-3,-2M10,-9q-2,-5-8,-5'
                   'M11,-9q0,-6-5,-8', colour, 1))


def painted_mammoth(colour=OCHRE):
    body = ('M13,9L14,0Q14,-8 3,-10Q-3,-13-6,-10Q-12,-14-14,-6Q-17,2-14,8L-12,7Q-13,1-10,-1L-7,1L-7,9H-3L-2,4H7L9,9Z')
    return fill(body, colour) + line('M-12,-1Q-20,4-21,-5M14,-2l2,5', colour, 1.1)


def painted_hunter(colour=OCHRE):
    return (fill(oval(1.5, -10, 2.1), colour) + line('M1,-7L-1,1', colour, 2.6)
            + line('M-1,1l5,2l1,6M-1,1l-3,5l-5,1M1,-6l6,2M1,-6l-5,-1l-1,-4', colour, 1.4)
            + line('M-12,-10L12,-14.5', colour, .8) + fill('M11,-16l5,.8l-4.4,2.4Z', colour))


def painted_hand(colour=OCHRE):
    return (fill(oval(0, 2, 4, 4.4), colour)
            + line('M-3,3L-7,-1M-2.5,0L-4,-6.5M0,-1L-.5,-8.5M2,0L3,-7.5M3,1L6,-4.5', colour, 2))


def painted_spiral(colour=OCHRE):
    return line('M0,0a1.5,1.5 0 0 1 3,0a3,3 0 0 1-6,0a4.5,4.5 0 0 1 9,0a6,6 0 0 1-12,0a7.5,7.5 0 0 1 9,-7', colour, 1.3)


def painted_hunt(colour=OCHRE):
    """Two hunters after two antelopes, 120 points wide around the origin."""
    return (put(painted_hunter(colour), -48, 2, .9) + put(painted_hunter(colour), -22, 0)
            + put(painted_antelope(colour), 14, 2) + put(painted_antelope(colour), 45, -1, .8, -10))


def painted_hauler(colour=OCHRE):
    """Leans to the right into a rope at y -3."""
    return (fill(oval(6, -8.5, 2.1), colour) + line('M4,-6L-1,1', colour, 2.6)
            + line('M-1,1l4,3l-1,5M-1,1l-4,4l-4,4M4,-6l-2,4l5,-1', colour, 1.4))


def painted_haul():
    """Four people drag a block over rollers."""
    block = fill(box(-62, -10, 36, 14, 2), OCHRE) + ''.join(fill(oval(x, 7, 2.2), OCHRE) for x in (-57, -45, -33, -21))
    return (block + line('M-28,-4Q10,-1 52,-3', OCHRE, .7)
            + ''.join(put(painted_hauler(), x, 0) for x in (-6, 12, 30, 48)))


def painted_hut(colour=OCHRE):
    return fill('M-12,-1L0,-13L12,-1ZM-9,.5H9V9H3V4Q0,0-3,4V9H-9Z', colour) + line('M-2,-16l4,5M2,-16l-4,5', colour, 1)
