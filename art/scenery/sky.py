"""Skies, heavenly bodies and far ridges."""
from art.brush.chance import uniform
from art.brush.paint import fill, glow, line, put
from art.brush.shapes import oval, pts, puff, soft

DAWN = ('#F6B98E', '#F9CF9A', '#FCDFAE', '#FDEBC4')
MORNING = ('#86CCE0', '#A8DCE4', '#CDEBE0', '#F2F4D4')
NOON = ('#4FA8DC', '#6FBEE4', '#98D4EA', '#C8EAEE')
GOLDEN = ('#F0A658', '#F6BE6E', '#FAD68A', '#FDE8AC')
SUNSET = ('#A8466C', '#DC6458', '#F4924E', '#FCC466')
DUSK = ('#4A3C7C', '#7A5490', '#B8709A', '#F0A08C')
NIGHT = ('#1C2048', '#262E5E', '#344278', '#4A5C92')
STORM = ('#4A5470', '#66708A', '#8C90A0', '#C4B8A4')


def sky(bands, width, horizon, top=0):
    """Gently arched bands of colour from `top` down to a little below the horizon."""
    step = (horizon - top) / len(bands)
    drawing = ''
    for index, colour in enumerate(bands):
        y = top + step * index if index else top - 10
        drawing += fill(f'M-5,{y:.1f}Q{width / 2},{y - 7:.1f} {width + 5},{y + 2:.1f}V{horizon + 25}H-5Z', colour)
    return drawing


def sun(x, y, radius=11):
    return glow(x, y, radius * 4) + fill(oval(x, y, radius * 1.35), '#FFF8D8', .35) + fill(oval(x, y, radius),
                                                                                           '#FFF8D8')


def moon(x, y, radius=9):
    craters = oval(x - radius * .3, y - radius * .2, radius * .22) + oval(x + radius * .3, y + radius * .35,
                                                                          radius * .16)
    halo = ''.join(fill(oval(x, y, radius * reach), '#DCE4FF', .1) for reach in (2.3, 1.6))
    return halo + fill(oval(x, y, radius), '#FFF8E0') + fill(craters, '#E4D8C0')


def stars(width, height, count):
    star = fill('M0,-2L.5,-.5L2,0L.5,.5L0,2L-.5,.5L-2,0L-.5,-.5Z', '#FFF8E0', .9)
    return ''.join(put(star, uniform(0, width), uniform(0, height), uniform(.3, .95)) for _ in range(count))


def cloud(x, y, reach, colour='#FFF8E8', opacity=.85):
    return fill(puff(x, y, reach, reach * .17, 11) + puff(x - reach * .15, y - reach * .2, reach * .5, reach * .2, 7),
                colour, opacity)


def ridge(skyline, colour, bottom):
    """A distant silhouette, filled down to `bottom`."""
    skyline = pts(skyline)
    return fill(soft(skyline + [(skyline[-1][0], bottom), (skyline[0][0], bottom)], 4), colour)


def birds(spots, colour='#5C4048'):
    bird = line('M-5,-1Q-2,-3 0,1Q2,-3 5,-2', colour, 1)
    return ''.join(put(bird, x, y, uniform(.55, .9), uniform(-12, 12)) for x, y in pts(spots))


def smoke(colour='#FFFBEA', puffs=4):
    """Rises from the origin and drifts to the right."""
    return ''.join(fill(puff(step * step * .8, -step * 5, 1.8 + step * .9, 1.4 + step * .6, 6), colour,
                        round(.9 - .6 * step / puffs, 2)) for step in range(puffs))
