"""The driver's protocol, and saves that outlive a killed process, a second game and whatever lies in their folder."""
import contextlib
import json
import os
import re
import signal
import stat
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image

from running import BUILD, Driver

FIRST_CREATE, FIRST_START, AFRICA, NAME_INPUT = 'tap 400 140', 'tap 610 140', 'tap 320 370', 'tap 480 560'
END_TURN = ('tap 710 565', 'frames 45')
# The leftmost button of a dialog with one, two, three or four.
ANSWER = tuple(f'tap {x} 360' for x in (400, 345, 300, 250))
PATIENCE = 60


@contextlib.contextmanager
def deadline(seconds=PATIENCE):
    """Turns a game that stops answering into a failure."""
    def expire(*_):
        raise TimeoutError(f'the game gave no answer for {seconds} s')

    previous = signal.signal(signal.SIGALRM, expire)
    signal.alarm(seconds)
    try:
        yield
    finally:
        signal.alarm(0)
        signal.signal(signal.SIGALRM, previous)


def contents(folder):
    """Every entry of the folder with its kind and, for a file, its bytes."""
    return {path.name: path.read_bytes() if path.is_file() and not path.is_symlink() else os.lstat(path).st_mode
            for path in folder.iterdir()}


def plant(path, kind, outside):
    """Puts something there that no game writes."""
    if kind == 'pipe':
        os.mkfifo(path)
    elif kind == 'link outside':
        path.symlink_to(outside)
    elif kind == 'link to a device':
        path.symlink_to('/dev/zero')
    elif kind == 'folder':
        (path / 'inside').mkdir(parents=True)
    elif kind == 'device':
        os.mknod(path, 0o666 | stat.S_IFCHR, os.makedev(1, 3))


