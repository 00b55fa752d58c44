"""Turns paths into SVG fragments: fills, ink, the cel shader, light and shadow."""
from art.brush.chance import new_id
from art.brush.palette import INK


def fill(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}"' + (f' fill-opacity="{opacity}"/>' if opacity != 1 else '/>')


def line(path, colour=INK, width=1, opacity=1, dash=''):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}"'
            + (f' stroke-dasharray="{dash}"/>' if dash else '/>'))


def inked(path, colour, ink=.8):
    """A flat fill with ink outside it."""
    return line(path, INK, 2 * ink) + fill(path, colour)


def cord(path, colour, width=1.5, ink=.8):
    """A coloured line with ink on both sides."""
    return line(path, INK, width + 2 * ink) + line(path, colour, width)


def put(drawing, x=0, y=0, scale=1, rot=0, flip=False):
    """Moves a drawing's origin to (x, y), turned by `rot` degrees, scaled and perhaps mirrored."""
    return (f'<g transform="translate({x:.2f},{y:.2f}) rotate({rot:.1f}) '
            f'scale({-scale if flip else scale:.3f},{scale:.3f})">{drawing}</g>')


def clip(path, drawing):
    name = new_id()
    return f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">{drawing}</g>'


def fx(name, drawing, opacity=1):
    """Applies one of the document's filters: blur, haze, rim, grey, silver (a grey of full contrast) or tooth."""
    return '<g ' + (f'filter="url(#{name})" ' if name else '') + f'opacity="{opacity}">{drawing}</g>'


def fade(drawing, opacity):
    return fx('', drawing, opacity)


def cel(path, material, shade=2, light=1, ink=.9, inner='', lean=.8):
    """Outline, a crescent `shade` deep and a rim `light` deep; `inner` is texture clipped to the shape."""
    lit = clip(path, fill(path, material[0]) + put(fill(path, material[1]), light * lean, light))
    face = put(clip(path, put(lit, shade * lean, shade)), -shade * lean, -shade)
    return (line(path, INK, 2 * ink) if ink else '') + fill(path, material[2]) + clip(path, face + inner)


def gradient(path, stops, towards=(0, 1)):
    """Fills with a linear gradient, downwards by default. A stop is (offset, colour) or (offset, colour, opacity)."""
    name = new_id()
    marks = ''.join(f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity[0] if opacity else 1}"/>'
                    for offset, colour, *opacity in stops)
    return (f'<linearGradient id="{name}" x2="{towards[0]}" y2="{towards[1]}">{marks}</linearGradient>'
            + fill(path, f'url(#{name})'))


def _soft_spot(kind, x, y, rx, ry, opacity):
    return (f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="url(#{kind})" '
            f'opacity="{opacity}"/>')


def ground_shadow(x, y, rx, ry=None, opacity=.42):
    return _soft_spot('shade', x + rx * .2, y, rx * 1.2, (ry or rx * .33) * 1.2, opacity)


def glow(x, y, rx, ry=None, opacity=.7):
    return _soft_spot('glow', x, y, rx, ry or rx, opacity)


def drop(path, depth=2.5, opacity=.5):
    """The shadow that a piece of the interface casts on what lies under it."""
    return fx('blur', put(fill(path, '#24101C'), depth * .4, depth), opacity)
