"""The village screen's top and bottom bars and its work-area panels."""
from functools import partial

from art.brush.paint import clip, fx, line, put
from art.brush.palette import DARKWOOD, HIDE, WOOD
from art.brush.shapes import rect, zigzag
from art.catalog import picture
from art.interface import emblems, ornaments
from art.interface.materials import bone, lashing, medallion, pelt, plank, plate, strap

# The emblem's centre and the right end of the plate that runs from it.
READOUTS = (
    (emblems.people, 152, 252),
    (emblems.food, 281, 364),
    (emblems.production, 412, 500),
    (emblems.culture, 540, 627),
    (emblems.threat, 662, 746),
)


def on_screen(drawing, x, y):
    """Turns a bar drawn in screen coordinates into a picture placed at (x, y) that ends at the screen's edges."""
    return put(clip(rect(0, 0, 800, 600), drawing), -x, -y)


@picture('topPanel', 'village', (820, 76), quality=95)
def top_bar():
    beam = (plank(-8, -8, 816, 60) + plank(-8, 49, 816, 7, DARKWOOD, 1)
            + line(zigzag(-4, 51, 808, 1.8), HIDE[1], .8, .55)
            + ''.join(lashing(x, 47.5, 9.5) for x in (38, 84, 252, 380, 508, 636, 736)))
    readouts = ''.join(plate(left, 7, right - left, 36) + medallion(emblem(), left, 25)
                       for emblem, left, right in READOUTS)
    return on_screen(ornaments.necklace(43, 55, 44, 6, 7) + beam + pelt(11, 6, 108, 45, jitter=.6) + readouts, -5, -4)


@picture('lowPanel', 'village', (820, 73))
def bottom_bar():
    return on_screen(plank(-8, 540, 816, 70, DARKWOOD) + plank(-8, 539, 816, 5, WOOD, 1) + plate(531, 547, 74, 38)
                     + put(ornaments.sun(), 530, 566, .85), -5, 538)


def toggle(x):
    """The bone that closes a strap's end."""
    return bone((x, 7), (x, 35), 2.1)


def haloed(emblem, x, scale):
    return fx('rim', put(emblem, x, 21, scale))


def area_panel(emblem):
    """The game adds the plus button at the left end and the minus button in the middle."""
    return (strap(12, 6, 215, 30) + plate(33, 11.5, 82, 18.5) + plate(170, 11.5, 55, 18.5) + toggle(227)
            + haloed(emblem(), 163, .8))


for name, emblem in (('foodPanel', emblems.food), ('prodPanel', emblems.production), ('cultPanel', emblems.culture)):
    picture(name, 'village', (236, 42), bleed=6)(partial(area_panel, emblem))


@picture('centerPanel', 'village', (160, 42), bleed=6)
def centre_panel():
    return (strap(0, 6, 156, 30) + plate(5, 11.5, 56, 18.5) + plate(92, 11.5, 59, 18.5) + toggle(1) + toggle(155)
            + haloed(emblems.villager(), 63, .7) + haloed(emblems.strength(), 88, .74))
