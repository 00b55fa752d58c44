"""Runs the finished programs for the tests beside this file."""
import contextlib
import json
import os
import subprocess
from pathlib import Path

BUILD = Path(os.environ.get('KALDERMOOR_BUILD', Path(__file__).resolve().parents[2] / 'build'))


class Driver:
    """One run of kaldermoor-driver."""

    def __init__(self, data, *options, environment=None):
        self.process = subprocess.Popen([BUILD / 'kaldermoor-driver', '--data', data, *options], encoding='utf-8',
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        env=environment)

    def __enter__(self):
        return self

    def __exit__(self, *error):
        self.close()

    def close(self):
        """Ends the process, which frees the data folder for the next one."""
        if self.process.returncode is None:
            self.process.kill()
            self.process.communicate()

    def send(self, *commands):
        """Does not wait for the answers."""
        self.process.stdin.write(''.join(f'{command}\n' for command in commands))
        self.process.stdin.flush()

    def run(self, *commands):
        """The answer to the last command."""
        self.send(*commands)
        return [json.loads(self.process.stdout.readline()) for _ in commands][-1]

    def texts(self):
        return [shown['text'] for shown in self.run('texts')['texts']]

    def tap_text(self, key):
        """Taps the lowest caption on screen that shows this key of the text table."""
        wanted = self.run('strings')['strings'][key].upper()
        box = max((shown for shown in self.run('texts')['texts'] if shown['text'] == wanted), key=lambda box: box['y'])
        return self.run(f'tap {box["x"] + box["w"] / 2} {box["y"] + box["h"] / 2}')

    def reach_main_menu(self):
        self.run('frames 60', 'tap 325 220', 'frames 71')


@contextlib.contextmanager
def virtual_display(width, height):
    """Gives the environment of a program that is to run on a new X server, with no sound device."""
    server = subprocess.Popen(['Xvfb', '-displayfd', '1', '-screen', '0', f'{width}x{height}x24', '-noreset'],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        yield {**without_display(), 'DISPLAY': ':' + server.stdout.readline().strip(), 'SDL_AUDIODRIVER': 'none'}
    finally:
        server.terminate()
        server.communicate()


def without_display():
    return {name: value for name, value in os.environ.items()
            if name not in ('DISPLAY', 'WAYLAND_DISPLAY', 'SDL_VIDEODRIVER')}
