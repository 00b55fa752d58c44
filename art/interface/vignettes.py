"""What the small illustrated scenes share: their ground, their light and their frame."""
from art.brush.paint import cel, clip, drop, fill, line, put
from art.brush.palette import INK, SKIN, WOOD
from art.brush.shapes import capsule, poly, rect, soft
from art.brush.textures import speckle, vignette
from art.interface.materials import cross_lashing


def foreground(width, top, bottom, colour, grit):
    """Gently arched, gritty ground."""
    return (fill(f'M-2,{top}Q{width * .4},{top - 7} {width + 2},{top + 1}V{bottom}H-2Z', colour)
            + speckle(0, top + 3, width, bottom - top, grit, int(width * (bottom - top) / 230), .6, 1.3))


def sunburst(x, y, reach, rays=12):
    ray = fill(poly([(0, 0), (-1.3 * reach / rays, -reach), (1.3 * reach / rays, -reach)]), '#FFFBEA', .26)
    return ''.join(put(ray, x, y, 1, 360 * index / rays) for index in range(rays))


def framed_scene(scene, width, height):
    """Four lashed sticks around a scene; they keep within its box."""
    near, right, bottom = 3.5, width - 3.5, height - 3.5
    sticks = (((near, 2), (near, height - 2)), ((right, 2), (right, height - 2)),
              ((2, near), (width - 2, near)), ((2, bottom), (width - 2, bottom)))
    window = rect(near, near, right - near, bottom - near)
    return (drop(window) + clip(window, scene + vignette(0, 0, width, height))
            + ''.join(cel(capsule(*ends, 2.4), WOOD, 1.4, .9, 1.1) for ends in sticks)
            + ''.join(cross_lashing(x, y, 2.2) for x in (near, right) for y in (near, bottom)))


def tapping_hand():
    """Points up; the fingertip is the origin."""
    outline = soft('-4,-2 4,-2 4,13 10,12 11,15 16,15 17,18 22,19 22,32 18,40 18,47 1,47 0,40 -13,25 -9,20 -4,25', 3.6)
    creases = line('M4,14v7M10.6,16v6M16.6,19v4', INK, .9) + fill(soft('-2,0 2,0 2,5 -2,5', 1.6), '#F6D0B0')
    cuff = line('M-1,43H20', '#D3452F', 5) + line('M2,43H20', '#FFFBEA', 2, 1, '.1 4.4')
    glints = line('M-9,1l-5,1M-7,-6l-4,-4M0,-8v-6M7,-6l4,-4', '#FFFFFF', 2.2)
    return glints + drop(outline, 3) + cel(outline, SKIN, 2, 1.2, 1.15, creases + cuff)
