"""Reads the technologies' places and prerequisites from the game's own tables, so the pictures follow the rules."""
import re
from pathlib import Path
from typing import NamedTuple

from art.catalog import ArtError

TABLES = Path(__file__).resolve().parents[2] / 'src' / 'research'
FIRST_PICTURE = {'africa': 1, 'east': 101}
SMALL_TILE = 40, 40
BIG_TILE = 66, 48
BIG_SLOT = 28
FRAME_INSET = 1  # How far inside a frame's box the tile's corner lies.


class Technology(NamedTuple):
    picture: int
    needs: tuple
    size: tuple
    corner: tuple
    shift: tuple  # The game sets some frames a little off the corner, and the picture moves with them.
    retina_shift: tuple  # Cancels the game's own nudge of the high-resolution picture.

    def span(self, axis):
        """Where the tile is seen to begin and end on the screen: 0 is across, 1 down."""
        start = self.corner[axis] + self.shift[axis]
        return start, start + self.size[axis]

    def centre(self, axis):
        return sum(self.span(axis)) / 2


def _rows(source):
    """The numeric fields of each `{.slot = 2, .needs = {1}}`, as tuples by name, by slot."""
    rows = {}
    for row in re.split(r'(?=\.slot\s*=)', re.sub(r'//.*', '', source))[1:]:
        fields = {name: tuple(map(int, re.findall(r'-?\d+', value)))
                  for name, value in re.findall(r'\.(\w+)\s*=\s*(-?\d+|\{[-\d,\s]*\})', row)}
        rows[fields['slot'][0]] = fields
    return rows


def _technology(picture, slot, rule, place):
    frame_x, frame_y = place.get('frame', (-FRAME_INSET, -FRAME_INSET))
    nudge_x, nudge_y = place.get('pictureShiftHD', (0, 0))
    tile_nudge, = place.get('tileShiftHD', (0,))
    return Technology(picture, rule.get('needs', ()), BIG_TILE if slot == BIG_SLOT else SMALL_TILE, place['corner'],
                      (frame_x + FRAME_INSET, frame_y + FRAME_INSET), (-nudge_x - tile_nudge, -nudge_y))


def technologies(region):
    """By slot."""
    rules = _rows((TABLES / f'technologies_{region}.cpp').read_text())
    table = re.search(rf'\b{region} = \{{(.*?)\}};', (TABLES / 'tech_places.cpp').read_text(), re.DOTALL)
    places = _rows(table[1]) if table else {}
    needed = {slot for rule in rules.values() for slot in rule.get('needs', ())}
    if not needed or not needed <= rules.keys() == places.keys():
        raise ArtError(f'the rules and places of the technologies of {region} are unreadable or name different slots')
    return {slot: _technology(FIRST_PICTURE[region] + slot - 1, slot, rule, places[slot])
            for slot, rule in rules.items()}
