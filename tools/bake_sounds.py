#!/usr/bin/python3
"""Bakes every score of audio/ into an Ogg file: music as an endless loop, effects trimmed, each at its loudness.

For the site, each effect is baked as MP3 too, for browsers that cannot decode Ogg, and each loop is cut into pieces
that the page decodes one at a time, as Ogg and as MP3.
"""
import argparse
import functools
import json
import math
import os
import re
import subprocess
import sys
import tempfile
from array import array
from concurrent.futures import ThreadPoolExecutor
from fractions import Fraction
from pathlib import Path
from typing import NamedTuple

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT))

from tools.atlas.cache import cached, write_atomically  # noqa: E402

RATE = 44100
CHANNELS = 2
RAW = ['-t', 'f32', '-r', RATE, '-c', CHANNELS]
# Weighs the spectrum roughly as the ear does. The levels below are dB of full scale behind this filter.
EAR = ['highpass', 38, 'treble', 4, 1500]
MUSIC_LEVEL = -24
# Leaves room for the encoder's overshoot, and for an effect on top of the music.
HIGHEST_PEAK = -4
# A decoded loop is large, so the site plays it in pieces of at most this length, decoding each shortly before it.
PIECE_FRAMES = 4 * RATE
# Each piece is encoded with this much of the music before and after it, where the page fades from one piece to the
# next. It holds the encoder's edges and the silence that some decoders of MP3 put in front, up to 0.1 s.
MARGIN_FRAMES = RATE * 3 // 20
# The page reads a file of pieces' index from its first bytes.
INDEX_ROOM = 4096
PIECES = '.pieces'


class Effect(NamedTuple):
    seconds: float
    level: float


# Clicks come hundreds of times in a game, and stay modest.
EFFECTS = {
    'soundClick1': Effect(seconds=0.15, level=-25),
    'soundClick2': Effect(seconds=0.25, level=-25),
    'building': Effect(seconds=1.5, level=-23),
    'cheering': Effect(seconds=5, level=-20),
    'splashSound': Effect(seconds=2.3, level=-23),
}


class SoundError(Exception):
    pass


def run(*command, complaint=None):
    """What the program prints. Some report success whatever happens: `complaint` matches their bad lines."""
    try:
        result = subprocess.run(list(map(str, command)), stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                errors='replace')
    except FileNotFoundError:
        raise SoundError(f'{command[0]} is not installed') from None
    lines = result.stdout.strip().splitlines()
    problems = [line for line in lines if complaint and re.search(complaint, line, re.IGNORECASE)]
    if problems or result.returncode:
        raise SoundError(f'{command[0]}: {(problems or lines or ["failed"])[0].strip()}')
    return result.stdout


def loop_frames(score, midi):
    """The written length of a piece, in sample frames."""
    tempos = re.findall(r'(?:^|\[)Q: *(\d+/\d+)=(\d+)', score.read_text(), re.MULTILINE)
    if len(tempos) != 1:
        raise SoundError('music needs exactly one tempo, written like Q:1/4=96')
    listing = run('mftext', midi)
    ticks_in_eighth = int(re.search(r'division=(\d+)', listing)[1]) // 2
    # A track ends a few ticks after its last note or rest.
    eighths = max(map(int, re.findall(r'^Time=(\d+)', listing, re.MULTILINE))) // ticks_in_eighth
    beat, beats_a_minute = tempos[0]
    return round(Fraction(eighths, 8) / Fraction(beat) / int(beats_a_minute) * 60 * RATE)


def fold_tail(raw, frames):
    """Cuts a recording to its loop, and lets what still rings at the end ring on over the start."""
    samples = array('f', raw.read_bytes())
    length = frames * CHANNELS
    samples.extend([0] * (length - len(samples)))
    for index in range(length, len(samples)):
        samples[index % length] += samples[index]
    raw.write_bytes(samples[:length].tobytes())