class DriverTest(unittest.TestCase):
    def setUp(self):
        self.data = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def open_slots(self, *options):
        """In the next process: one game at a time plays on a folder."""
        if hasattr(self, 'driver'):
            self.driver.close()
        driver = self.driver = self.enterContext(Driver(self.data, '--seed', '7', *options))
        driver.reach_main_menu()
        driver.tap_text('playButtonString')
        return driver

    def new_game(self, name):
        driver = self.open_slots()
        driver.run(FIRST_CREATE, AFRICA, NAME_INPUT, f'type {name}')
        self.assertEqual(driver.tap_text('continueButtonString'), {'dialogButtons': 2})
        driver.tap_text('tutorialNoButtonString')
        driver.run('frames 60', *ANSWER)
        return driver

    def saved(self):
        return json.loads((self.data / 'Profile1.json').read_text())['saveData']

    def test_a_game_is_found_again_by_the_next_process(self):
        self.new_game('Río 部落').run(*END_TURN)
        driver = self.open_slots('--size', '2048x1536')
        self.assertIn('Río 部落', driver.texts())
        self.assertEqual(set(driver.run('texts')['texts'][0]), {'text', 'x', 'y', 'w', 'h', 'overflows'})
        driver.run(f'shot {self.data}/slots.png')
        with Image.open(self.data / 'slots.png') as shot:
            self.assertEqual(shot.size, (2048, 1536))

    def test_a_bad_command_gets_an_error_and_the_run_goes_on(self):
        driver = self.open_slots()
        for command in ('', 'jump', 'tap 1', 'tap 1 2 3', 'frames -1', 'frames 1.5', 'shot', 'shot /no/such/x.png'):
            self.assertEqual(set(driver.run(command)), {'error', 'dialogButtons'}, command)
        self.assertEqual(driver.run('tap 0.5 0.5'), {'dialogButtons': 0})

    def test_a_process_killed_while_it_writes_leaves_a_whole_save(self):
        self.new_game('Killed').run(*END_TURN)
        keys = set(self.saved())
        kills_during_a_write = 0
        for _ in range(200):
            turn = self.saved()['turnNum']
            driver = self.open_slots()
            half_written = self.data / f'Profile1.{driver.process.pid}.tmp'
            self.assertIn('Killed', driver.texts())
            driver.run(FIRST_START, 'frames 60', *ANSWER * 4)
            half_written.unlink(missing_ok=True)
            before = (self.data / 'Profile1.json').stat().st_ino

            driver.send(*END_TURN)
            deadline = time.monotonic() + 30
            while not half_written.exists() and (self.data / 'Profile1.json').stat().st_ino == before:
                self.assertLess(time.monotonic(), deadline, 'the turn was never saved')
            driver.process.kill()
            driver.process.wait()

            self.assertEqual(set(self.saved()), keys)
            self.assertIn(self.saved()['turnNum'], (turn, turn + 1))
            kills_during_a_write += half_written.exists()
            if kills_during_a_write == 5:
                return
        self.fail('too few kills fell inside a write')

    def test_a_second_game_on_the_same_saves_stops_at_once_and_the_first_plays_on(self):
        first = self.new_game('First')
        first.run(*END_TURN)
        before = contents(self.data)
        second = subprocess.run([BUILD / 'kaldermoor-driver', '--data', self.data], input='frames 60\n',
                                capture_output=True, text=True, timeout=PATIENCE)
        self.assertEqual(second.returncode, 1)
        self.assertEqual(second.stdout, '')
        self.assertRegex(second.stderr, r'^kaldermoor-driver: another copy of the game is playing with the saved '
                                        r'games in .*: close it first, or choose another folder with --data\n$')
        self.assertEqual(contents(self.data), before)

        first.run(*ANSWER * 4, *END_TURN)
        self.assertEqual(self.saved()['turnNum'], 3)
        self.assertIn('First', self.open_slots().texts())

    def test_each_folder_that_the_game_makes_reaches_the_disk_with_its_parent(self):
        calls = self.data / 'calls'
        subprocess.run(['strace', '-o', calls, '-e', 'trace=mkdir,openat,fsync', BUILD / 'kaldermoor-driver', '--data',
                        self.data / 'new/saves'], input='', capture_output=True, timeout=PATIENCE, check=True)
        synced, made = [], None
        opened = {}
        for call in calls.read_text().splitlines():
            if found := re.match(r'mkdir\("(.*)", .*\) += 0$', call):
                made = Path(found[1])
            elif made and (found := re.match(r'openat\(AT_FDCWD, "(.*)", .*O_DIRECTORY.*\) += (\d+)$', call)):
                opened[found[2]] = Path(found[1])
            elif made and (found := re.match(r'fsync\((\d+)\) += 0$', call)) and opened.get(found[1]) == made.parent:
                synced.append(made)
                made = None
        self.assertEqual(synced, [self.data / 'new', self.data / 'new/saves'])

    def test_nothing_planted_in_the_folder_stalls_the_game_or_leads_it_outside(self):
        kinds = ['pipe', 'link outside', 'link to a device', 'folder'] + ['device'] * (os.getuid() == 0)
        # Read at the start, or written there; the temporary names of this process come once it holds the folder.
        names = ['stat.json', 'stat.tmp', 'Profile1.json', 'Profile1.tmp', 'Profile1.damaged-1.json', 'Profile2.json']
        own_names = ['stat.{}.tmp', 'Profile1.{}.tmp']
        for kind in kinds:
            with self.subTest(kind):
                room = Path(self.enterContext(tempfile.TemporaryDirectory()))
                self.data, outside = room / 'data', room / 'outside.json'
                outside.write_text('not a save')
                self.data.mkdir()
                for name in names:
                    plant(self.data / name, kind, outside)
                with deadline():
                    driver = self.open_slots()
                    for name in own_names:
                        plant(self.data / name.format(driver.process.pid), kind, outside)
                    driver.run(FIRST_CREATE, AFRICA, NAME_INPUT, 'type Planted')
                    driver.tap_text('continueButtonString')
                    driver.tap_text('tutorialNoButtonString')
                    driver.run('frames 60', *ANSWER, *END_TURN, 'frames 30')
                    self.assertIn('Planted', self.open_slots().texts())

                self.assertEqual(sorted(path.name for path in room.iterdir()), ['data', 'outside.json'])
                self.assertEqual(outside.read_text(), 'not a save')
                for name in ('Profile1.json', 'stat.json'):
                    self.assertFalse((self.data / name).is_symlink(), name)
                self.assertEqual(self.saved()['turnNum'], 2)
                self.assertTrue(json.loads((self.data / 'stat.json').read_text())['milestone2done'])


if __name__ == '__main__':
    unittest.main()
