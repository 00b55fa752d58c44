"""What lies in the data folder besides the game's own files stays, and one game at a time plays on the folder, on
every file system and wherever the folder is moved."""
import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from running import BUILD, Driver

FIRST_CREATE, FIRST_START = 'tap 400 140', 'tap 610 140'
AFRICA, CONTINUE, NO_TUTORIAL = 'tap 320 370', 'tap 740 555', 'tap 455 360'
END_TURN = ('tap 710 565', 'frames 45')
ANSWER = tuple(f'tap {x} 360' for x in (400, 345, 300, 250))
PATIENCE = 60
IN_USE = r'^kaldermoor-driver: another copy of the game is playing with the saved games in '
UNLOCKED = 'cannot be locked here'
# As NFS does: only a file open for writing can be locked, never a folder.
NFS_LOCKS = {**os.environ, 'LD_PRELOAD': str(BUILD / 'liblocks-refused.so')}
NO_LOCKS = {**NFS_LOCKS, 'KALDERMOOR_NO_LOCKS': '1'}
# The Spanish notices, which the driver's table of strings leaves out.
OTHER_KEPT = 'no la había escrito esta partida'
SAVES_IN_USE = 'otra copia del juego está usando las partidas'
LAST_SAVE_GONE = 'el último turno ya no está en su sitio'
NOTICES = (OTHER_KEPT, SAVES_IN_USE, LAST_SAVE_GONE, 'La anterior sigue a salvo',
           'Esta partida aún no se ha guardado nunca')


