"""Windows and cards: skins stretched between poles or hung from a signboard."""
from art.brush.paint import cel, cord, fade, fill, fx, line, put
from art.brush.palette import HIDE, INK, PAPER, PLATE, STRAW
from art.brush.shapes import box, oval
from art.brush.textures import speckle
from art.interface import ornaments
from art.interface.materials import cross_lashing, hide_outline, pelt, plank, post, signboard

WATERMARK = .17  # The opacity at which a painting does not disturb the text over it.


def _lacing(width, top, bottom):
    """Thongs from the skin's eyelets to both poles."""
    count = round((bottom - top) / 29)
    heights = [top + (bottom - top) * index / count for index in range(count + 1)]
    return ''.join(fill(oval(x, y, 1.9), INK)
                   + cord(f'M{x + reach},{y - 5}L{x},{y}L{x + reach},{y + 5}', STRAW[1], 1.5, .7)
                   for y in heights for x, reach in ((20, -18), (width - 20, 18)))


def stretched_hide(width, height, paintings=''):
    """A window's body: paper from 16 points inside either edge, and from y 52 to 12 above the bottom."""
    poles = (fill(box(8, 30, width - 16, height - 36), PLATE) + post(2, 28, 12, height - 26)
             + post(width - 14, 28, 12, height - 26) + plank(-2, height - 13, width + 4, 12))
    skin = hide_outline(15, 50, width - 30, height - 60)
    age = fx('haze', line(skin, HIDE[2], 18), .6) + speckle(16, 56, width - 32, height - 70, PAPER[2], height // 2, .4)
    return (poles + cel(skin, PAPER, 2.5, 2, 1.2, age + fade(paintings, WATERMARK)) + _lacing(width, 84, height - 33)
            + cross_lashing(8, height - 7) + cross_lashing(width - 8, height - 7))


def title_board(x, y, width, height=48):
    """A signboard crowned with the sun crest, which reaches 16 points above it."""
    centre = x + width / 2
    return (put(ornaments.plumes(), centre, y - 2) + signboard(x, y, width, height, 20)
            + put(ornaments.sun(), centre, y - 2, .72))


def window(width, height, paintings=''):
    """A stretched hide under a title board whose plate runs from y 21 to 54."""
    return stretched_hide(width, height, paintings) + title_board(14, 14, width - 28)


def card(width, height, heading=44, paintings=''):
    """A pelt that hangs from a signboard `heading` high."""
    return (pelt(3, heading - 12, width - 6, height - heading + 12, inner=fade(paintings, WATERMARK))
            + signboard(0, 0, width, heading, 8))
