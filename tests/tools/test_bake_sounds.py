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
# A decoder of MP3 may put up to this many frames of silence in front of a piece; the site cuts its joints after them.
LONGEST_DELAY = RATE // 10
LONGEST_SECONDS = {'soundClick1': .3, 'soundClick2': .3, 'building': 2, 'cheering': 6, 'splashSound': 2.4}


@functools.cache
def decode(path):
    """The left and the right channel."""
    samples = array('f', subprocess.check_output(['sox', path, '-t', 'f32', '-c', '2', '-']))
    return samples[0::2], samples[1::2]


def channels(name):
    return decode(SOUNDS / f'{name}.ogg')


def decode_mp3(path):
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder, 'sound.wav')
        subprocess.run(['lame', '--quiet', '--decode', path, wave], check=True)
        return decode(wave)


def mp3_channels(name):
    return decode_mp3(MP3S / f'{name}.mp3')


def pieces(path):
    """The index of a file of pieces, and the left channel of each piece decoded."""
    line, rest = path.read_bytes().split(b'\n', 1)
    index = json.loads(line)
    head, at, decoded = rest[:index['head']], index['head'], []
    is_mp3 = path.parent == MP3S
    with tempfile.TemporaryDirectory() as folder:
        for number, (_, length) in enumerate(index['pieces']):
            piece = Path(folder, f'{number}.{"mp3" if is_mp3 else "ogg"}')
            piece.write_bytes(head + rest[at:at + length])
            at += length
            decoded.append((decode_mp3 if is_mp3 else decode)(piece)[0])
    return index, decoded


def delay(samples, others):
    """How many frames of silence lie in front of `others`, where they hold what `samples` hold."""
    window = samples[:RATE // 20]
    return min(range(LONGEST_DELAY), key=lambda shift: sum(
        (one - other) ** 2 for one, other in zip(window, others[shift:shift + len(window)])))


def difference(samples, others):
    """How far below the first the difference of two sounds lies, in dB."""
    return level(samples) - level([one - other for one, other in zip(samples, others, strict=True)])


def level(samples):
    return 10 * math.log10(sum(sample * sample for sample in samples) / len(samples) + 1e-12)


def peak(samples):
    return max(max(samples), -min(samples))


class BakedSounds(unittest.TestCase):
    def test_files_are_unclipped_and_evenly_loud(self):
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

    def test_mp3s_of_effects_sound_as_the_oggs(self):
        for name in LONGEST_SECONDS:
            with self.subTest(name):
                ogg, mp3 = channels(name)[0], mp3_channels(name)[0]
                self.assertAlmostEqual(level(mp3), level(ogg), delta=0.5)
                self.assertEqual(len(mp3), len(ogg))
                self.assertGreater(difference(ogg, mp3), 12)

    def test_the_pieces_of_a_loop_hold_it_with_the_music_around_them_whatever_the_decoder_delay(self):
        for name in MUSIC:
            loop = channels(name)[0]
            for folder in SOUNDS, MP3S:
                with self.subTest(name, encoding=folder.name):
                    index, decoded = pieces(folder / f'{name}.pieces')
                    margin = index['margin']
                    self.assertEqual(index['rate'], RATE)
                    self.assertGreaterEqual(margin, LONGEST_DELAY + RATE // 50)
                    self.assertEqual(sum(frames for frames, _ in index['pieces']), len(loop))
                    self.assertLessEqual(max(frames for frames, _ in index['pieces']), 4 * RATE)
                    # The piece before the loop's first and the one after its last lie across its ends.
                    around = loop[-margin:] + loop + loop[:margin]
                    shift = delay(around, decoded[0])
                    self.assertLess(shift, 3000 if folder == MP3S else 1)
                    start = 0
                    for (frames, _), samples in zip(index['pieces'], decoded):
                        held = samples[shift:shift + frames + 2 * margin]
                        self.assertGreater(difference(around[start:start + frames + 2 * margin], held), 12)
                        self.assertAlmostEqual(level(held), level(around[start:start + frames + 2 * margin]), delta=0.5)
                        start += frames

    def test_the_site_and_the_desktop_each_get_few_megabytes(self):
        desktop = [SOUNDS / f'{name}.ogg' for name in (*MUSIC, *LONGEST_SECONDS)]
        site = {'.ogg': [*(SOUNDS / f'{name}.pieces' for name in MUSIC), *desktop[len(MUSIC):]],
                '.mp3': [*(MP3S / f'{name}.pieces' for name in MUSIC),
                         *(MP3S / f'{name}.mp3' for name in LONGEST_SECONDS)]}
        self.assertEqual(set(SOUNDS.iterdir()) | set(MP3S.iterdir()), {*desktop, *site['.ogg'], *site['.mp3']})
        for files, most in ((desktop, 3_000_000), (site['.ogg'], 3_000_000), (site['.mp3'], 3_500_000)):
            self.assertLessEqual(sum(path.stat().st_size for path in files), most)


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
