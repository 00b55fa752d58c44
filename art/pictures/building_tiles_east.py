"""The twelve buildings of the East as the building screen shows them, each at its own time of day."""
from functools import partial

from art.brush.paint import fill, glow, put
from art.brush.palette import RED, WATER
from art.brush.shapes import rect
from art.figures import animals, cast, poses, tools
from art.interface.building_tile import BUTTES, HILLS, PLAINS, actor, earth, heavens, nightfall, tile
from art.interface.vignettes import sunburst
from art.scenery import buildings_east as buildings
from art.scenery import ground, monuments, mudbrick, plants, props, rocks, sky, trees, water
from art.scenery.layout import each

eastern_tile = partial(tile, height=96)


@eastern_tile(101)
def mud_houses():
    return (heavens(sky.MORNING, 56, PLAINS, sky.cloud(126, 14, 18)) + earth(56, ground.MEADOW, 14)
            + put(trees.date_palm(), 148, 64, .95) + put(mudbrick.domed_house(), 114, 72, 1.35)
            + put(mudbrick.tall_house(cloth=RED), 68, 76, 1.6) + put(mudbrick.house(mudbrick.BRICK), 22, 84, 1.3)
            + put(props.pots(), 98, 88, .9) + actor(cast.TOWNSWOMAN, poses.CARRY, 138, 91, .9, True))


@eastern_tile(102)
def barracks():
    drill = poses.GUARD._replace(far_tool=tools.bronze_spear, near_tool=tools.round_shield)
    return (heavens(sky.STORM, 58, BUTTES, sky.cloud(120, 12, 26, '#B4B0BC')) + earth(58, ground.GRAVEL)
            + put(monuments.barracks(), 76, 82, 1.45) + actor(cast.SOLDIER, drill, 141, 91, 1, True))


@eastern_tile(103)
def corral():
    return (heavens(sky.NOON, 46, HILLS, sky.cloud(124, 12, 18)) + earth(46, ground.LUSH, 22)
            + put(props.fence('0,40 60,39 130,40'), 0, 0, 1.3) + put(buildings.sheepfold(), 74, 58, 1.3)
            + put(animals.sheep(1.15), 26, 74) + put(animals.sheep(1.2, graze=1), 68, 80)
            + put(animals.lamb(1.1), 102, 76)
            + put(props.fence('0,62 40,63 80,62'), 0, 0, 1.5) + actor(cast.SHEPHERD, poses.HERD, 138, 90, 1.05, True))


@eastern_tile(104)
def pier():
    return (heavens(sky.DAWN, 36, PLAINS, sky.sun(60, 22, 7)) + earth(34, ground.MEADOW)
            + water.lake('-20,40 50,39 92,44 112,56 134,70 180,78 180,120 -20,120',
                         ['-20,58 60,54 110,80 120,120 -20,120'], beach=7)
            + put(buildings.pier(), 108, 52, 1.15)
            + put(water.reed_boat(), 28, 84, .9) + each(plants.papyrus, '148,80,1.1 134,90,1')
            + each(plants.lily_pad, '112,88 8,62'))


@eastern_tile(105)
def temple():
    return (heavens(sky.DUSK, 66, PLAINS, sky.stars(160, 34, 18)) + earth(66, ground.DESERT)
            + each(trees.cypress, '14,78,.9 30,74,.8 150,72,.9') + nightfall(.2) + sky.moon(136, 18, 7)
            + glow(80, 64, 66, 44, .55)
            + put(monuments.temple(), 78, 85, 1.17) + actor(cast.PRIEST, poses.PRAY, 134, 92, .9, True))


@eastern_tile(106)
def smithy():
    hammering = poses.STRIDE._replace(far=(27, -68), far_tool=tools.hammer, far_aim=10)
    return (heavens(sky.SUNSET, 60, BUTTES) + earth(60, ground.GRAVEL) + nightfall(.18)
            + put(buildings.furnaces(), 128, 66, .9) + glow(62, 78, 56, 20) + put(buildings.smithy(), 66, 79, 1.45)
            + actor(cast.SMITH, hammering, 124, 92, 1, True))


@eastern_tile(107)
def market():
    return (heavens(sky.NOON, 50, PLAINS, sky.cloud(130, 12, 16)) + earth(50, ground.PACKED_EARTH)
            + put(trees.date_palm(), 128, 52, .9) + put(buildings.market(), 81, 78, 1.42)
            + actor(cast.MERCHANT, poses.WAVE, 124, 93, .9, True) + actor(cast.GIRL, poses.POINT, 38, 93, .85))


@eastern_tile(108)
def library():
    return (heavens(sky.NIGHT, 64, HILLS, sky.stars(160, 50, 40)) + earth(64, ground.MEADOW, 10)
            + put(trees.olive_tree(), 14, 74, .9) + nightfall(.3) + sky.moon(132, 17, 7)
            + glow(80, 72, 80, 34, .5)
            + put(monuments.library(), 72, 83, 1.6) + actor(cast.SCRIBE, poses.READ, 139, 91, 1.05, True))


@eastern_tile(109)
def granary():
    wheat = ''.join(put(plants.wheat_ear(), x + y % 3, y, .9, 8) for y in (60, 67) for x in range(0, 164, 4))
    harvesting = poses.WALK._replace(far=(26, -46), far_tool=tools.sheaf, far_aim=15)
    return (heavens(sky.MORNING, 52, PLAINS, sky.cloud(128, 16, 20)) + earth(52, ground.MEADOW, 14)
            + fill(rect(0, 52, 160, 14), '#D8A440') + wheat + put(buildings.granary(), 68, 84, 1.5)
            + actor(cast.REAPER, harvesting, 141, 92, .95, True))


@eastern_tile(110)
def mine():
    digging = poses.STRIDE._replace(near=(8, -40), near_tool=tools.hoe, near_aim=40, second_grip=10)
    return (heavens(sky.NOON, 62, BUTTES, sky.cloud(140, 14, 14)) + earth(62, ground.GRAVEL)
            + put(rocks.mesa(84, 62, scree=False), 72, 68) + put(buildings.mine(), 70, 76, 1.6)
            + put(buildings.ore(), 22, 88, 1.2) + actor(cast.SMITH._replace(garment='kilt'), digging, 136, 91, 1, True))


@eastern_tile(111)
def walls():
    fortress = (monuments.rampart((-60, 0), (60, 0), 18, mudbrick.BRICK) + put(monuments.city_gate(), 0, 4)
                + each(partial(mudbrick.tower, 25, 15), '-48,4,1 45,4,1'))
    return (heavens(sky.DAWN, 60, HILLS, sky.birds('120,12 132,18')) + earth(60, ground.MEADOW, 14)
            + put(mudbrick.domed_house(), 122, 52, .9) + put(props.banner(RED, 26), 78, 40, 1.2)
            + ground.trails(['80,80 80,110'], 20) + put(fortress, 80, 79, 1.5))


@eastern_tile(112)
def world_wonder():
    return (heavens(sky.GOLDEN, 68, PLAINS, sunburst(84, 22, 130)) + earth(68, ground.LUSH, 10)
            + each(trees.date_palm, '12,82,.8 150,80,.9') + put(monuments.ziggurat(), 78, 86, .87)
            + fill(rect(0, 91, 160, 6), WATER) + each(plants.papyrus, '10,96,.8 148,96,.8'))
