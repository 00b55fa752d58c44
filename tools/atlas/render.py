"""Rasterises drawings and trims them."""
import io
import json
import subprocess
import traceback
from dataclasses import dataclass
from math import ceil
from pathlib import Path

from PIL import Image, PngImagePlugin

from art.brush.document import document
from art.catalog import ArtError
from tools.atlas.cache import cached, digest

LARGE_AREA = 60_000  # Square points.


@dataclass(frozen=True)
class Sprite:
    """A trimmed rendering; `left` and `top` place its corner relative to the picture's box, in pixels."""
    file: Path
    content: str
    left: int
    top: int
    width: int
    height: int


def is_large(texture):
    return texture.size[0] * texture.size[1] > LARGE_AREA


def describe(error):
    """One line that says what went wrong in a drawing script, and where."""
    if isinstance(error, ArtError):
        return str(error)
    place = traceback.extract_tb(error.__traceback__)[-1]
    return f'{type(error).__name__}: {error} ({Path(place.filename).name}, line {place.lineno})'


def draw(texture):
    try:
        return texture.draw()
    except Exception as error:
        raise ArtError(f'{texture.key}: {describe(error)}') from error


def margin(texture, scale):
    """The bleed in whole pixels, so that the box starts on a pixel's edge."""
    return ceil(texture.bleed * scale)


def to_svg(texture, drawing, scale):
    edge = margin(texture, scale)
    pixels = [ceil(round(side * scale, 6)) + 2 * edge for side in texture.size]
    if is_large(texture) and not edge:
        # Stretched by less than a pixel, a background stays opaque in its last row and column.
        return document(drawing, (0, 0, *texture.size), pixels)
    return document(drawing, [value / scale for value in (-edge, -edge, *pixels)], pixels)


def rasterise(name, svg):
    try:
        result = subprocess.run(['rsvg-convert', '--unlimited'], input=svg.encode(), capture_output=True)
    except FileNotFoundError:
        raise ArtError('rsvg-convert is not installed: run tools/setup.sh') from None
    if result.returncode:
        raise ArtError(f'{name}: ' + ' '.join(result.stderr.decode().split()))
    return Image.open(io.BytesIO(result.stdout)).convert('RGBA')


def _trimmed_png(image):
    """A PNG of the visible part, whose header says where that part lay and identifies its pixels."""
    bounds = image.getchannel('A').getbbox() or (0, 0, 1, 1)
    image = image.crop(bounds)
    header = PngImagePlugin.PngInfo()
    header.add_text('sprite', json.dumps([digest((image.size, digest(image.tobytes()))), *bounds[:2]]))
    png = io.BytesIO()
    image.save(png, 'PNG', pnginfo=header, compress_level=1)
    return png.getvalue()


def render(texture, drawing, scale, cache):
    svg = to_svg(texture, drawing, scale)
    file = cached(cache, svg.encode(), '.png', lambda: _trimmed_png(rasterise(texture.key, svg)))
    with Image.open(file) as image:
        content, left, top = json.loads(image.info['sprite'])
        edge = margin(texture, scale)
        return Sprite(file, content, left - edge, top - edge, *image.size)
