"""The credits: four pelts under the stars, and the tribe dancing for its makers."""
from art.brush.paint import fill, glow, put
from art.brush.shapes import oval
from art.catalog import picture
from art.figures import cast, poses, tools
from art.figures.rig import person
from art.interface import backdrops, ornaments
from art.interface.windows import card, title_board

CARD_SIZE = 360, 214
DANCERS = (
    (cast.GATHERER, poses.DANCE, 196), (cast.HUNTER, poses.CHEER, 262), (cast.SHAMAN, poses.PRAY, 330),
    (cast.CHILD, poses.CHEER, 462), (cast.TOWNSWOMAN, poses.DANCE, 522), (cast.MERCHANT, poses.WAVE, 590),
    (cast.DRUMMER, poses.KNEEL, 690),
)


def row_of(painting, count, scale, pitch):
    return ''.join(put(painting, (index - (count - 1) / 2) * pitch, 0, scale) for index in range(count))


def night():
    moon = glow(84, 40, 70, opacity=.35) + fill('M84,20A21,21 0 1 0 103,50A17,17 0 0 1 84,20Z', '#FFF4C8')
    return (backdrops.sky(-1, 560, ('#1E2048', '#3C3468', '#7C4C78')) + backdrops.stars(480, 260) + moon
            + backdrops.mountains(530, 110, '#3C2C54') + backdrops.hills(548, 12, '#33243E')
            + fill(oval(420, 596, 330, 24), '#6A4440') + backdrops.tufts(572, 602, '#241A30', 50))


def feast():
    dancers = ''.join(put(person(look, pose, 1.3), x, 593, flip=x > 400) for look, pose, x in DANCERS)
    return backdrops.campfire(400, 589) + dancers + put(tools.drum(1.4), 668, 594, .7)


@picture('creditsWindow', 'mainmenus', (801, 601), quality=80)
def credits_screen():
    sections = (
        (28, 84, row_of(ornaments.painted_hut(), 5, 1.3, 46)),
        (412, 84, put(ornaments.painted_hunt(), scale=1.5)),
        (28, 310, row_of(ornaments.painted_spiral(), 7, 1.5, 34)),
        (412, 310, row_of(ornaments.painted_hand(), 7, 1.7, 34)),
    )
    cards = ''.join(put(card(*CARD_SIZE, paintings=put(frieze, 180, 187)), x, y) for x, y, frieze in sections)
    return night() + cards + feast() + title_board(172, 16, 456)
