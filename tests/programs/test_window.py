"""The real program in a real window, and what it says when it cannot start."""
import json
import re
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image, ImageGrab

from running import BUILD, Driver, virtual_display, without_display

WIDTH, HEIGHT = 1280, 720
SCALE, MARGIN = 1.2, 160
PATIENCE = 60
# In design points: the upper flags, and the column of buttons, which no cloud crosses.
FLAGS = (160, 200, 640, 290)
MENU_BUTTONS = (660, 262, 726, 465)


def in_pixels(*coordinates):
    return [round(value * SCALE) + (0 if index % 2 else MARGIN) for index, value in enumerate(coordinates)]


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = self.enterContext(virtual_display(WIDTH, HEIGHT))

    def xdotool(self, *arguments):
        subprocess.run(['xdotool', *map(str, arguments)], env=self.environment, check=True)

    def messages(self):
        """Where the OK button of each of the game's message windows is: in the middle of its bottom row. Unlike the
        game's own window, a message window has no class."""
        tree = subprocess.run(['xwininfo', '-root', '-children'], env=self.environment, capture_output=True,
                              text=True, check=True).stdout
        return [(int(found['x']) + int(found['w']) // 2, int(found['y']) + int(found['h']) - 26)
                for found in re.finditer(r'"Kaldermoor": \(\)\s+(?P<w>\d+)x(?P<h>\d+)\+(?P<x>-?\d+)\+(?P<y>-?\d+)',
                                         tree)]

    def refused(self, command, environment=None):
        """Runs a copy that cannot start, which says why in a window of its own too, and ends once that is closed."""
        environment = environment or self.environment
        game = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.addCleanup(game.kill)
        if 'DISPLAY' in environment:
            deadline = time.monotonic() + PATIENCE
            while not self.messages():
                self.assertIsNone(game.poll(), 'it ended without a window that says why')
                self.assertLess(time.monotonic(), deadline, 'it never showed why it could not start')
                time.sleep(.1)
            # A window may be listed before it is shown and takes clicks.
            while game.poll() is None:
                self.assertLess(time.monotonic(), deadline, 'its window would not close')
                for button in self.messages():
                    self.xdotool('mousemove', *button, 'click', '1')
                time.sleep(.2)
        stderr = game.communicate(timeout=PATIENCE)[1]
        return game.returncode, stderr


class Window(ProgramTest):
    def expected(self, area, *commands):
        """What the windowless game shows there after these commands."""
        with Driver(self.folder / 'driver', '--size', f'{WIDTH}x{HEIGHT}') as driver:
            driver.run(*commands, f'shot {self.folder}/expected.png')
        with Image.open(self.folder / 'expected.png') as shot:
            return shot.crop(in_pixels(*area)).tobytes()

    def wait_for(self, area, *commands):
        wanted = self.expected(area, *commands)
        deadline = time.monotonic() + PATIENCE
        while ImageGrab.grab(in_pixels(*area), xdisplay=self.environment['DISPLAY']).tobytes() != wanted:
            self.assertLess(time.monotonic(), deadline, f'the window never showed what follows {commands}')
            time.sleep(.1)

    def test_clicks_lead_from_the_flags_to_the_main_menu_and_escape_quits(self):
        game = subprocess.Popen([BUILD / 'kaldermoor', '--data', self.folder / 'data'], env=self.environment, cwd='/',
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.addCleanup(game.kill)
        self.wait_for(FLAGS, 'frames 60')
        self.xdotool('mousemove', *in_pixels(450, 220), 'click', 1)
        self.wait_for(MENU_BUTTONS, 'frames 60', 'tap 450 220', 'frames 71')
        self.xdotool('search', '--name', 'Kaldermoor', 'windowfocus', '--sync')
        self.xdotool('key', 'Escape')

        warnings = game.communicate(timeout=PATIENCE)[1]
        self.assertEqual(game.returncode, 0)
        self.assertRegex(warnings, r'^kaldermoor: playing without sound: .*\n$')
        self.assertTrue(json.loads((self.folder / 'data/stat.json').read_text())['milestone2done'])

    def test_a_second_game_on_the_same_saves_stops_and_one_that_was_killed_keeps_nobody_out(self):
        command = [BUILD / 'kaldermoor', '--data', self.folder / 'data']

        def start():
            game = subprocess.Popen(command, env=self.environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.addCleanup(game.kill)
            self.wait_for(FLAGS, 'frames 60')
            return game

        first = start()
        returncode, stderr = self.refused(command)
        self.assertEqual(returncode, 1)
        self.assertRegex(stderr, r'^kaldermoor: another copy of the game is playing with the saved games in ')
        self.assertIsNone(first.poll())
        first.kill()
        first.wait()
        start()

    def test_the_installed_folder_holds_all_it_needs_and_runs_from_anywhere(self):
        folder = self.folder / 'installed'
        subprocess.run([shutil.which('cmake'), '--install', BUILD, '--prefix', folder], check=True,
                       capture_output=True)
        self.assertEqual([path for path in folder.rglob('*') if path.is_symlink()], [])
        self.assertTrue((folder / 'ast/retina-village/index.json').is_file())
        self.assertGreaterEqual(len(list((folder / 'licences').glob('lib*.txt'))), 5)

        game = subprocess.Popen([folder / 'kaldermoor', '--data', self.folder / 'data'], env=self.environment, cwd='/',
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(game.kill)
        self.wait_for(FLAGS, 'frames 60')


class Refusals(ProgramTest):
    def assert_refuses(self, cause, *options, program=BUILD / 'kaldermoor', environment=None):
        returncode, stderr = self.refused([program, '--data', self.folder / 'data', *options], environment)
        self.assertEqual(returncode, 1)
        self.assertRegex(stderr, rf'^kaldermoor: .*{cause}.*\n$')

    def test_wrong_options(self):
        self.assert_refuses('unknown option --wide', '--wide')
        self.assert_refuses('needs a value', '--window')
        for size in ('800', '0x600', '800x600x2', '99999999999x600'):
            self.assert_refuses(f'the size {size} ', '--window', size)

    @unittest.skipIf(Path('/dev/dri').exists(), 'the console of this machine can serve as a display')
    def test_no_display(self):
        self.assert_refuses('no display', environment=without_display())

    def test_damaged_assets(self):
        def cut_short(path):
            path.write_bytes(path.read_bytes()[:200])

        def blank_the_middle(path):
            content = path.read_bytes()
            third = len(content) // 3
            path.write_bytes(content[:third] + bytes(third) + content[2 * third:])

        for number, (pattern, damage, cause) in enumerate((
                ('normal-mainmenus', shutil.rmtree, 'cannot read .*normal-mainmenus'),
                ('normal-preloader/index.json', cut_short, 'index .* is damaged'),
                ('normal-mainmenus/windowPic*', cut_short, 'windowPic.* is damaged'),
                ('fonts/title.otf', Path.unlink, 'font .*title.otf'),
                ('fonts/game.ttf', cut_short, 'font .*game.ttf'),
                ('fonts/game.ttf', blank_the_middle, 'font .*game.ttf'))):
            with self.subTest(pattern):
                copy = self.folder / f'copy{number}'
                shutil.copytree(BUILD / 'ast', copy / 'ast', ignore=shutil.ignore_patterns('retina-*'))
                damage(next((copy / 'ast').glob(pattern)))
                self.assert_refuses(cause, program=shutil.copy(BUILD / 'kaldermoor', copy))


if __name__ == '__main__':
    unittest.main()
