"""The eight buildings of Africa as the building screen shows them, each at its own time of day."""
from functools import partial

from art.brush.chance import uniform
from art.brush.paint import glow, put
from art.brush.palette import AMBER, DEEP, FLINT, HIDE, RED, TEAL
from art.figures import animals, cast, poses
from art.interface.building_tile import HILLS, PLAINS, actor, earth, heavens, nightfall, tile
from art.interface.vignettes import sunburst
from art.scenery import buildings_africa as buildings
from art.scenery import ground, huts, plants, props, rocks, sky, trees
from art.scenery.layout import each

african_tile = partial(tile, height=125)


@african_tile(1)
def dwelling():
    return (heavens(sky.DAWN, 74, HILLS, sky.sun(52, 44, 9) + sky.cloud(122, 20, 20)) + earth(74, ground.MEADOW, 16)
            + ground.land('20,96 140,92 150,118 14,120', ground.PACKED_EARTH, 0, 2) + put(trees.acacia(), 140, 80, 1)
            + put(huts.hut(16, HIDE, RED[1]), 24, 86, .95) + put(huts.hut(), 82, 100, 1.85)
            + put(props.campfire(), 34, 113, .95) + actor(cast.MOTHER, poses.CARRY, 136, 118, 1.05, True)
            + each(plants.fern, '4,126,1'))


@african_tile(2)
def workshop():
    return (heavens(sky.MORNING, 70, HILLS, sky.cloud(70, 16, 18)) + earth(70, ground.GRAVEL)
            + put(rocks.peak(44, 62, rocks.FAR_ROCK, True), 134, 74) + put(rocks.peak(34, 36), 8, 80)
            + put(buildings.workshop(), 68, 101, 1.7) + put(rocks.boulder(FLINT), 112, 119, 1.1)
            + actor(cast.KNAPPER, poses.HAMMER, 132, 118, 1.2, True) + put(rocks.boulder(), 12, 122, 1.2)
            + put(buildings.handaxe(), 48, 118, 1, 70))


@african_tile(3)
def hunting_camp():
    return (heavens(sky.GOLDEN, 70, PLAINS, sky.sun(112, 34, 12) + sky.birds('60,18 72,24'))
            + earth(70, ground.DRY_GRASS, 22) + put(trees.acacia(), 14, 74, .7)
            + put(animals.giraffe(.6), 146, 70, flip=True)
            + put(buildings.hunting_camp(), 66, 103, 1.5) + actor(cast.HUNTER, poses.GUARD, 136, 120, 1.1)
            + each(plants.dry_grass, '10,122,1.6 40,124,1.3 104,122,1.4'))


@african_tile(4)
def burial_place():
    return (heavens(sky.DUSK, 76, HILLS, sky.stars(160, 40, 22)) + earth(76, ground.DESERT)
            + put(trees.dead_tree(), 144, 84, 1.1) + nightfall(.25) + sky.moon(128, 24)
            + glow(74, 100, 74, 34, .5)
            + put(buildings.burial_mound(), 72, 100, 1.55) + put(props.torch(), 16, 114, 1.2)
            + actor(cast.ELDER, poses.LEAN_ON_STICK, 140, 120, 1.05, True))


@african_tile(5)
def storehouse():
    return (heavens(sky.NOON, 76, PLAINS, sky.cloud(126, 20, 22) + sky.cloud(44, 48, 15)) + earth(76, ground.MEADOW, 18)
            + put(trees.banana(), 146, 84, 1.2) + put(huts.stilt_granary(), 26, 88, 1)
            + put(huts.stilt_granary(), 80, 105, 2.2) + put(props.sack(), 40, 113, 1.3)
            + put(props.pots(), 18, 117, 1.2)
            + put(props.basket(AMBER[1]), 102, 117, 1.3) + actor(cast.GATHERER, poses.PICK, 132, 119, 1.1, True))


@african_tile(6)
def palisade():
    stakes = ''.join(put(props.stake(uniform(22, 27)), 80 + side * reach, 102 - (reach / 26) ** 2, 1.75)
                     for reach in (82, 71, 60, 49, 38) for side in (-1, 1))
    return (heavens(sky.STORM, 70, HILLS, sky.cloud(112, 16, 30, '#B4B0BC')) + earth(70, ground.MEADOW, 24)
            + put(trees.tree(DEEP), 150, 68, 1) + put(huts.hut(), 118, 72, 1.1) + put(huts.hut(), 58, 74, 1.15)
            + ground.trails(['82,82 80,104 84,134'], 26) + stakes + put(buildings.tusk_gate(14), 80, 104, 1.7)
            + put(props.hide_shield(), 22, 98, 1.2) + put(props.hide_shield(TEAL), 140, 98, 1.2)
            + actor(cast.WARRIOR, poses.DEFEND, 81, 116, 1.1))


@african_tile(7)
def megalith():
    return (heavens(sky.SUNSET, 80, PLAINS, sunburst(80, 56, 120, 14) + sky.sun(80, 56, 9)) + earth(80, ground.DESERT)
            + nightfall(.1) + put(buildings.megalith(), 80, 112, 1.45)
            + actor(cast.SHAMAN, poses.RAISE, 22, 121, .95))


@african_tile(8)
def palace():
    return (heavens(sky.GOLDEN, 80, HILLS, sunburst(82, 44, 130)) + earth(80, ground.LUSH, 14)
            + put(trees.palm(), 6, 92, 1) + put(trees.palm(), 156, 90, 1.1) + ground.trails(['76,106 76,134'], 22)
            + put(buildings.palace(), 82, 108, 1.1)
            + actor(cast.CHIEF, poses.RAISE, 140, 121, .95, True)
            + actor(cast.DRUMMER, poses.CHEER, 18, 121, .85))
