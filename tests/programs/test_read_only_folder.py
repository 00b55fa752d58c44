"""A data folder that the game can read but not write: what the notice of a failed save tells at each turn."""
import contextlib
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

from running import Driver

CREATE_FIRST, CREATE_SECOND, START_FIRST = 'tap 400 140', 'tap 400 250', 'tap 610 140'
AFRICA, CONTINUE, NO_TUTORIAL = 'tap 320 370', 'tap 740 555', 'tap 455 360'
END_TURN = ('tap 710 565', 'frames 45')
# The leftmost button of a dialog with one, two, three or four.
ANSWER = tuple(f'tap {x} 360' for x in (400, 345, 300, 250))
# The Spanish notices, which the driver's table of strings leaves out.
EARLIER_SAVE_SAFE = 'La anterior sigue a salvo'
NOT_SAVED_YET = 'Esta partida aún no se ha guardado nunca'
# Longer than a notice stays.
NOTICE_GONE = 'frames 300'


def mount(*arguments):
    subprocess.run(['mount', *arguments], check=True, capture_output=True)


@contextlib.contextmanager
def read_only(folder):
    """Root writes to any folder whatever its mode, but not to one mounted read-only."""
    mount('--bind', folder, folder)
    try:
        mount('-o', 'remount,bind,ro', folder)
        yield
    finally:
        # Lazily, so that a game left running by a failed test does not leave the mount behind.
        subprocess.run(['umount', '--lazy', folder], check=True)


@unittest.skipUnless(os.geteuid() == 0, 'mounting a folder read-only needs root')
class ReadOnlyFolderTest(unittest.TestCase):
    def setUp(self):
        self.data = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def open_slots(self):
        """In the next process: one game at a time plays on a folder."""
        if hasattr(self, 'driver'):
            self.driver.close()
        driver = self.driver = self.enterContext(Driver(self.data, '--seed', '7'))
        driver.reach_main_menu()
        driver.tap_text('playButtonString')
        return driver

    def notice(self, driver):
        shown = ''.join(driver.texts())
        return [notice for notice in (EARLIER_SAVE_SAFE, NOT_SAVED_YET) if notice in shown]

    def test_each_turn_tells_whether_an_earlier_turn_of_the_game_is_safe(self):
        self.open_slots().run(CREATE_FIRST, AFRICA, CONTINUE, NO_TUTORIAL, 'frames 60', *ANSWER, *END_TURN)
        saved = (self.data / 'Profile1.json').read_text()

        with read_only(self.data):
            loaded = self.open_slots()
            loaded.run(START_FIRST, 'frames 60', *ANSWER * 4, *END_TURN)
            self.assertEqual(self.notice(loaded), [EARLIER_SAVE_SAFE])

            new = self.open_slots()
            new.run(CREATE_SECOND, AFRICA, CONTINUE, NO_TUTORIAL, 'frames 60', *ANSWER)
            for turn in range(2):
                new.run(*END_TURN)
                self.assertEqual(self.notice(new), [NOT_SAVED_YET], f'turn {turn + 1}')
                new.run(*ANSWER * 4, NOTICE_GONE)
                self.assertEqual(self.notice(new), [])
            # The game holds its folder open while it runs.
            new.close()
        self.assertEqual((self.data / 'Profile1.json').read_text(), saved)
        self.assertFalse((self.data / 'Profile2.json').exists())


if __name__ == '__main__':
    unittest.main()
