#!/usr/bin/python3
"""Measures the game beside the floor, a bare program on the same renderer, and prints the table of docs/speed.md."""
import argparse
import contextlib
import json
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path
from statistics import median

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / 'tests/programs'))

from running import virtual_display  # noqa: E402
from screen import Program, Screen  # noqa: E402

SCREENS = ((1280, 720), (1920, 1080))
LAUNCHES = 9
SPANISH_FLAG = (335, 230)
PLAY, BUILDINGS, RESEARCH, EVOLUTION, VILLAGE = (693, 282), (215, 568), (130, 568), (300, 568), (45, 568)
START_OF_SLOT = ((610, 140), (610, 250))
DIALOG_BUTTONS = ((400, 360), (345, 360), (300, 360), (250, 360))
# Figure, unit, what of the floor it is compared with, and the target.
ROWS = (
    ('launch to the flags', 's', 'start', 3),
    ('launch to the flags, in a window of the screen\'s size', 's', 'start', 3),
    ('memory in a late game', 'MiB', 'memory', 3.5),
    ('processor on the busiest village map', '%', 'processor', 1.5),
    ('processor on a still screen', '%', 'processor', .2),
    ('processor when minimised', '%', 'processor', .2),
)


def is_flag_yellow(colour):
    return colour >> 16 > 230 and colour >> 8 & 0xFF > 190 and colour & 0xFF < 90


def measure_launches(screen, floor_command, game_command):
    """The floor's and the game's, full screen and in a window. They take turns, so that all meet the same noise.

    Going full screen, SDL waits up to 0.1 s for a window manager to answer, and Xvfb has none; the floor opens a
    plain window."""
    window_command = (*game_command, '--window', 'x'.join(map(str, screen.size)))
    launches = ((floor_command, bool), (game_command, is_flag_yellow), (window_command, is_flag_yellow))
    times = [[] for _ in launches]
    for _ in range(LAUNCHES):
        for found, (command, is_shown) in zip(times, launches):
            with Program(screen, *command) as program:
                found.append(program.seconds_until(SPANISH_FLAG, is_shown))
    return map(median, times)


def frames_a_second(screen, seconds=3):
    """How often the middle of the map changes. Its figures move at 25 frames a second or fewer, each in its time."""
    changes, shown, end = 0, None, time.perf_counter() + seconds
    while time.perf_counter() < end:
        before, shown = shown, screen.colours(250, 150, 300, 240)
        changes += shown != before
    return changes / seconds


def open_late_game(screen, game, start_button):
    """Loads the game of that slot, answers a few dialogs and visits the buildings, research and evolution screens."""
    game.seconds_until(SPANISH_FLAG, is_flag_yellow)
    screen.tap(*SPANISH_FLAG, then_wait=3.5)
    screen.tap(*PLAY)
    screen.tap(*start_button, then_wait=3)
    for place in (*DIALOG_BUTTONS * 3, BUILDINGS, RESEARCH, EVOLUTION):
        screen.tap(*place)


def measure_late_game(screen, game_command, start_button):
    with Program(screen, *game_command) as game:
        open_late_game(screen, game, start_button)
        still = game.processor_percent()
        screen.tap(*VILLAGE, then_wait=3)
        busy, memory, frames = game.processor_percent(), game.mebibytes(), frames_a_second(screen)
        if frames < 5:
            raise RuntimeError('the taps did not lead to the village map')
        screen.xdotool('search', '--name', 'Kaldermoor', 'windowunmap', '--sync')
        return memory, busy, still, game.processor_percent(), frames


def measure_screen(build, data, width, height):
    """The floor's figures by name, and the game's in the order of ROWS, with its frames a second last."""
    picture = next((build / 'ast/normal-preloader').glob('preloaderBack-*'))
    floor_command = (build / 'kaldermoor-floor', picture, width, height)
    game_command = (build / 'kaldermoor', '--data', data)
    with virtual_display(width, height) as environment:
        with contextlib.closing(Screen({**environment, 'SDL_AUDIODRIVER': 'dummy'}, width, height)) as screen:
            floor_start, *starts = measure_launches(screen, floor_command, game_command)
            with Program(screen, *floor_command) as program:
                program.seconds_until(SPANISH_FLAG, bool)
                floor = {'start': floor_start, 'processor': program.processor_percent(), 'memory': program.mebibytes()}
            *costs, frames = zip(*(measure_late_game(screen, game_command, start) for start in START_OF_SLOT))
    return floor, [*starts, *map(max, costs), min(frames)]


def print_screens(results):
    print('| figure | target |' + ''.join(f' {width}x{height} | floor | ratio |' for width, height in SCREENS))
    print('|---|---|' + '---|---|---|' * len(SCREENS))
    for index, (figure, unit, compared, target) in enumerate(ROWS):
        print(f'| {figure} | {target} x |' + ''.join(
            f' {game[index]:.3g} {unit} | {floor[compared]:.3g} {unit} | {game[index] / floor[compared]:.2f} |'
            for floor, game in results))
    print('| changes of that map a second | |' + ''.join(f' {game[-1]:.1f} | | |' for _, game in results))


def print_the_rest(build, folder):
    figures = json.loads(subprocess.check_output([build / 'kaldermoor-turns']))
    first, second = figures['rounds']
    warm, late = figures['resident']
    subprocess.run([shutil.which('cmake'), '--install', build, '--prefix', folder], check=True, capture_output=True)
    installed = sum(path.stat().st_size for path in folder.rglob('*') if path.is_file())
    print('\n| figure | target | measured |\n|---|---|---|')
    for key, figure in (('tap', 'a tap that opens a screen'), ('turn', 'a turn with its save, kept in memory')):
        print(f'| {figure} | under 2 ms | {first["early"][key]:.2f} ms; {first["late"][key]:.2f} ms at turn 4,000 |')
    print(f'| heap after 5,000 turns and 100 restarts | no growth | {second["heap"] - first["heap"]:+,} bytes '
          f'of {first["heap"]:,} |')
    print(f'| resident size over 5,000 turns, drawn as in a window | no growth | {(late - warm) / 1024:+,.0f} KiB '
          f'of {warm / 2**20:.1f} MiB |')
    print(f'| installed size, both asset sets | 25 MB | {installed / 1e6:.1f} MB |')


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('build', type=Path, help='the build folder')
    build = parser.parse_args().build.resolve()
    with tempfile.TemporaryDirectory() as folder:
        try:
            data = Path(folder, 'data')
            subprocess.run([build / 'kaldermoor-turns', '--late-games', data], check=True)
            print_screens([measure_screen(build, data, *size) for size in SCREENS])
            print_the_rest(build, Path(folder, 'installed'))
        except (OSError, RuntimeError, subprocess.CalledProcessError) as error:
            sys.exit(f'benchmark: {error}')


if __name__ == '__main__':
    main()