def measure(raw, figure, effects):
    return float(re.search(rf'^{figure} dB +(\S+)', run('sox', *RAW, raw, '-n', *effects, 'stats'), re.MULTILINE)[1])


def gain(raw, shaping, level):
    peak = measure(raw, 'Pk lev', shaping)
    if peak < -70:
        raise SoundError('the score is silent')
    return min(level - measure(raw, 'RMS lev', shaping + EAR), HIGHEST_PEAK - peak)


def ogg_head(ogg):
    """The length of the pages in front that hold no sound but the encoder's settings, alike in every piece."""
    at = 0
    while int.from_bytes(ogg[at + 6:at + 14], 'little') == 0:
        segments = ogg[at + 26]
        at += 27 + segments + sum(ogg[at + 27:at + 27 + segments])
    return at


def pack(index, head, pieces):
    """One file of the pieces: its index on a line, what every piece begins with, then the rest of each piece."""
    line = json.dumps({**index, 'head': len(head), 'pieces': [[frames, len(piece) - len(head)]
                                                              for frames, piece in pieces]}).encode()
    if len(line) >= INDEX_ROOM:
        raise SoundError(f'the index of {len(pieces)} pieces is longer than {INDEX_ROOM} bytes')
    if any(not piece.startswith(head) for _, piece in pieces):
        raise SoundError('the pieces do not begin alike')
    return b''.join([line, b'\n', head, *(piece[len(head):] for _, piece in pieces)])


def cut(wave, frames, folder):
    """The loop in pieces with their margins, in a file of Ogg pieces and one of MP3 pieces."""
    tripled = folder / 'tripled.wav'
    run('sox', wave, wave, wave, tripled)
    count = math.ceil(frames / PIECE_FRAMES)
    bounds = [round(index * frames / count) for index in range(count + 1)]
    oggs, mp3s = [], []
    for start, end in zip(bounds, bounds[1:]):
        piece, ogg, mp3 = (folder / f'piece.{kind}' for kind in ('wav', 'ogg', 'mp3'))
        # From the middle copy of the loop, with the music that lies on either side of the piece.
        run('sox', tripled, piece, 'trim', f'{frames + start - MARGIN_FRAMES}s', f'{end - start + 2 * MARGIN_FRAMES}s')
        run('oggenc', '--quiet', '--quality', 2, '--serial', 1, '-o', ogg, piece)
        # Without the tag that tells its delay, which only some decoders heed, so that all shift every piece alike.
        run('lame', '--quiet', '-V', 6, '--noreplaygain', '-t', piece, mp3)
        oggs.append((end - start, ogg.read_bytes()))
        mp3s.append((end - start, mp3.read_bytes()))
    index = {'rate': RATE, 'margin': MARGIN_FRAMES}
    return {'.ogg-pieces': pack(index, oggs[0][1][:ogg_head(oggs[0][1])], oggs), '.mp3-pieces': pack(index, b'', mp3s)}


def render(score, sound_bank, folder):
    """The Ogg, and the MP3 of an effect or the pieces of music, by suffix."""
    midi, raw, wave, ogg, mp3 = (folder / f'sound.{kind}' for kind in ('mid', 'raw', 'wav', 'ogg', 'mp3'))
    is_music = score.parent.name == 'music'
    if not is_music and score.stem not in EFFECTS:
        raise SoundError('EFFECTS in tools/bake_sounds.py gives it no length and level')
    if re.search(r'\n\s*\n', score.read_text().strip()):
        raise SoundError('a blank line would end the tune early; write a lone % instead')
    run('abc2midi', score, '-o', midi, complaint='^(error|warning)')
    frames = loop_frames(score, midi) if is_music else None
    run('fluidsynth', '-niq', '-r', RATE, '-g', 0.4, '-T', 'raw', '-O', 'float', '-F', raw, '-C', 0,
        '-o', 'synth.dynamic-sample-loading=1', '-o', 'synth.reverb.room-size=0.7', '-o', 'synth.reverb.damp=0.4',
        '-o', 'synth.reverb.width=1', '-o', 'synth.reverb.level=0.6', sound_bank, midi, complaint='error|not a sound')
    if is_music:
        fold_tail(raw, frames)
        shaping, level = [], MUSIC_LEVEL
    else:
        seconds, level = EFFECTS[score.stem]
        # No silence in front, so that a click comes with its tap.
        shaping = ['silence', 1, '1s', '0.01%', 'pad', 0, seconds, 'fade', 'h', 0.001, seconds, seconds / 3]
    run('sox', '-D', *RAW, raw, '-b', 24, wave, *shaping, 'gain', gain(raw, shaping, level))
    run('oggenc', '--quiet', '--quality', 2, '--serial', 1, '-o', ogg, wave)
    if is_music:
        return {'.ogg': ogg.read_bytes(), **cut(wave, frames, folder)}
    run('lame', '--quiet', '-V', 6, '--noreplaygain', wave, mp3)
    return {'.ogg': ogg.read_bytes(), '.mp3': mp3.read_bytes()}


