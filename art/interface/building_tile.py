"""What the tiles of the building screen share: backdrop, frame, level pennant and grey form."""
from functools import partial

from art.brush.paint import cel, clip, drop, fill, fx, line, put
from art.brush.palette import BONE, GOLD, INK, PLATE, RED, SHADOW, mix, tint
from art.brush.shapes import blob, rect, soft, zigzag
from art.brush.textures import vignette
from art.catalog import picture
from art.figures.rig import person
from art.interface.vignettes import foreground
from art.scenery import sky
from art.scenery.layout import each, scatter
from art.scenery.plants import tuft

WIDTH = 160
HILLS = '-5,-12 18,-24 40,-13 62,-20 90,-9 118,-26 142,-14 165,-21'
PLAINS = '-5,-6 24,-10 60,-4 96,-9 130,-5 165,-10'
BUTTES = '-5,-8 10,-8 15,-24 38,-24 44,-7 100,-5 112,-10 117,-28 144,-28 150,-10 165,-8'


def heavens(bands, horizon, skyline, ornaments=''):
    """The sky, whatever is in it, and a hazy skyline that takes the sky's colours."""
    haze = mix(bands[-2], '#8C6C9C', .5)
    return sky.sky(bands, WIDTH, horizon) + ornaments + put(sky.ridge(skyline, haze, 20), 0, horizon)


def earth(horizon, tones, tufts=0):
    area = f'0,{horizon + 5} 160,{horizon + 5} 160,125 0,125'
    patches = ''.join(fill(blob(x, y, 20, 3.4), tones[index % 2 * 2], .45)
                      for index, (x, y) in enumerate(scatter(area, 6, 20)))
    return (foreground(WIDTH, horizon, 127, tones[1], tones[2]) + patches
            + each(partial(tuft, tones[2]), scatter(area, tufts, 10)))


def nightfall(strength):
    """Dims all that is drawn before it."""
    return fill(rect(0, 0, WIDTH, 125), SHADOW, strength)


def actor(look, pose, x, y, scale=1, flip=False):
    return put(person(look, pose, scale), x, y, flip=flip)


def _level_pennant():
    """Wide enough for two figures, and an ornament while it has none."""
    outline = soft('4,-2 33,-2 33,44 18.5,37 4,44', 1.5)
    trim = line(zigzag(4.5, 4.5, 28, 2.6, 3.5), GOLD[1], 1.1) + line('M4,39.5L18.5,32.5L33,39.5', GOLD[1], 1.3)
    return drop(outline, 1.5) + cel(outline, tint(RED, PLATE, .3), 1.6, 1, 1, trim)


def _tile(scene, height, coloured):
    outline = soft([(1, 1), (WIDTH - 1, 1), (WIDTH - 1, height - 1), (1, height - 1)], 5)
    view = clip(outline, scene() + vignette(0, 0, WIDTH, height) + (_level_pennant() if coloured else '')
                + line(outline, BONE[1], 3.4))
    return drop(outline, 3) + line(outline, INK, 2.4) + (view if coloured else fx('grey', view))


def tile(number, height):
    """Registers a scene as the coloured and the grey tile of a building."""
    def register(scene):
        name = f'Build{number:03}'
        for suffix in ('', 'g'):
            picture(name + suffix, 'village', (WIDTH, height), bleed=7, seed=name)(
                partial(_tile, scene, height, coloured=not suffix))
        return scene
    return register
