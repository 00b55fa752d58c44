"""What can be tapped on the main menu, and the board that carries its buttons."""
from functools import partial

from art.brush.paint import cel, cord, fill, fx, ground_shadow, inked, line, put
from art.brush.palette import BERRY, BONE, DARKWOOD, HIDE, INK, LEAF, RED, SAND, TEAL, WATER
from art.brush.shapes import oval, rect, zigzag
from art.catalog import picture
from art.figures import animals, cast, poses
from art.figures.face import portrait
from art.figures.rig import person
from art.interface import ornaments
from art.interface.brand import potsherd
from art.interface.materials import cross_lashing, medallion, plank, plate, post
from art.interface.vignettes import foreground, framed_scene
from art.scenery import plants, props, rocks, sky, trees, water

POSTER = 120, 84


@picture('mainMenuPanel', 'mainmenus', (190, 346), bleed=12, quality=90)
def button_board():
    """The buttons stand from y 32 to 244, the invitation on the plate, and the social icons under it."""
    posts = ''.join(ground_shadow(x + 6, 342, 16) + post(x, 8, 12, 336) for x in (20, 158))
    trim = ''.join(put(line(zigzag(0, 0, 204, 7, 6), HIDE[0], 1.6, .8), x, 36, rot=90) for x in (40, 157))
    return (posts + plank(26, 18, 138, 236, DARKWOOD, 7) + trim + plank(8, 12, 174, 12) + cross_lashing(26, 18)
            + cross_lashing(164, 18) + put(ornaments.plumes(), 95, 9) + put(ornaments.sun(), 95, 9, .8)
            + plank(0, 249, 190, 85, corner=8) + plate(7, 255, 176, 29)
            + put(plants.fern(), 12, 348, 1.1) + put(plants.fern(), 178, 348, .9))


def notes():
    return inked('M-5,-9L10,-12V5H7V-6L-2,-4V8H-5Z' + oval(-6.5, 8, 4.5, 3.4) + oval(5.5, 5, 4.5, 3.4), TEAL[1], 1)


def horn():
    return (cel('M-13,8Q-3,6 0,-10Q8,-5 7,5Q-2,13-13,8Z', HIDE, 2, 1, 1, line('M-3,-2l5,11', RED[1], 2))
            + line('M7,-9l3,-4M10,-4l4,-2M11,2h4', INK, 1.5))


def switch(emblem, on):
    disc = medallion(emblem(), 21, 21, 20)
    return disc if on else fx('grey', disc) + cord('M9,33L33,9', RED[1], 3.4, 1)


for subject, drawing in (('Music', notes), ('Sound', horn)):
    for state in ('On', 'Off'):
        picture(f'mainMenu{subject}{state}', 'mainmenus', (42, 42), bleed=4)(partial(switch, drawing, state == 'On'))


def badge(material, emblem):
    face = line(oval(21, 21, 16), material[0], .9) + put(emblem, 21, 21)
    return cel(oval(21, 21, 19), material, 2.5, 1.4, 1.25, face)


@picture('fbIcon2', 'mainmenus', (42, 42), bleed=2)
def friends_icon():
    farmer, hunter = (portrait(look, 'happy') for look in (cast.FARMER, cast.HUNTER))
    return badge(TEAL, put(farmer, -7, -1, 1.05) + put(hunter, 7, 4, 1.1, flip=True))


@picture('twitterIcon2', 'mainmenus', (42, 42), bleed=2)
def smoke_signal_icon():
    return badge(BERRY, put(sky.smoke(), -2, -2, .8) + put(props.campfire(), -1, 11, .8))


@picture('vkIcon2', 'mainmenus', (42, 42), bleed=2)
def raised_hand_icon():
    return badge(RED, put(ornaments.painted_hand(BONE[0]), 0, 1, 1.3))


def voyage():
    return (sky.sky(sky.SUNSET, 120, 52) + sky.sun(88, 44, 10) + fill(rect(0, 52, 120, 40), WATER)
            + water.glints('0,54 120,54 120,84 0,84', 18) + put(trees.palm(), 108, 58, .6)
            + put(water.reed_boat(True), 48, 70, 1.35))


def ice_age():
    return (sky.sky(sky.NIGHT, 120, 56) + sky.stars(120, 40, 26) + sky.moon(22, 20, 7)
            + put(rocks.peak(40, 44, rocks.FAR_ROCK, True), 92, 58) + foreground(120, 58, 84, '#E8F0F8', '#B4C4DC')
            + put(animals.mammoth(1), 48, 76))


def caravan():
    return (sky.sky(sky.MORNING, 120, 54) + sky.sun(24, 22, 8) + foreground(120, 56, 84, SAND, HIDE[2])
            + put(trees.date_palm(), 104, 62, .8) + put(plants.agave(LEAF), 12, 76, .8) + put(animals.camel(1), 42, 74)
            + put(person(cast.MERCHANT, poses.WALK, .8), 80, 76))


def poster(scene):
    """A glimpse of the maker's other worlds, under the maker's mark."""
    return framed_scene(scene(), *POSTER) + put(potsherd(), 108, 72, .26, 8)


for poster_name, drawing in (('promo4', voyage), ('promo5', ice_age), ('promo6', caravan)):
    picture(poster_name, 'mainmenus', POSTER, bleed=6)(partial(poster, drawing))
