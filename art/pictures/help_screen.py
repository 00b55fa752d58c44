"""The help screen: six scenes, each over the paper for its tip. The East lays its own goal over the sixth."""
from art.brush.paint import cel, cord, fill, glow, line, put
from art.brush.palette import (AMBER, BERRY, BONE, DARKWOOD, GOLD, GRASS, JUNGLE, LEAF, PAPER, RED, SAND, SAVANNA,
                               STRAW, TEAL, WOOD)
from art.brush.shapes import oval, puff, soft
from art.catalog import picture
from art.figures import animals, cast, poses, tools
from art.figures.look import LAPIS
from art.figures.rig import person
from art.interface import emblems, ornaments
from art.interface.materials import medallion, pelt, plank_wall
from art.interface.vignettes import foreground, framed_scene, sunburst, tapping_hand
from art.pictures import buttons, frames
from art.scenery import huts, plants, props, rocks, sky, trees
from art.scenery.buildings_africa import palace
from art.scenery.layout import each
from art.scenery.monuments import ziggurat

WIDTH, HEIGHT = 250, 148
COLUMNS = 13, 275, 537
ROWS = 83, 313
TOOLTIP_INKS = '#000066', '#006600', '#990000'


def _ground(top, colour=GRASS, grit=LEAF[1]):
    return foreground(WIDTH, top, HEIGHT, colour, grit)


def _arrow(x, y, heading, material=BONE):
    outline = soft('0,-11 10,1 4,1 4,10 -4,10 -4,1 -10,1', 1.4)
    return put(cel(outline, material, 1.6, 1, 1.1), x, y, 1, heading)


def _tile(subject, material, x, y, scale=1):
    """A technology's tile, centred on (x, y)."""
    face = cel(soft('-20,-20 20,-20 20,20 -20,20', 5), material, 2, 1.4, 1.15, fill(oval(0, 0, 16), material[0], .5))
    return put(face + subject, x, y, scale)


def _inventions():
    return ((put(tools.flame(1.5), 0, 14), BERRY), (put(tools.pot(1.15), -2, 7, 1.1), TEAL),
            (put(props.wheel(), 0, 0, 2.7), LAPIS), (put(tools.sheaf(1.6), 0, 8, .78), JUNGLE))


def share_the_work():
    workers = (put(person(cast.GATHERER, poses.PICK, 1.45), 44, 106)
               + put(rocks.boulder(), 150, 106, 1.4) + put(person(cast.KNAPPER, poses.HAMMER, 1.45), 122, 106)
               + put(person(cast.SHAMAN, poses.DANCE._replace(far_tool=tools.staff, far_aim=12), 1.35), 202, 106))
    yields = ''.join(medallion(emblem(), x, 24, 15)
                     for emblem, x in ((emblems.food, 42), (emblems.production, 124), (emblems.culture, 200)))
    switches = ''.join(put(buttons.pebble_button(buttons.GREEN, buttons.PLUS), x - 32, 111, .8)
                       + put(buttons.pebble_button(buttons.ORANGE, buttons.MINUS), x + 2, 111, .8)
                       for x in (46, 126, 206))
    return (sky.sky(sky.MORNING, WIDTH, 84) + put(rocks.peak(44, 52, rocks.FAR_ROCK), 132, 88) + _ground(84)
            + fill('M84,150Q76,100 96,80H170V150Z', '#CDB89C') + fill('M164,150Q176,110 162,81L252,85V150Z', SAND)
            + put(trees.tree(LEAF, RED[1]), 76, 98, 1.2) + each(trees.tree, '8,92,1.2')
            + each(props.totem, '236,98,1.1') + workers + yields + switches)


def defend_the_tribe():
    guards = (put(person(cast.FARMER, poses.RUN._replace(mood='worried'), 1.25), 26, 122)
              + put(person(cast.HUNTER, poses.HUNT, 1.4), 68, 139)
              + put(person(cast.WARRIOR, poses.DEFEND, 1.4), 104, 120))
    raider = poses.RUN._replace(near_tool=tools.club, near=(-26, -60), near_bend=-1, near_aim=-25, mood='effort')
    foes = put(person(cast.RAIDER, raider, 1.35), 214, 112, flip=True) + put(animals.lion(1.6), 190, 140, flip=True)
    warning = (put(buttons.pebble_button(buttons.ORANGE, buttons.MINUS), 12, 11, .85) + _arrow(56, 26, 90)
               + medallion(emblems.strength(), 86, 26, 16) + glow(184, 27, 32)
               + medallion(emblems.threat(), 184, 27, 17) + _arrow(215, 26, 0, RED))
    return (sky.sky(sky.SUNSET, WIDTH, 92) + sky.ridge('-5,84 60,70 130,84 190,62 255,80', '#94506C', 110)
            + _ground(92, '#C89C54', STRAW[2]) + each(huts.hut, '20,92,.9 62,90,.7')
            + each(props.stake, ' '.join(f'{x},{101 - x / 16},1' for x in range(4, 132, 6)))
            + each(trees.dead_tree, '160,94,1') + guards + foes + warning)


def end_the_turn():
    """The game writes the caption on the button."""
    course = line('M44,30Q125,-2 200,24', BONE[0], 2.2, .9, '.1 6')
    return (sky.sky(sky.DAWN, WIDTH, 78) + sky.ridge('-5,66 50,52 110,68 190,50 255,66', '#D0A4A8', 100) + _ground(72)
            + course + sky.moon(32, 30, 9) + put(ornaments.sun(), 125, 22, .85)
            + each(huts.grass_dome, '30,84,.95') + put(person(cast.CHILD, poses.WAVE, 1.1), 60, 87) + _arrow(96, 64, 90)
            + each(huts.stilt_granary, '176,76,.8') + each(huts.hut, '144,85,.9 216,86,1.05')
            + put(person(cast.MOTHER, poses.CARRY, .85), 184, 90) + each(plants.bush, '12,138,1.3 240,112,1')
            + put(buttons.end_turn_button(AMBER), 39, 90) + put(tapping_hand(), 203, 124, .8, -52))


