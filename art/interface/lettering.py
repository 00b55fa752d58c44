"""The only words that pictures hold: logos and the names of languages."""
from art.brush.chance import new_id
from art.brush.paint import fx, put
from art.brush.palette import INK

PLAIN = 'PT Sans, Noto Sans CJK SC'
CARVED = 'Roboto Slab'


def words(text, size, colour=INK, family=PLAIN, outline=0, spacing=0):
    """Centred on the origin, which lies on the baseline. The outline has the colour of the letters."""
    return (f'<text text-anchor="middle" font-family="{family}" font-weight="bold" font-size="{size}" '
            f'letter-spacing="{spacing}" fill="{colour}" stroke="{colour}" stroke-width="{2 * outline}">{text}</text>')


def carved(text, size, material, side, spacing=0):
    """Thick letters with a lit face and a `side` that shows below them."""
    def layer(colour, outline, depth):
        return put(words(text, size, colour, CARVED, outline * size / 60, spacing), 0, depth * size / 60)

    sheen = new_id()
    stops = ''.join(f'<stop offset="{at}" stop-color="{colour}"/>' for at, colour in zip((.1, .55, 1), material))
    return (f'<linearGradient id="{sheen}" gradientUnits="userSpaceOnUse" x2="0" y1="{-size * .72}" y2="0">{stops}'
            '</linearGradient>' + fx('blur', layer('#24101C', 5, 8), .5)
            + ''.join(layer(INK, 4, depth) for depth in (0, 2.5, 5))
            + ''.join(layer(side, 1.6, depth) for depth in (5, 3, 1))
            + layer(material[0], 1.6, -.4) + layer(f'url(#{sheen})', .7, .3))
