"""The screen of saved games: a painted cave, and the row that each slot gets."""
from art.brush.paint import cel, fade, glow, put
from art.brush.palette import HIDE, PAPER, ROCK, tint
from art.brush.shapes import blob
from art.brush.textures import speckle, vignette
from art.catalog import picture
from art.figures import cast, poses, tools
from art.figures.rig import person
from art.interface import backdrops, emblems, ornaments
from art.interface.materials import lashing, medallion, peg, pelt, plank, plate, strap
from art.interface.windows import WATERMARK, title_board

CHALK = HIDE[0]
READOUTS = (emblems.people, emblems.food, emblems.production, emblems.culture, emblems.strength)
READOUT_PITCH = 83


def cave_floor():
    """The tribe's belongings, and an elder who tells a child of the days gone by."""
    floor = backdrops.hills(572, 9, '#4A3234') + speckle(0, 574, 800, 26, backdrops.CAVE[0], 70, .6, 1.5)
    dim_rock = tint(ROCK, backdrops.CAVE[1], .45)
    stones = ''.join(cel(blob(x, y, size, size * .62, 7), dim_rock, size / 4, 1.5, .9)
                     for x, y, size in ((776, 578, 34), (738, 590, 17), (150, 590, 13), (172, 594, 7), (560, 592, 9)))
    return (floor + stones + backdrops.campfire(400, 588)
            + put(tools.pot(1.2), 690, 580, 1.05) + put(tools.basket(1.2), 656, 582)
            + put(person(cast.ELDER, poses.SIT, 1.7), 338, 592)
            + put(person(cast.CHILD, poses.SIT, 1.7), 458, 592, flip=True))


@picture('profilesBackground', 'mainmenus', (800, 600), quality=80)
def painted_cave():
    paintings = (put(ornaments.painted_mammoth(CHALK), 112, 56, 1.9, flip=True)
                 + put(ornaments.painted_ox(CHALK), 688, 58, 1.9) + put(ornaments.painted_hunt(CHALK), 580, 546, 1.1)
                 + put(ornaments.painted_ox(CHALK), 222, 548, 1.4, flip=True)
                 + ''.join(put(ornaments.painted_hand(CHALK), x, y, 1.6, angle) for x, y, angle in (
                     (19, 190, -12), (21, 410, 8), (781, 250, 14), (780, 470, -8)))
                 + ''.join(put(ornaments.painted_spiral(CHALK), x, y, 1.6) for x, y in ((19, 300), (781, 360))))
    return (backdrops.cave_wall() + glow(400, 560, 420, 260, .3) + fade(paintings, .5) + cave_floor()
            + backdrops.wall_torch(26, 66) + backdrops.wall_torch(774, 66) + vignette(0, 0, 800, 600)
            + title_board(172, 16, 456))


@picture('profileSlot', 'mainmenus', (720, 104), bleed=8, quality=84)
def slot_row():
    paintings = (put(ornaments.painted_hunt(), 160, 54, 1.8) + put(ornaments.painted_mammoth(), 572, 54, 2.2)
                 + put(ornaments.painted_mammoth(), 654, 61, 1.5))
    return (plank(0, 0, 720, 104, corner=8) + lashing(2, -1, 106, 2) + lashing(712, -1, 106, 2)
            + pelt(12, 5, 696, 92, inner=fade(paintings, WATERMARK)))


@picture('oldGamePanel', 'mainmenus', (500, 84), bleed=8)
def saved_game_summary():
    """The turn and five readouts over a strip of paper for the tribe's name."""
    name_strip = pelt(4, 46, 492, 36, (PAPER[0], PAPER[0], PAPER[2]), .5) + peg(16, 64) + peg(484, 64)
    summary = name_strip + strap(0, 1, 500, 44) + plate(24, 6, 60, 34) + put(ornaments.sun(), 18, 23, .9)
    for index, emblem in enumerate(READOUTS, 1):
        x = 18 + index * READOUT_PITCH
        summary += plate(x, 12, 64, 22) + medallion(emblem(), x, 23, 14)
    return summary