def research_and_build():
    thought = (cel(puff(66, 31, 54, 19, 14, .03), BONE, 2, 1, 1) + cel(oval(66, 60, 4.4, 3.6), BONE, 1, 0, .9)
               + cel(oval(58, 69, 2.6), BONE, 1, 0, .9)
               + ''.join(_tile(*invention, x, 31, .66) for invention, x in zip(_inventions(), (35, 66, 97))))
    builder = poses.STRIDE._replace(tilt=-8, near=(-12, -37), far=(29, -62), far_tool=tools.hammer, far_aim=30)
    return (sky.sky(sky.NOON, WIDTH, 100) + sky.cloud(160, 22, 20)
            + sky.ridge('-5,96 70,80 150,94 255,76', '#A8B8CC', 120)
            + _ground(102) + each(trees.acacia, '100,106,.8') + put(huts.hut(), 200, 126, 2)
            + put(props.ladder(30, -5), 234, 132, 1.7) + put(person(cast.HUNTER, builder, 1.45), 142, 138)
            + each(props.log, '184,140,1.2') + each(props.sheaf, '210,142,1.1') + each(props.pots, '78,134,1.3')
            + put(person(cast.ELDER, poses.THINK._replace(mood='smile'), 1.6), 38, 140) + thought)


def _scribble(x, y, lengths, colour, weight):
    """Stands for a line of words."""
    words = ''
    for length in lengths:
        words += f'M{x},{y}h{length}'
        x += length + 7
    return line(words, colour, weight, .85)


def tap_to_read():
    places = 44, 98, 152, 206
    links = cord(f'M{places[0]},38H{places[-1]}', STRAW[1], 2.4, .8)
    tiles = ''.join(_tile(*invention, x, 38) for invention, x in zip(_inventions(), places))
    marks = put(frames.owned(40, 40), places[0] - 20, 18) + put(frames.selected(40, 40), places[2] - 20, 18)
    title, effect, needs = TOOLTIP_INKS
    note = (pelt(14, 80, 152, 58) + put(props.wheel(), 38, 109, 2.7) + _scribble(60, 95, (34, 22), title, 4.4)
            + _scribble(60, 106, (18, 32, 26), effect, 3) + _scribble(60, 115, (28, 14, 20), effect, 3)
            + _scribble(60, 125, (38, 18), needs, 3))
    return (plank_wall(0, 0, WIDTH, HEIGHT, WOOD, 37) + links + tiles + marks + note + _arrow(134, 76, 215, GOLD)
            + put(tapping_hand(), 164, 50, 1.35, -32))


def _cheering(look, x, y, scale, flip=False):
    return put(person(look, poses.CHEER, scale), x, y, flip=flip)


def raise_the_palace():
    return (sky.sky(sky.GOLDEN, WIDTH, 100) + sunburst(125, 70, 190, 16) + glow(125, 62, 70)
            + sky.ridge('-5,92 40,74 100,94 200,76 255,92', '#D8A08C', 120) + _ground(100, SAVANNA, STRAW[2])
            + each(trees.acacia, '24,104,1') + each(trees.baobab, '228,104,.95') + put(palace(), 122, 130, 1.27)
            + put(person(cast.CHIEF, poses.RAISE._replace(mood='happy'), 1.25), 30, 140)
            + _cheering(cast.MOTHER, 224, 140, 1.2, True) + _cheering(cast.CHILD, 198, 142, 1.2, True))


def raise_the_wonder():
    return (sky.sky(sky.NOON, WIDTH, 100) + sunburst(125, 70, 190, 16) + glow(125, 62, 70)
            + sky.ridge('-5,96 50,82 110,96 210,80 255,92', '#E8C4A0', 120) + _ground(100, SAND, STRAW[2])
            + each(trees.date_palm, '16,106,1.2 234,104,1.1') + put(ziggurat(), 118, 128, 1.25)
            + put(person(cast.KING, poses.RAISE._replace(far_tool=tools.sceptre, mood='happy'), 1.25), 28, 140)
            + _cheering(cast.TOWNSWOMAN, 224, 140, 1.2, True) + _cheering(cast.GIRL, 198, 142, 1.2, True))


TIPS = share_the_work, defend_the_tribe, end_the_turn, research_and_build, tap_to_read, raise_the_palace


@picture('helpBackgroundPic', 'village', (802, 490), quality=90)
def help_screen():
    screen = plank_wall(-2, 50, 804, 498, DARKWOOD)
    screen += ''.join(ornaments.necklace(x, 57, 124, 10, 13) for x in range(128, 700, 124))
    for index, scene in enumerate(TIPS):
        row, column = divmod(index, 3)
        paper = pelt(-4, HEIGHT - 8, WIDTH + 8, 83, PAPER, .6)
        screen += put(paper + framed_scene(scene(), WIDTH, HEIGHT), COLUMNS[column], ROWS[row])
    return put(screen, 1, -56)


@picture('helpAddon', 'village', (WIDTH, HEIGHT), bleed=2)
def eastern_goal():
    return framed_scene(raise_the_wonder(), WIDTH, HEIGHT)