def update(path, data):
    if not path.exists() or path.read_bytes() != data:
        write_atomically(path, data)
    return path


def destinations(score, options):
    """Where each file baked from a score goes, by its suffix in the cache: the desktop game plays the Oggs."""
    ogg = options.out_dir / f'{score.stem}.ogg'
    if score.parent.name == 'music':
        return {'.ogg': ogg, '.ogg-pieces': ogg.with_suffix(PIECES),
                '.mp3-pieces': options.mp3_dir / f'{score.stem}{PIECES}'}
    return {'.ogg': ogg, '.mp3': options.mp3_dir / f'{score.stem}.mp3'}


def bake_score(score, options):
    """The files that it became."""
    recipe = (score.parts[-2:], score.read_bytes(), Path(__file__).read_bytes(), options.sound_bank.name,
              options.sound_bank.stat().st_size)
    paths = destinations(score, options)
    try:
        with tempfile.TemporaryDirectory() as folder:
            rendered = functools.cache(lambda: render(score, options.sound_bank, Path(folder)))
            baked = {suffix: cached(options.cache, recipe, suffix, lambda: rendered()[suffix]).read_bytes()
                     for suffix in paths}
    except SoundError as error:
        raise SoundError(f'{score}: {error}') from None
    return [update(path, baked[suffix]) for suffix, path in paths.items()]


def bake(options):
    scores = [score for kind in ('music', 'effects') for score in sorted(options.scores.glob(f'{kind}/*.abc'))]
    if not scores:
        raise SoundError(f'{options.scores} holds no scores in music/ or effects/')
    for folder in options.cache, options.out_dir, options.mp3_dir:
        folder.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(options.jobs) as pool:
        kept = {path for paths in pool.map(lambda score: bake_score(score, options), scores) for path in paths}
    for folder in options.out_dir, options.mp3_dir:
        for stale in set(folder.iterdir()) - kept:
            stale.unlink()
        files = [path for path in kept if path.parent == folder]
        print(f'{folder.name}: {len(files)} files, {sum(path.stat().st_size for path in files) / 1e6:.2f} MB')


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('out_dir', type=Path)
    parser.add_argument('--mp3-dir', type=Path, required=True, help='gets the MP3s and the MP3 pieces of music')
    parser.add_argument('--sound-bank', type=Path, required=True, help='a General MIDI sound font')
    parser.add_argument('--cache', type=Path, required=True, help='keeps finished sounds between bakes')
    parser.add_argument('--scores', type=Path, default=ROOT / 'audio', help='(default: audio/)')
    parser.add_argument('--jobs', type=int, default=os.cpu_count(), help='scores baked at once (default: one a core)')
    options = parser.parse_args()
    if options.jobs < 1:
        parser.error('--jobs must be at least 1')
    try:
        bake(options)
    except (SoundError, OSError) as error:
        sys.exit(f'bake_sounds: {error}')


if __name__ == '__main__':
    main()