class FolderClaimTest(unittest.TestCase):
    def setUp(self):
        self.data = Path(self.enterContext(tempfile.TemporaryDirectory())) / 'data'

    def play_a_turn(self, environment=None):
        driver = self.enterContext(Driver(self.data, '--seed', '7', environment=environment))
        driver.reach_main_menu()
        driver.tap_text('playButtonString')
        driver.run(FIRST_CREATE, AFRICA, CONTINUE, NO_TUTORIAL, 'frames 60', *ANSWER, *END_TURN)
        return driver

    def load_first(self, environment=None):
        driver = self.enterContext(Driver(self.data, '--seed', '7', environment=environment))
        driver.reach_main_menu()
        driver.tap_text('playButtonString')
        driver.run(FIRST_START, 'frames 60')
        return driver

    def end_turns(self, driver, count=1):
        for _ in range(count):
            driver.run(*ANSWER * 4, *END_TURN)

    def notices(self, driver):
        shown = ''.join(driver.texts())
        return [notice for notice in NOTICES if notice in shown]

    def second_copy(self, environment=None, folder=None):
        return subprocess.run([BUILD / 'kaldermoor-driver', '--data', folder or self.data], input='frames 60\n',
                              capture_output=True, text=True, timeout=PATIENCE, env=environment)

    def saved_turn(self, folder, file='Profile1.json'):
        return json.loads((folder / file).read_text())['saveData']['turnNum']

    def test_only_what_the_games_own_writes_left_is_removed(self):
        self.data.mkdir()
        theirs = {'thesis.tmp': b'chapter one', 'photos.tmp': bytes(range(256)),
                  'Profile1.json.bak.tmp': b'{"saveData": {}}', 'Profile1.draft.tmp': b'notes',
                  'Profile1.0.tmp': b'zero', 'Profile1.04242.tmp': b'padded',
                  'Profile1.99999999999999999999.tmp': b'no process has so large a number'}
        for name, content in theirs.items():
            (self.data / name).write_bytes(content)
        (self.data / 'Profile1.77.tmp').symlink_to(self.data / 'thesis.tmp')
        left_by_a_crash = ['Profile1.4242.tmp', 'Profile1.4242-3.tmp']
        for name in left_by_a_crash:
            (self.data / name).write_text('{"saveData": {"turn')

        self.play_a_turn().close()
        self.assertEqual(self.saved_turn(self.data), 2)
        for name, content in theirs.items():
            self.assertEqual((self.data / name).read_bytes(), content, name)
        self.assertTrue((self.data / 'Profile1.77.tmp').is_symlink())
        for name in left_by_a_crash:
            self.assertFalse((self.data / name).exists(), name)

    def assert_kept_out(self, environment=None, folder=None):
        second = self.second_copy(environment, folder)
        self.assertEqual(second.returncode, 1)
        self.assertRegex(second.stderr, IN_USE)
        self.assertNotIn(UNLOCKED, second.stderr)

    def test_a_second_copy_is_kept_out_where_only_files_open_for_writing_lock(self):
        self.assertIn('cannot be preloaded', self.second_copy({**NFS_LOCKS, 'LD_PRELOAD': 'missing.so'}).stderr)
        with self.play_a_turn(NFS_LOCKS) as first:
            self.assert_kept_out(NFS_LOCKS)
            # A lock file that a player deleted is made again at the next save.
            (self.data / 'kaldermoor.lock').unlink()
            first.run(*ANSWER * 4, *END_TURN)
            self.assertEqual(self.saved_turn(self.data), 3)
            self.assert_kept_out(NFS_LOCKS)

    def test_where_nothing_locks_the_game_says_so_once_plays_on_and_removes_nothing(self):
        self.data.mkdir()
        leftover = self.data / 'Profile1.4242.tmp'
        leftover.write_text('perhaps a write in progress')
        with self.play_a_turn(NO_LOCKS):
            self.assertEqual(self.saved_turn(self.data), 2)
            second = self.second_copy(NO_LOCKS)
        self.assertEqual(second.returncode, 0)
        self.assertEqual(second.stderr.count(UNLOCKED), 1)
        self.assertEqual(leftover.read_text(), 'perhaps a write in progress')

    def test_a_folder_renamed_during_play_leaves_the_next_save_and_the_lock_at_its_path(self):
        with self.play_a_turn() as first:
            moved = self.data.rename(self.data.with_name('data.old'))
            first.run(*ANSWER * 4, *END_TURN)
            self.assertEqual(self.saved_turn(self.data), 3)
            self.assertEqual(self.saved_turn(moved), 2)
            self.assert_kept_out()

    def test_a_folder_renamed_where_no_other_can_be_made_stays_held_and_its_turns_are_said_to_lie_elsewhere(self):
        with self.play_a_turn() as first:
            moved = self.data.rename(self.data.with_name('data.old'))
            self.data.write_text('not a folder')
            self.end_turns(first)
            self.assertEqual(self.saved_turn(moved), 2)
            self.assertEqual(self.notices(first), [LAST_SAVE_GONE])
            self.assert_kept_out(folder=moved)

    def test_a_game_that_a_copy_saved_in_place_of_a_renamed_folder_is_kept(self):
        with self.play_a_turn() as first:
            moved = self.data.rename(self.data.with_name('data.old'))
            second = self.play_a_turn()
            self.end_turns(second, 3)
            self.assertEqual(self.saved_turn(self.data), 5)
            second.close()

            self.end_turns(first)
            self.assertEqual(self.saved_turn(self.data), 3)
            self.assertEqual(self.saved_turn(self.data, 'Profile1.damaged-1.json'), 5)
            self.assertEqual(self.saved_turn(moved), 2)
            self.assertEqual(self.notices(first), [OTHER_KEPT])

    def test_a_copy_let_in_by_a_deleted_lock_file_and_the_first_lose_no_save_to_each_other(self):
        with self.play_a_turn(NFS_LOCKS) as first:
            (self.data / 'kaldermoor.lock').unlink()
            second = self.load_first(NFS_LOCKS)
            self.end_turns(second, 4)
            self.assertEqual(self.saved_turn(self.data), 6)
            self.end_turns(first)
            self.assertEqual(self.notices(first), [SAVES_IN_USE])
            self.assertEqual(self.saved_turn(self.data), 6)
            second.close()

            self.end_turns(first)
            self.assertEqual(self.saved_turn(self.data), 4)
            self.assertEqual(self.saved_turn(self.data, 'Profile1.damaged-1.json'), 6)
            self.assertEqual(self.notices(first), [OTHER_KEPT])

    def test_the_folder_stays_locked_while_its_deleted_lock_file_is_made_again(self):
        gaps = self.data.with_name('gaps')
        watching = {**os.environ, 'LD_PRELOAD': str(BUILD / 'liblock-gaps.so'), 'KALDERMOOR_WATCHED': str(self.data),
                    'KALDERMOOR_GAPS': str(gaps)}
        with self.play_a_turn(watching) as first:
            (self.data / 'kaldermoor.lock').unlink()
            self.end_turns(first)
            self.assertEqual(self.saved_turn(self.data), 3)
            self.assert_kept_out()
        self.assertFalse(gaps.exists(), 'a copy that started in that moment would have held the folder')
        # The watch does see a folder that nobody holds.
        subprocess.run([sys.executable, '-c', f'import os; os.close(os.open({str(self.data)!r}, os.O_RDONLY))'],
                       env=watching, check=True)
        self.assertTrue(gaps.exists())


if __name__ == '__main__':
    unittest.main()
