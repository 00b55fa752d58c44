"""The options panel, the score window and the statistics screen."""
from art.brush.paint import cel, cord, fill, line, put
from art.brush.palette import BONE, DARKWOOD, INK, PAPER, RED, STRAW, WOOD
from art.brush.shapes import capsule, oval, zigzag
from art.catalog import picture
from art.interface import emblems, ornaments
from art.interface.materials import lashing, medallion, pelt, plank, plank_wall
from art.interface.windows import card, stretched_hide, window

PALE_PAPER = ('#FFF8E0', PAPER[0], PAPER[2])
# Each box's emblem and the painting in its corner, row by row.
STATISTICS = (
    (emblems.people, ornaments.painted_hand), (emblems.food, ornaments.painted_antelope),
    (emblems.production, ornaments.painted_hut), (emblems.culture, ornaments.painted_ox),
    (emblems.strength, ornaments.painted_hunter), (ornaments.sun, ornaments.painted_spiral),
)


def flute():
    holes = ''.join(fill(oval(0, y, 1.3), INK) for y in (-4, 1, 6, 11))
    return put(cel(capsule((0, -16), (0, 16), 3.2), WOOD, 1.4, .8, 1.15, holes) + cord('M-3,-11h6', RED[1], 1.8, .6)
               + put(ornaments.feather(), 3, -11, .9, 110), rot=40)


def horn():
    bands = line('M-1,0l3,14M-5,2l0,12', RED[1], 1.8)
    return (cel('M-15,-2Q-3,10 3,-9L13,0Q0,21-16,2Z', STRAW, 2, 1, 1.15, bands)
            + put(cel(oval(0, 0, 7.4, 2.8), DARKWOOD, 0, 0, 1), 8, -4.5, rot=42)
            + line('M8,-12l1,-4M12.5,-9l3,-3M15.5,-4.5l3.5,-1', INK, 1.2))


@picture('optionlBackgroundPic', 'village', (300, 330), bleed=10, quality=92)
def options_panel():
    switches = ''.join(pelt(62, y - 21, 208, 42, PALE_PAPER, .4) + medallion(emblem, 60, y, 21)
                       for y, emblem in ((98, horn()), (150, flute())))
    heading = (put(ornaments.plumes(), 150, 20, 1.5) + plank(14, 22, 272, 38, WOOD, 7)
               + line(zigzag(40, 37, 220, 7, 7.3), BONE[1], 1.8, .85) + lashing(20, 21, 40) + lashing(272, 21, 40)
               + put(emblems.culture(), 150, 33, 1.75))
    return stretched_hide(300, 330) + switches + line(zigzag(58, 181, 184), PAPER[2], 1.2) + heading


@picture('scoresBack', 'village', (414, 340), bleed=10, quality=92)
def score_window():
    paintings = (put(ornaments.painted_hunter(), 66, 298, 1.9) + put(ornaments.painted_antelope(), 122, 300, 1.5)
                 + put(ornaments.painted_mammoth(), 310, 298, 1.9) + put(ornaments.painted_mammoth(), 360, 304, 1.1))
    return (window(414, 340, paintings) + pelt(50, 70, 314, 150, PALE_PAPER, .5)
            + pelt(50, 224, 314, 38, STRAW, .5))


@picture('infoBackgroundPic', 'village', (802, 484), quality=88)
def statistics_screen():
    screen = plank_wall(-2, 50, 804, 492, DARKWOOD)
    screen += ''.join(ornaments.necklace(x, 57, 124, 15, 13) for x in range(128, 700, 124))
    for index, (emblem, painting) in enumerate(STATISTICS):
        row, column = divmod(index, 3)
        screen += put(card(256, 220, 38, put(painting(), 212, 190, 1.8)) + medallion(emblem(), 20, 18, 21),
                      8 + 264 * column, 92 + 222 * row)
    return put(screen, 1, -56)
