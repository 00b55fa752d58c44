#!/usr/bin/python3
"""Tries the site's copy of the game font against the font that the desktop ships."""
import io
import os
import sys
import unittest
from pathlib import Path

from fontTools.ttLib import TTFont

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))

from tools.site_font import FontError, site_font  # noqa: E402

GAME_FONT = Path(os.environ.get('KALDERMOOR_BUILD', ROOT / 'build'), 'ast/fonts/game.ttf')


def gpos_kerning(font, first, second):
    """What the font's GPOS kern feature adds to the advance of `first` before `second`, if it names the pair."""
    table = font['GPOS'].table
    lookups = {index for record in table.FeatureList.FeatureRecord if record.FeatureTag == 'kern'
               for index in record.Feature.LookupListIndex}
    for index in sorted(lookups):
        for subtable in table.LookupList.Lookup[index].SubTable:
            subtable = getattr(subtable, 'ExtSubTable', subtable)
            if first not in subtable.Coverage.glyphs:
                continue
            if subtable.Format == 1:
                pairs = subtable.PairSet[subtable.Coverage.glyphs.index(first)].PairValueRecord
                value = next((pair.Value1 for pair in pairs if pair.SecondGlyph == second), None)
            else:
                classes = (subtable.ClassDef1.classDefs.get(first, 0), subtable.ClassDef2.classDefs.get(second, 0))
                value = subtable.Class1Record[classes[0]].Class2Record[classes[1]].Value1
            if value is not None and getattr(value, 'XAdvance', 0):
                return value.XAdvance
    return None


class SiteFontTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = GAME_FONT.read_bytes()
        cls.site = TTFont(io.BytesIO(site_font(cls.desktop)))

    def test_each_pair_of_the_dropped_table_is_kerned_alike_by_gpos(self):
        pairs = TTFont(io.BytesIO(self.desktop))['kern'].kernTables[0].kernTable
        self.assertNotIn('kern', self.site)
        unlike = {pair: value for pair, value in pairs.items() if gpos_kerning(self.site, *pair) != value}
        self.assertEqual(unlike, {}, f'{len(unlike)} of {len(pairs)} pairs are kerned otherwise')

    def test_it_goes_by_a_name_of_its_own(self):
        names = {record.toUnicode() for record in self.site['name'].names if record.nameID in (1, 3, 4, 6, 18)}
        self.assertEqual({name for name in names if 'PT Sans' in name or 'PTSans' in name}, set())
        self.assertIn('Kaldermoor Sans', names)

    def test_what_is_not_a_font_gets_a_clear_error(self):
        for data in (b'', b'not a font at all', self.desktop[:2000]):
            with self.subTest(size=len(data)), self.assertRaisesRegex(FontError, 'the game font cannot be read'):
                site_font(data)


if __name__ == '__main__':
    unittest.main()
