"""The driver's protocol, and saves that outlive a killed process."""
import json
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image

from running import Driver

FIRST_CREATE, FIRST_START, AFRICA, NAME_INPUT = 'tap 400 140', 'tap 610 140', 'tap 320 370', 'tap 480 560'
END_TURN = ('tap 710 565', 'frames 45')
# The leftmost button of a dialog with one, two, three or four.
ANSWER = tuple(f'tap {x} 360' for x in (400, 345, 300, 250))


class DriverTest(unittest.TestCase):
    def setUp(self):
        self.data = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def open_slots(self, *options):
        driver = self.enterContext(Driver(self.data, '--seed', '7', *options))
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
        keys, half_written = set(self.saved()), self.data / 'Profile1.tmp'
        kills_during_a_write = 0
        for _ in range(200):
            turn = self.saved()['turnNum']
            driver = self.open_slots()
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


if __name__ == '__main__':
    unittest.main()
