"""The strip at the foot of the research, building and evolution screens. Coordinates are those of the screen."""
from art.brush.paint import clip, put
from art.brush.palette import DARKWOOD, WOOD
from art.brush.shapes import rect
from art.interface import ornaments
from art.interface.materials import lashing, medallion, pelt, plank, plank_wall, plate, strap

TOP = 420


def desk():
    """The boards that the pelts lie on."""
    return (clip(rect(-2, TOP, 804, 122), plank_wall(-2, TOP, 804, 122, DARKWOOD, 41))
            + plank(-8, TOP - 3, 816, 6, WOOD, 1) + ''.join(lashing(x, TOP - 4, 8) for x in (3, 789)))


def note(left, right):
    """Paper for black and coloured texts from y 427 to 530."""
    return pelt(left, TOP + 1, right - left, 115, jitter=.6)


def counter(emblem, x, y, width, extra=0):
    """An emblem and a dark plate for a text box `width` x 18 at (x, y); `extra` widens the plate."""
    left, span = x - extra / 2, width + extra
    return (strap(left - 22, y - 10, span + 36, 35) + plate(left - 12, y - 4, span + 20, 23)
            + medallion(emblem, left - 27, y + 7.5, 21))


def button_rest():
    """Dresses the screen's action button, which lies at (696, 464)."""
    return (put(ornaments.plumes(), 737, 453, .95) + plank(689, 458, 96, 61, WOOD, 8) + plate(694, 462, 86, 53)
            + put(ornaments.sun(), 737, 450, .62))
