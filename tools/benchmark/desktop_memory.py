#!/usr/bin/python3
"""The desktop game's proportional set size over the floor's, on a late village at a given size of screen.

Prints one JSON object, in MiB: the game's and the floor's, and the same without the share of their files
(`game_own`, `floor_own`), which moves with how many other programs on the machine map them. The site's memory rows are
compared with them."""
import argparse
import contextlib
import json
import subprocess
import tempfile
from pathlib import Path

from measure import SPANISH_FLAG, START_OF_SLOT, VILLAGE, open_late_game
from running import virtual_display
from screen import Program, Screen


def mebibytes(process):
    """Proportional set size: a shared page counts for a share of each process that maps it. And the part of it that
    is not the share of files."""
    rollup = Path(f'/proc/{process.pid}/smaps_rollup').read_text()
    whole, files = (int(rollup.split(f'\n{name}:')[1].split()[0]) / 1024 for name in ('Pss', 'Pss_File'))
    return whole, whole - files


def late_village(screen, command, start_button):
    with Program(screen, *command) as game:
        open_late_game(screen, game, start_button)
        screen.tap(*VILLAGE, then_wait=3)
        return mebibytes(game.process)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('build', type=Path, help='the build folder')
    parser.add_argument('width', type=int)
    parser.add_argument('height', type=int)
    arguments = parser.parse_args()
    build, size = arguments.build.resolve(), (arguments.width, arguments.height)
    picture = next((build / 'ast/normal-preloader').glob('preloaderBack-*'))
    with tempfile.TemporaryDirectory() as data, virtual_display(*size) as environment:
        subprocess.run([build / 'kaldermoor-turns', '--late-games', data], check=True)
        with contextlib.closing(Screen({**environment, 'SDL_AUDIODRIVER': 'dummy'}, *size)) as screen:
            with Program(screen, build / 'kaldermoor-floor', picture, *size) as floor:
                floor.seconds_until(SPANISH_FLAG, bool)
                floor_size = mebibytes(floor.process)
            game = max(late_village(screen, (build / 'kaldermoor', '--data', data), start) for start in START_OF_SLOT)
    print(json.dumps({'game': game[0], 'floor': floor_size[0], 'game_own': game[1], 'floor_own': floor_size[1]}))


if __name__ == '__main__':
    main()
