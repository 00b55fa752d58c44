"""Lays sprites out on pages and encodes the pages."""
import io
from dataclasses import dataclass, field
from typing import Optional

from PIL import Image

from tools.atlas.cache import cached

PAGE_SIDE = 768  # A page is decoded when one of its sprites is first drawn, which must not cost a frame.
PADDING = 2


@dataclass
class Page:
    name: str
    padding: int
    quality: Optional[int] = None  # None is lossless.
    places: list = field(default_factory=list)  # (sprite, x, y)

    @property
    def size(self):
        return (max(x + sprite.width for sprite, x, _ in self.places) + self.padding,
                max(y + sprite.height for sprite, _, y in self.places) + self.padding)


class Skyline:
    """The lower edge of what a page already holds, as (x, y) steps from left to right."""

    def __init__(self):
        self.steps = [(0, 0)]

    def claim(self, width, height):
        """Takes the highest free place of that size, if there is one."""
        places = [(self._depth(x, x + width), x) for x, _ in self.steps if x + width <= PAGE_SIDE]
        y, x = min(places)
        if y + height > PAGE_SIDE:
            return None
        resumed = (x + width, self._depth(x + width, x + width + 1))
        kept = [step for step in self.steps if not x <= step[0] <= x + width]
        self.steps = sorted(kept + [(x, y + height), resumed])
        return x, y

    def _depth(self, left, right):
        depth = 0
        for x, y in self.steps:
            if x >= right:
                break
            depth = y if x <= left else max(depth, y)
        return depth


def fits_shared_page(sprite):
    return max(sprite.width, sprite.height) + 2 * PADDING <= PAGE_SIDE


def pack(sprites, quality):
    """Shared pages that hold the sprites in their order, so that what is drawn together is decoded together."""
    sheets, skyline = [], None
    for sprite in sprites:
        room = sprite.width + 2 * PADDING, sprite.height + 2 * PADDING
        place = skyline and skyline.claim(*room)
        if not place:
            sheets.append(Page(f'page{len(sheets)}', PADDING, quality))
            skyline = Skyline()
            place = skyline.claim(*room)
        sheets[-1].places.append((sprite, place[0] + PADDING, place[1] + PADDING))
    return sheets


def _paste_extruded(sheet, image, x, y, padding):
    """Repeats the edge pixels outwards, so that filtering never picks up a neighbour."""
    for distance in range(padding, 0, -1):
        for across in (-distance, distance):
            for down in (-distance, distance):
                sheet.paste(image, (x + across, y + down))
        for across, down in ((-distance, 0), (distance, 0), (0, -distance), (0, distance)):
            sheet.paste(image, (x + across, y + down))
    sheet.paste(image, (x, y))


def _webp(page, options):
    sheet = Image.new('RGBA', page.size)
    for sprite, x, y in page.places:
        with Image.open(sprite.file) as image:
            _paste_extruded(sheet, image, x, y, page.padding)
    webp = io.BytesIO()
    sheet.save(webp, 'WEBP', **options)
    return webp.getvalue()


def encode(page, cache):
    """The cached WebP file of a page."""
    options = {'quality': page.quality, 'method': 4} if page.quality else {'lossless': True, 'quality': 40, 'method': 3}
    recipe = options, page.padding, [(sprite.content, x, y) for sprite, x, y in page.places]
    return cached(cache, recipe, '.webp', lambda: _webp(page, options))
