#!/usr/bin/python3
"""Bakes small catalogs and reads them back as the game does, and compares the two sets of the build."""
import contextlib
import io
import itertools
import json
import os
import random
import sys
import tempfile
import unittest
from argparse import Namespace
from pathlib import Path
from unittest import mock

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
ASSETS = Path(os.environ.get('KALDERMOOR_BUILD', ROOT / 'build'), 'ast')
sys.path.insert(0, str(ROOT))

from art import catalog  # noqa: E402
from art.brush.paint import cel, fill  # noqa: E402
from art.brush.palette import ROCK  # noqa: E402
from art.brush.shapes import blob, rect  # noqa: E402
from tools import bake_pictures  # noqa: E402
from tools.atlas import pages, render  # noqa: E402


def add(name, size, drawing, **options):
    catalog.picture(name, 'village', size, **options)(lambda: drawing)


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.dict(catalog.textures, clear=True))

    def bake(self):
        with contextlib.redirect_stdout(io.StringIO()):
            bake_pictures.bake(Namespace(out_dir=self.root / 'out', cache=self.root / 'cache', jobs=2))

    def baked(self, asset_set, key):
        """A texture's index entry and its pixels."""
        folder = self.root / 'out' / f'{asset_set}-village'
        index = json.loads((folder / 'index.json').read_text())
        page, = (page for page in index['pages'] if key in page['textures'])
        entry = page['textures'][key]
        with Image.open(folder / page['file']) as sheet:
            self.assertEqual(sheet.size, (page['width'], page['height']))
            region = entry['x'], entry['y'], entry['x'] + entry['w'], entry['y'] + entry['h']
            return entry, sheet.convert('RGBA').crop(region)

    def test_regions_are_trimmed_and_placed_relative_to_the_box(self):
        add('tile', (60, 70), fill(rect(-20, 20, 40, 20), '#F00'), bleed=25, retina_shift=(20, 0))
        self.bake()
        for asset_set, expected in (('normal', [-20, 20, 40, 20, 60, 70]), ('retina', [0, 51, 102, 51, 60, 70])):
            entry, _ = self.baked(asset_set, 'tile0000')
            self.assertEqual([entry[field] for field in ('left', 'top', 'w', 'h', 'width', 'height')], expected)

    def test_a_background_is_opaque_to_its_last_pixel(self):
        add('wall', (802, 101), fill(rect(0, 0, 802, 101), '#852'))
        self.bake()
        entry, image = self.baked('retina', 'wall0000')
        self.assertEqual((entry['x'], entry['y'], image.size), (0, 0, (2046, 258)))
        self.assertEqual(image.getchannel('A').getextrema(), (255, 255))

    def test_equal_frames_share_a_region_and_keep_their_own_offsets(self):
        catalog.animation('slide', 'village', (20, 20), 2)(lambda frame: fill(rect(frame * 5, 0, 8, 8), '#00F'))
        self.bake()
        first, second = (self.baked('normal', f'slide000{frame}')[0] for frame in (0, 1))
        self.assertEqual({**first, 'left': 5}, second)

    def test_a_changed_picture_replaces_its_old_page(self):
        for colour, pixel in (('#F00', (255, 0, 0, 255)), ('#0F0', (0, 255, 0, 255))):
            catalog.textures.clear()
            add('dot', (4, 4), fill(rect(0, 0, 4, 4), colour))
            self.bake()
            self.assertEqual(self.baked('normal', 'dot0000')[1].getcolors(), [(16, pixel)])
            self.assertEqual(len(list((self.root / 'out' / 'normal-village').glob('*.webp'))), 1)

    def test_a_drawing_does_not_depend_on_those_before_it(self):
        catalog.picture('stone', 'village', (20, 20))(lambda: cel(blob(10, 10, 8, 8), ROCK))
        stone = catalog.textures['stone0000']
        self.assertEqual(stone.draw(), stone.draw())

    def test_faults_name_the_picture(self):
        faults = {
            'twice': lambda: [add('twice', (4, 4), '') for _ in range(2)],
            'homeless': lambda: catalog.picture('homeless', 'nowhere', (4, 4))(str),
            'crashing': lambda: catalog.picture('crashing', 'village', (4, 4))(lambda: 1 / 0),
            'garbled': lambda: add('garbled', (4, 4), '<g>'),
        }
        for name, register in faults.items():
            catalog.textures.clear()
            with self.subTest(name), self.assertRaisesRegex(catalog.ArtError, name):
                register()
                self.bake()

    def test_packed_regions_keep_apart_and_within_their_pages(self):
        side = random.Random(1).randint
        sprites = [render.Sprite(Path(), str(index), 0, 0, side(1, 500), side(1, 500)) for index in range(200)]
        packed = pages.pack(sprites, None)
        self.assertCountEqual([sprite for page in packed for sprite, _, _ in page.places], sprites)
        for page in packed:
            self.assertLessEqual(max(page.size), pages.PAGE_SIDE)
            for (one, x, y), (other, other_x, other_y) in itertools.combinations(page.places, 2):
                gap = max(other_x - x - one.width, x - other_x - other.width,
                          other_y - y - one.height, y - other_y - other.height)
                self.assertGreaterEqual(gap, 2 * pages.PADDING)


class BuiltSetsTest(unittest.TestCase):
    def boxes(self, folder):
        index = json.loads((ASSETS / folder / 'index.json').read_text())
        return {key: (entry['width'], entry['height']) for page in index['pages']
                for key, entry in page['textures'].items()}

    def test_both_sets_hold_the_same_pictures_in_the_same_boxes(self):
        # The game asks both sets for the same names, and the tests mostly play at the standard size.
        for module in catalog.MODULES:
            with self.subTest(module):
                normal, retina = self.boxes(f'normal-{module}'), self.boxes(f'retina-{module}')
                self.assertEqual(sorted(normal.keys() - retina.keys()), [], 'missing from the retina set')
                self.assertEqual(sorted(retina.keys() - normal.keys()), [], 'missing from the normal set')
                self.assertEqual({key: box for key, box in retina.items() if normal[key] != box}, {})


if __name__ == '__main__':
    unittest.main()
