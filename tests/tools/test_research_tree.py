#!/usr/bin/python3
"""The research screen's pictures against the game's technology tables."""
import shutil
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))

from art.catalog import ArtError  # noqa: E402
from art.research import links, tree  # noqa: E402


def tile(x, y):
    return tree.Technology(0, (), tree.SMALL_TILE, (x, y), (0, 0), (0, 0))


class ResearchTree(unittest.TestCase):
    def test_prerequisites_and_nudges_are_read_from_the_tables(self):
        africa, east = tree.technologies('africa'), tree.technologies('east')
        self.assertEqual((africa[3].needs, africa[23].needs, east[19].needs), ((), (13, 26), (17, 8)))
        self.assertEqual((east[32].picture, east[32].corner), (132, (713, 318)))
        self.assertEqual([(africa[slot].shift, africa[slot].retina_shift) for slot in (4, 9, 11)],
                         [((-1, -2), (0, 2)), ((2, 1), (-2, 0)), ((0, 0), (4, 0))])

    def test_tables_that_changed_shape_stop_the_bake(self):
        for file, old, new in (('technologies_east.cpp', '.needs', '.requires'),
                               ('technologies_east.cpp', '.slot = 32', '.slot = 33'),
                               ('tech_places.cpp', 'east =', 'orient =')):
            with self.subTest(new), tempfile.TemporaryDirectory() as folder:
                path = Path(shutil.copytree(tree.TABLES, folder, dirs_exist_ok=True)) / file
                path.write_text(path.read_text().replace(old, new))
                with mock.patch.object(tree, 'TABLES', path.parent), self.assertRaises(ArtError):
                    tree.technologies('east')

    def test_a_cord_never_runs_under_a_third_tile(self):
        source, target = tile(0, 0), tile(0, 200)
        self.assertEqual(links.route(source, target, [tile(20, 100)]), [(15, 40), (15, 200)])
        with self.assertRaises(ArtError):
            links.route(source, target, [tile(0, 100)])


if __name__ == '__main__':
    unittest.main()
