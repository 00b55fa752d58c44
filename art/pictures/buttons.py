"""Push buttons in all their states, and the check box."""
from functools import partial

from art.brush.chance import seeded
from art.brush.paint import cel, cord, drop, fill, fx, inked, line, put
from art.brush.palette import AMBER, BONE, CLAY, GOLD, GREY, INK, RED, ROCK, SHADOW, SLAB
from art.brush.shapes import box, ring, soft, zigzag
from art.brush.textures import speckle
from art.catalog import picture
from art.interface.materials import OUTLINE, bone

NORMAL_SIZE = 82, 49
BIG_SIZE = 172, 55
ROUND_SIZE = 36, 38
LIP = 4
SINK = 2.6
PRESSED_SLAB = ('#DFCBA6', '#D3BD96', '#A08868')
PRESSED_AMBER = ('#EFAF55', '#E3932F', '#B86424')
GREEN = ('#B9E070', '#72B544', '#44803A')
ORANGE = ('#FBB070', '#E67E3C', '#B05230')
PLUS = 'M-7,0H7M0,-7V7'
MINUS = 'M-7,0H7'
CROSS = 'M-5.5,-5.5L5.5,5.5M5.5,-5.5L-5.5,5.5'
TICK = 'M-7.5,0L-2.5,5.5L7.5,-6'


def slab(width, height, material, pressed, ornament):
    """A face over a visible lip; pressing lowers the face onto the lip."""
    with seeded(width):
        face = box(1.5, 1.5, width - 3, height - 3 - LIP, 5.5, .55, 3)
        marks = (speckle(4, 4, width - 8, height - 12, material[2], width // 5, .4)
                 + line(f'M{width * .78},0l-2,5l2.5,3M1,{height * .62}l4,1l2,3', material[2], .8)
                 + fill(f'M0,0H{width * .42}L{width * .3},{height}H0Z', material[0], .22) + ornament)
    sink = SINK if pressed else 0
    side = drop(face, 1.5) + inked(face, material[2], OUTLINE) + fill(face, SHADOW, .18)
    return (put(line(face, INK, 2 * OUTLINE), 0, sink) + put(side, 0, LIP)
            + put(cel(face, material, 1.5, 1.8, 0, marks), 0, sink))


def stone_button(size, material, pressed=False):
    """The painted band keeps low, clear of a caption's second line."""
    width, height = size
    band = (fill(f'M0,39.6Q{width / 2},39.2 {width},39.6V46H0Z', GREY[2] if material is GREY else CLAY[1], .9)
            + line(zigzag(0, 41, width, 1.6, 3), material[0], .9))
    return slab(width, height, material, pressed, band)


def end_turn_button(material, pressed=False):
    seam = line(soft('14,6 158,6 158,45 14,45', 5), material[2], 1, 1, '3 3')
    bones = ''.join(bone((x, 7), (x, 46), 3.3)
                    + cord(''.join(f'M{x - 4},{y}l8,2' for y in (22, 26, 30)), RED[1], 1.8, .6) for x in (6, 166))
    return slab(*BIG_SIZE, material, pressed, seam) + (fx('grey', bones) if material is GREY else bones)


def pebble_outline():
    with seeded(3):
        return soft(ring(0, 0, 17, 15.8, 8, .035), 3.6)


def pebble_button(material, sign, pressed=False, offset=(0, 0)):
    """`offset` moves the drawing within its box, to line up pictures that the game places apart."""
    outline = pebble_outline()
    marks = (speckle(-14, -13, 28, 26, material[2], 16, .5)
             + line('M7,-15l-1.5,4l2,2M-17,5l4,.5l1,2.5', material[2], .8))
    face = (cel(outline, (material[1], *material[1:]) if pressed else material, 1.8, 2, 0, marks)
            + put(line(sign, material[2], 6.4), .5, 1.2) + cord(sign, BONE[1 if pressed else 0], 4, .9))
    sink = 2.4 if pressed else 0
    side = inked(outline, material[2], OUTLINE) + fill(outline, SHADOW, .3)
    return put(drop(outline, 5) + put(line(outline, INK, 2 * OUTLINE), 0, sink) + put(side, 0, 3) + put(face, 0, sink),
               18 + offset[0], 17 + offset[1])


# The shifts undo the nudges that the buttons give some of their pictures in the high-resolution set.
BUTTONS = (
    ('NormalBtnUp', NORMAL_SIZE, (0, 0), partial(stone_button, NORMAL_SIZE, SLAB)),
    ('NormalBtnDown', NORMAL_SIZE, (2, 0), partial(stone_button, NORMAL_SIZE, PRESSED_SLAB, True)),
    ('NormalBtnGray', NORMAL_SIZE, (2, 0), partial(stone_button, NORMAL_SIZE, GREY)),
    ('selectedButton', NORMAL_SIZE, (0, 0), partial(stone_button, NORMAL_SIZE, GOLD)),
    ('smallButtonUp', (49, 49), (0, 0), partial(stone_button, (49, 49), SLAB)),
    ('smallButtonDown', (49, 49), (0, 0), partial(stone_button, (49, 49), PRESSED_SLAB, True)),
    ('endTurnButtonUp', BIG_SIZE, (0, 0), partial(end_turn_button, AMBER)),
    ('endTurnButtonDown', BIG_SIZE, (0, 0), partial(end_turn_button, PRESSED_AMBER, True)),
    ('endTurnButtonGray', BIG_SIZE, (0, 1), lambda: put(end_turn_button(GREY), 0, -1)),
    ('plusButtonUp2', ROUND_SIZE, (0, 0), partial(pebble_button, GREEN, PLUS)),
    ('plusButtonDown2', ROUND_SIZE, (0, 0), partial(pebble_button, GREEN, PLUS, True, (-1, -1))),
    ('minusButtonUp2', (36, 40), (0, 0), partial(pebble_button, ORANGE, MINUS, False, (0, 2))),
    ('minusButtonDown2', (36, 40), (0, 0), partial(pebble_button, ORANGE, MINUS, True, (0, 2))),
    ('plusCloseButtonUp2', ROUND_SIZE, (0, 0), partial(pebble_button, RED, CROSS)),
    # This is also the marked check box, where a red cross would read as "off".
    ('plusCloseButtonDown2', ROUND_SIZE, (0, 0), partial(pebble_button, GREEN, TICK, True)),
)
for name, size, shift, paint in BUTTONS:
    picture(name, 'mainmenus', size, bleed=9, retina_shift=shift, seed='button')(paint)


@picture('unchecked', 'mainmenus', (42, 40), bleed=8, retina_shift=(-6, 0))
def empty_check_box():
    """A hollow stone, lying where the marked box's picture appears."""
    outline = pebble_outline()
    hollow = put(cel(outline, ('#54403C', '#54403C', '#7A6258'), 3, 0, 1.2), 0, 0, .66)
    return put(drop(outline, 2.6) + cel(outline, ROCK, 2, 1.8, OUTLINE) + hollow, 24, 20.6)


@picture('buttonSelection', 'mainmenus', (88, 56), bleed=8, retina_shift=(2, 0))
def blinking_frame():
    outline = soft('7,-.5 75,-.5 82.5,7 82.5,42 75,49.5 7,49.5 -.5,42 -.5,7', 4)
    return put(fx('blur', line(outline, '#FFB020', 6)) + cord(outline, '#FF7A1E', 3, .7)
               + line(outline, GOLD[0], 1.2), 2, 5)
