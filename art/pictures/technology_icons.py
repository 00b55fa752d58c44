"""The technologies' tiles, each in colour and in grey. Africa's are numbered from 1, the East's from 101."""
from functools import partial

from art.brush.paint import fx, put
from art.catalog import picture
from art.icons import beliefs, crafts, fields, herds, homes, society, tile, waters, weapons
from art.research.tree import FIRST_PICTURE, technologies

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
                  106: crafts.polished_adze, 107: crafts.pick_and_ore, 117: crafts.beaten_copper,
                  118: crafts.crucible, 129: crafts.alloy_ingots},
    tile.WAR: {7: weapons.club_and_stake, 15: weapons.flying_spear, 27: weapons.bow_and_arrow,
               108: weapons.mace_and_knife, 119: weapons.copper_axe, 130: weapons.sword_and_shield,
               131: weapons.horse},
    tile.BELIEFS: {11: beliefs.totem, 12: beliefs.rock_painting, 20: beliefs.necklace, 109: beliefs.seeing_eye,
                   120: beliefs.three_idols, 132: beliefs.one_sun},
    tile.HOMES: {3: homes.campfire, 5: homes.hide_tunic, 10: homes.fire_drill, 13: homes.tent, 22: homes.pot,
                 23: homes.round_house, 25: homes.woven_dress, 105: homes.mud_house, 116: homes.stone_gate},
    tile.SOCIETY: {21: society.barter, 28: society.ranks, 115: society.scales, 124: society.coins,
                   125: society.clay_tablet, 126: society.law_stele, 127: society.planned_town,
                   128: society.ziggurat},
}
TECHNOLOGIES = {technology.picture: technology
                for region in FIRST_PICTURE for technology in technologies(region).values()}


def coloured(technology, subject, ground):
    return put(tile.tile(subject(), ground, *technology.size), *technology.shift)


def grey(technology, subject):
    return fx('silver', coloured(technology, subject, tile.LOCKED))


for ground, subjects in BRANCHES.items():
    for number, subject in subjects.items():
        name, technology = f'Tech{number:03}', TECHNOLOGIES[number]
        for suffix, paint in (('', partial(coloured, ground=ground)), ('g', grey)):
            picture(name + suffix, 'mainmenus', technology.size, bleed=3, seed=name,
                    retina_shift=technology.retina_shift)(partial(paint, technology, subject))
