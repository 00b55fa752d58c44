"""The technologies' tiles, each in colour and in grey. Africa's are numbered from 1, the East's from 101."""
from functools import partial

from art.brush.paint import fx, put
from art.catalog import picture
from art.icons import beliefs, crafts, fields, herds, homes, society, tile, waters, weapons
from art.pictures.frames import TECH_BIG, TECH_SMALL

BRANCHES = {
    tile.FIELDS: {1: fields.berry_branch, 2: fields.healing_plant, 9: fields.full_basket, 19: fields.hoe_and_sprout,
                  101: fields.sowing, 104: fields.wheat_sheaf, 113: fields.canal, 114: fields.bread,
                  123: fields.plough},
    tile.HERDS: {8: herds.antelope_and_spear, 16: herds.propped_trap, 17: herds.penned_boar, 24: herds.dog,
                 29: herds.ox_at_pasture, 102: herds.sheep_and_crook, 103: herds.cow_head, 112: herds.tended_lamb,
                 122: herds.prize_ram},
    tile.WATERS: {18: waters.speared_fish, 30: waters.bone_hook, 31: waters.net, 110: waters.reed_boat,
                  111: waters.oars, 121: waters.sailing_ship},
    tile.CRAFTS: {4: crafts.pebble_chopper, 6: crafts.handaxe, 14: crafts.fine_blades, 26: crafts.hafted_tools,
                  106: crafts.polished_celt, 107: crafts.pick_and_ore, 117: crafts.beaten_copper,
                  118: crafts.crucible, 129: crafts.alloy_ingots},
    tile.WAR: {7: weapons.club_and_stake, 15: weapons.flying_spear, 27: weapons.bow_and_arrow,
               108: weapons.mace_and_knife, 119: weapons.copper_axe, 130: weapons.sword_and_shield,
               131: weapons.horse},
    tile.BELIEFS: {11: beliefs.totem, 12: beliefs.rock_painting, 20: beliefs.necklace, 109: beliefs.seeing_eye,
                   120: beliefs.three_idols, 132: beliefs.one_sun},
    tile.HOMES: {3: homes.campfire, 5: homes.hide_tunic, 10: homes.fire_drill, 13: homes.tent, 22: homes.pot,
                 23: homes.round_house, 25: homes.woven_dress, 105: homes.mud_house, 116: homes.stone_gate},
    tile.SOCIETY: {21: society.barter, 28: society.ranks, 115: society.scales, 124: society.coins,
                   125: society.clay_tablet, 126: society.law_stele, 127: society.town_plan, 128: society.ziggurat},
}
BIG = 28, 128
# The game sets some tiles' frames a little off; those pictures move with them.
FRAME_SHIFTS = {
    (0, 1): (2, 18, 19, 22), (-1, 1): (3, 23, 30), (-1, -2): (4,), (0, -1): (6, 26, 120, 127), (2, 1): (9,),
    (-1, 0): (8, 10, 15, 17, 21, 24, 25, 29, 31, 115), (-1, -1): (13, 14, 28),
}
# These cancel the game's own nudges of the high-resolution set.
RETINA_SHIFTS = {4: (0, 2), 9: (-2, 0), 11: (4, 0)}


def size(number):
    return TECH_BIG if number in BIG else TECH_SMALL


def shift(number):
    return next((offset for offset, numbers in FRAME_SHIFTS.items() if number in numbers), (0, 0))


def coloured(number, subject, ground):
    return put(tile.tile(subject(), ground, *size(number)), *shift(number))


def grey(*icon):
    return fx('grey', coloured(*icon))


for ground, subjects in BRANCHES.items():
    for number, subject in subjects.items():
        name = f'Tech{number:03}'
        for suffix, paint in (('', coloured), ('g', grey)):
            picture(name + suffix, 'mainmenus', size(number), bleed=3, seed=name,
                    retina_shift=RETINA_SHIFTS.get(number, (0, 0)))(partial(paint, number, subject, ground))
