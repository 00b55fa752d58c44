"""The splash, the maker's logo and the game's title in three scripts."""
from functools import partial

from art.brush.paint import fade, fill, glow, put
from art.brush.palette import BONE, CLAY, GOLD, HIDE, LEATHER, PAPER, PLATE, RED, WOOD
from art.brush.shapes import rect
from art.catalog import picture
from art.figures import tools
from art.interface import backdrops, ornaments
from art.interface.brand import potsherd
from art.interface.lettering import carved, words
from art.interface.materials import cross_lashing, lashing, peg, pelt, plank

TITLE_WIDTH = 540
MIDDLE = TITLE_WIDTH / 2


@picture('splash', 'mainmenus', (804, 600), quality=78)
def splash():
    hands = ''.join(put(ornaments.painted_hand(HIDE[0]), x, y, 3, angle) for x, y, angle in (
        (150, 220, -18), (205, 150, -6), (640, 190, 14), (680, 270, 24)))
    return (fill(rect(-5, -5, 814, 610), '#170C14') + fade(backdrops.cave_wall(), .5)
            + glow(402, 270, 380, 300, .38) + fade(hands + put(ornaments.painted_hunt(HIDE[0]), 402, 510, 2.2), .22)
            + put(potsherd(), 402, 232, 2.1, -6) + put(carved('OSTRAKAI', 66, BONE, CLAY[2], 5), 402, 430))


@picture('ostraLogo', 'mainmenus', (84, 72), bleed=6)
def makers_logo():
    return put(potsherd(), 42, 26, .5, -6) + put(carved('OSTRAKAI', 15, BONE, CLAY[2]), 42, 66)


def title(name, motto):
    """The name on a board before two crossed spears. Under it hangs the motto, or a string of fangs."""
    spear = put(tools.spear(.55), 0, -6, 3.6, 68)
    spears = ''.join(put(spear, MIDDLE + side * 36, 78, flip=side < 0) for side in (1, -1))
    if motto:
        below = (pelt(MIDDLE - 128, 118, 256, 42, PAPER) + peg(MIDDLE - 116, 141) + peg(MIDDLE + 116, 141)
                 + put(words(motto, 16, PLATE), MIDDLE, 149))
    else:
        below = ornaments.necklace(MIDDLE - 150, 126, 300, 20, 21)
    board = (plank(14, 50, TITLE_WIDTH - 28, 78, (LEATHER[0], RED[2], LEATHER[2]), 12)
             + plank(4, 44, TITLE_WIDTH - 8, 11, WOOD) + plank(4, 121, TITLE_WIDTH - 8, 11, WOOD)
             + lashing(22, 42, 92, 2) + lashing(TITLE_WIDTH - 28, 42, 92, 2) + cross_lashing(MIDDLE, 49))
    return (spears + below + put(ornaments.plumes(), MIDDLE, 40, 1.9) + board + put(ornaments.sun(), MIDDLE, 34, 1.5)
            + put(carved(name, 60, GOLD, CLAY[2], 1.5), MIDDLE, 108))


# The first also serves Chinese, so it holds nothing but the name.
TITLES = {
    'KMLogoEuBig': ('KALDERMOOR', ''),
    'KMLogoRuBig': ('КАЛДЕРМУР', 'От стоянки до государства'),
    'KMLogoTrBig': ('KALDERMOOR', 'Bir obadan bir devlete'),
}
for logo_name, row in TITLES.items():
    picture(logo_name, 'mainmenus', (TITLE_WIDTH, 164), bleed=14, quality=90)(partial(title, *row))
