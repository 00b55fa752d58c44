#!/usr/bin/python3
"""Measures the baked sounds, and tries the baker on small scores."""
import functools
import json
import math
import os
import subprocess
import sys
import tempfile
import unittest
from array import array
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOUNDS = Path(os.environ.get('KALDERMOOR_BUILD', ROOT / 'build'), 'ast/sounds')
MP3S = SOUNDS.parent / 'mp3'
SOUND_BANK = '/usr/share/sounds/sf3/FluidR3Mono_GM.sf3'
RATE = 44100
MUSIC = ('musicMenu', 'musicRW', 'musicKM')
LONGEST_SECONDS = {'soundClick1': .3, 'soundClick2': .3, 'building': 2, 'cheering': 6, 'splashSound': 2.4}


@functools.cache
def decode(path):
    """The left and the right channel."""
    samples = array('f', subprocess.check_output(['sox', path, '-t', 'f32', '-c', '2', '-']))
    return samples[0::2], samples[1::2]


def channels(name):
    return decode(SOUNDS / f'{name}.ogg')


@functools.cache
def mp3_channels(name):
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder, 'sound.wav')
        subprocess.run(['lame', '--quiet', '--decode', MP3S / f'{name}.mp3', wave], check=True)
        return decode(wave)


def difference(samples, others):
    """How far below the first the difference of two sounds lies, in dB."""
    return level(samples) - level([one - other for one, other in zip(samples, others, strict=True)])


def level(samples):
    return 10 * math.log10(sum(sample * sample for sample in samples) / len(samples) + 1e-12)


def peak(samples):
    return max(max(samples), -min(samples))


class BakedSounds(unittest.TestCase):
    def test_files_are_small_unclipped_and_evenly_loud(self):
        self.assertLessEqual(sum(path.stat().st_size for path in SOUNDS.iterdir()), 3_000_000)
        levels = {}
        for name in (*MUSIC, *LONGEST_SECONDS):
            left, right = channels(name)
            levels[name] = level(left + right)
            with self.subTest(name):
                self.assertEqual(int(subprocess.check_output(['soxi', '-r', SOUNDS / f'{name}.ogg'])), RATE)
                self.assertLess(peak(left + right), .75)
                self.assertAlmostEqual(level(left), level(right), delta=3)
                self.assertAlmostEqual(levels[name], levels['musicMenu'], delta=1.5 if name in MUSIC else 5)

    def test_music_lasts_a_minute_and_loops_without_gap_or_click(self):
        for name in MUSIC:
            for samples in channels(name):
                with self.subTest(name):
                    self.assertGreaterEqual(len(samples), 60 * RATE)
                    usual = level(samples)
                    self.assertGreater(min(level(samples[at:at + RATE]) for at in range(0, len(samples) - RATE, RATE)),
                                       usual - 15)
                    moment = RATE // 200
                    self.assertGreater(min(level(samples[-moment:]), level(samples[:moment])), usual - 20)
                    # A click is a step across the seam that stands out from the steps around it.
                    steps = [after - before for side in (samples[-moment:], samples[:moment])
                             for before, after in zip(side, side[1:])]
                    self.assertLess(abs(samples[0] - samples[-1]), 1.5 * peak(steps))

    def test_effects_start_at_once_and_die_away_in_time(self):
        for name, seconds in LONGEST_SECONDS.items():
            with self.subTest(name):
                samples = channels(name)[0]
                self.assertLessEqual(len(samples), seconds * RATE)
                self.assertGreater(peak(samples[:RATE // 50]), .01)
                self.assertLess(peak(samples[-50:]), .002)

    def test_mp3s_sound_as_the_oggs_and_loop_between_the_same_music_whatever_the_decoder_delay(self):
        self.assertLessEqual(sum(path.stat().st_size for path in MP3S.iterdir()), 3_500_000)
        loops = json.loads((MP3S / 'loops.json').read_text())
        self.assertEqual(set(loops), set(MUSIC))
        for name in (*MUSIC, *LONGEST_SECONDS):
            with self.subTest(name):
                ogg, mp3 = channels(name)[0], mp3_channels(name)[0]
                self.assertAlmostEqual(level(mp3), level(ogg), delta=0.5)
                if name not in MUSIC:
                    self.assertEqual(len(mp3), len(ogg))
                    self.assertGreater(difference(ogg, mp3), 12)
                    continue
                start, end = (round(loops[name][point] * RATE) for point in ('loopStart', 'loopEnd'))
                self.assertEqual(end - start, len(ogg))
                self.assertGreater(difference(ogg, mp3[:len(ogg)]), 12)
                # Where playback jumps back, the same music lies before and after both points.
                self.assertEqual(len(mp3), end + start)
                self.assertGreater(difference(mp3[:2 * start], mp3[end - start:]), 12)


class Baker(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.folder / 'music').mkdir()
        self.baked = self.folder / 'out/tune.ogg'

    def bake(self, notes):
        (self.folder / 'music/tune.abc').write_text(f'X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n{notes}\n')
        return subprocess.run([sys.executable, '-B', ROOT / 'tools/bake_sounds.py', self.baked.parent, '--scores',
                               self.folder, '--mp3-dir', self.folder / 'mp3', '--cache', self.folder / 'cache',
                               '--sound-bank', SOUND_BANK],
                              capture_output=True, text=True)

    def test_a_loop_has_its_written_length_rings_on_over_its_start_and_follows_its_score(self):
        self.bake('CDEF | G2 z2 |').check_returncode()
        self.assertEqual(int(subprocess.check_output(['soxi', '-s', self.baked])), 4 * RATE)
        self.bake('z2 C2 |').check_returncode()
        samples = decode(self.baked)[0]
        self.assertEqual(len(samples), 2 * RATE)
        self.assertGreater(level(samples[:500]), level(samples[-500:]) - 6)

    def test_a_faulty_score_is_refused_in_one_line(self):
        for notes, cause in (('CDEF | CDE | CDEF |', 'Bar 1 has 3'),
                             ('CD ? EF |', 'line'),
                             ('V:1\nCDEF | CDEF |\nV:2\nCDEF |', 'quarter notes long'),
                             ('CDEF |\n\nCDEF |', 'blank line'),
                             ('CDEF | [Q:1/4=60] CDEF |', 'one tempo')):
            with self.subTest(cause):
                result = self.bake(notes)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, rf'^bake_sounds: .*tune.abc: .*{cause}.*\n$')
                self.assertFalse(self.baked.exists())


if __name__ == '__main__':
    unittest.main()
