/*
 * Drives FileStorage against a real folder and puts in its way what a disk can hold: full space,
 * moved folders, planted files, other programs' locks and other users' rights. Each test gets a
 * fresh folder and a storage that holds it, and many then start a second storage on the same
 * folder to see it refused with FolderInUse. Cases that need a lesser user or a file size limit
 * run in a forked child, which reports by its exit status alone, since a failed expectation there
 * would not reach the parent. The tests about rights are skipped unless they run as root.
 */
#include "platform/sdl/file_storage.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <map>

namespace {

namespace fs = std::filesystem;

class FileStorageTest : public testing::Test {
protected:
    // Runs while the storage member still exists, so the folder is removed from under it.
    void TearDown() override { fs::remove_all(root); }

    /// Runs the work in a child process as the user nobody, and answers the child's exit status.
    int asNobody(const std::function<bool()>& work) {
        // Others may pass through root but not list it, which is just enough for nobody to reach
        // the folders inside by name.
        fs::permissions(root, fs::perms::owner_all | fs::perms::others_exec);
        const pid_t child = fork();
        // The group goes first, because after setuid the process has no right left to change it.
        // _exit skips the destructors and exit handlers that the child has inherited from the test
        // program.
        if (child == 0)
            _exit(setgid(nobody) == 0 && setuid(nobody) == 0 && work() ? 0 : 1);
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    static constexpr uid_t nobody = 65534;

    // These three are initialised in this order, and each needs the one before. The process id
    // keeps test programs that run at once apart.
    fs::path root = fs::temp_directory_path() / ("kaldermoor-storage-" + std::to_string(getpid()));
    // Two levels that do not exist yet, so the storage has to make the whole path. Some tests put
    // files here before they write a record.
    fs::path folder = root / "not" / "made";
    FileStorage storage{folder};
};

// The second round finds "slot.damaged-1" taken and has to move on to "slot.damaged-2" instead of
// replacing the first text.
TEST_F(FileStorageTest, KeepsEveryRecordThatIsSetAside) {
    for (const std::string text : {"first", "second"}) {
        ASSERT_TRUE(storage.write("slot", text));
        EXPECT_EQ(storage.read("slot").text, text);
        ASSERT_TRUE(storage.setAside("slot"));
        EXPECT_FALSE(storage.read("slot").exists);
    }
    EXPECT_EQ(storage.read("slot.damaged-1").text, "first");
    EXPECT_EQ(storage.read("slot.damaged-2").text, "second");
}

TEST_F(FileStorageTest, NamesTheProblemOfWhatCannotBeARecord) {
    // One byte over the limit. Writing does not refuse it, only reading does.
    ASSERT_TRUE(storage.write("huge", std::string(Storage::largestRecord + 1, ' ')));
    // The content inside matters: a folder that is not empty withstands a plain remove.
    fs::create_directories(folder / "folder.json" / "content");
    EXPECT_EQ(storage.read("huge").problem, "it is too large");
    EXPECT_EQ(storage.read("folder").problem, "it is not a file");
    EXPECT_FALSE(storage.remove("folder"));
}

TEST_F(FileStorageTest, AFolderDeletedDuringPlayIsMadeAgainAtTheNextWrite) {
    ASSERT_TRUE(storage.write("slot", "first"));
    fs::remove_all(root);
    EXPECT_FALSE(storage.read("slot").exists);
    ASSERT_TRUE(storage.write("slot", "second"));
    EXPECT_EQ(storage.read("slot").text, "second");
}

// The lock belongs to the opened folder and not to its path, so it goes along with the rename.
TEST_F(FileStorageTest, AFolderMovedAwayStaysLockedUntilOneAtItsPathIs) {
    ASSERT_TRUE(storage.write("slot", "first"));
    const fs::path moved = root / "moved";
    fs::rename(folder, moved);
    // A plain file at the path keeps the storage from making a new folder there, so the write has
    // to fail.
    std::ofstream(folder) << "not a folder";
    EXPECT_FALSE(storage.write("slot", "second"));
    EXPECT_THROW(FileStorage{moved}, FolderInUse) << "a copy started on the moved folder would play on its saves";

    fs::remove(folder);
    fs::rename(moved, folder);
    EXPECT_TRUE(storage.write("slot", "third"));
    EXPECT_EQ(storage.read("slot").text, "third");
}

TEST_F(FileStorageTest, AWriteThatRunsOutOfRoomFailsAndKeepsTheOldText) {
    ASSERT_TRUE(storage.write("slot", "old"));
    const pid_t child = fork();
    // The limit is set in the child because it would hold for the whole test program. Past it the
    // system sends SIGXFSZ, which by default ends the process; once ignored, the write call fails
    // with an error that the storage can handle. The text has 23 bytes, so about half of it fits.
    // The child exits with 0 if the write reported failure.
    if (child == 0) {
        const rlimit tenBytes = {10, 10};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tenBytes);
        _exit(storage.write("slot", "far more than ten bytes") ? 1 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(storage.read("slot").text, "old");
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_NE(entry.path().extension(), ".tmp") << "the half-written file is left behind";
}

TEST_F(FileStorageTest, WhatIsPlantedUnderItsNamesIsSetAsideAndNeverWrittenThrough) {
    const fs::path outside = root / "outside.json";
    // A pipe would block a reader that simply opened it, a link would carry a write to the file
    // outside, and a folder cannot be replaced by renaming a file over it.
    const std::map<std::string, std::function<void(const fs::path&)>> kinds = {
        {"pipe", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"link", [&](const fs::path& path) { fs::create_symlink(outside, path); }},
        {"folder", [](const fs::path& path) { fs::create_directories(path / "inside"); }},
    };
    const std::string temporary = "slot." + std::to_string(getpid()) + ".tmp";
    for (const auto& [kind, plant] : kinds) {
        SCOPED_TRACE(kind);
        std::ofstream(outside) << "not a save";
        // The first name is the record, the second is where it would be set aside, and the third
        // has the process id in it as a temporary file of this very process would.
        for (const std::string name : {"slot.json", "slot.damaged-1.json", temporary.c_str()})
            plant(folder / name);

        EXPECT_TRUE(storage.read("slot").exists);
        EXPECT_NE(storage.read("slot").problem, "");
        ASSERT_TRUE(storage.setAside("slot"));
        ASSERT_TRUE(storage.write("slot", "new"));
        EXPECT_EQ(storage.read("slot").text, "new");
        // symlink_status looks at the entry itself and does not follow a link. The planted
        // "damaged-1" has to survive, so the record went to "damaged-2".
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder / "slot.damaged-1.json")));
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder / "slot.damaged-2.json")));
        std::string kept;
        std::getline(std::ifstream(outside), kept);
        EXPECT_EQ(kept, "not a save");
        // mkfifo and create_symlink fail on a name that is taken, so the next kind needs an empty
        // folder.
        for (const auto& entry : fs::directory_iterator(folder))
            fs::remove_all(entry.path());
    }
}

// A hard link is a second name of the same file, so the lock taken through "theirs" also covers
// the lock name. The link count of 2 at the end shows that the storage neither deleted nor
// replaced that name.
TEST_F(FileStorageTest, ALockFileOfTwoNamesWasPlantedAndKeepsNoCopyOut) {
    const fs::path planted = root / "planted";
    fs::create_directories(planted);
    std::ofstream(planted / "theirs") << "another program's";
    fs::create_hard_link(planted / "theirs", planted / FileStorage::lockName);
    const int theirs = open((planted / "theirs").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(theirs, LOCK_EX | LOCK_NB), 0);

    FileStorage beside(planted);
    EXPECT_TRUE(beside.write("slot", "saved"));
    EXPECT_EQ(fs::hard_link_count(planted / "theirs"), 2);
    // flock tells apart separately opened descriptors even within one process, so a second storage
    // here is refused just as another program would be.
    EXPECT_THROW(FileStorage{planted}, FolderInUse) << "the folder's own lock still keeps a second copy out";
    close(theirs);
}

TEST_F(FileStorageTest, ALockFileOfOneNameThatAnotherProgramLocksInPlaceOfTheGamesKeepsNoSavesOut) {
    const fs::path theirs = folder / "theirs";
    std::ofstream(theirs) << "another program's";
    const UniqueFile held(open(theirs.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(flock(held.get(), LOCK_EX | LOCK_NB), 0);
    ASSERT_TRUE(storage.write("slot", "first"));
    // The rename replaces whatever had the lock name, and the other program's lock stays on the
    // file under its new name.
    fs::rename(theirs, folder / FileStorage::lockName);

    EXPECT_TRUE(storage.write("slot", "second"));
    EXPECT_EQ(storage.read("slot").text, "second");
    EXPECT_THROW(FileStorage{folder}, FolderInUse) << "the folder's own lock still keeps a second copy out";
}

TEST_F(FileStorageTest, AnotherUsersLeftoverInASharedFolderStays) {
    if (geteuid() != 0)
        GTEST_SKIP() << "acting as another user needs root";
    const fs::path shared = root / "shared";
    fs::create_directories(shared);
    fs::permissions(shared, fs::perms::all);
    std::ofstream(shared / "slot.4242.tmp") << "theirs";
    // Nobody cannot open this file, but could delete it, since the folder is writable by all and
    // has no sticky bit. That it stays is therefore up to the storage.
    fs::permissions(shared / "slot.4242.tmp", fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_EQ(asNobody([&] { return FileStorage(shared).write("slot", "ours"); }), 0);
    EXPECT_TRUE(fs::exists(shared / "slot.4242.tmp"));
}

TEST_F(FileStorageTest, AFolderThatCannotBeReadHidesNoRecordThatIsThere) {
    if (geteuid() != 0)
        GTEST_SKIP() << "a folder that root cannot read needs another user";
    const fs::path locked = root / "locked";
    fs::create_directories(locked);
    std::ofstream(locked / "slot.json") << "a game";
    ASSERT_EQ(chown(locked.c_str(), nobody, nobody), 0);
    // Without the read right the folder cannot be listed or opened for reading, though files in it
    // can still be reached by name.
    fs::permissions(locked, fs::perms::owner_write | fs::perms::owner_exec);

    // The record counts as present but unknown, so it cannot be taken for an empty slot, while a
    // name that is not there is still reported as absent. The write is refused so that the game it
    // cannot vouch for is kept.
    EXPECT_EQ(asNobody([&] {
                  FileStorage storage(locked);
                  const Storage::Reading slot = storage.read("slot");
                  return slot.exists && slot.unknown && !storage.read("other").exists && !storage.write("slot", "new");
              }),
              0);
    std::string kept;
    std::getline(std::ifstream(locked / "slot.json"), kept);
    EXPECT_EQ(kept, "a game");
}

TEST_F(FileStorageTest, AFolderWhosePathCannotBeFollowedForAWhileStaysHeldAndIsNotWritten) {
    if (geteuid() != 0)
        GTEST_SKIP() << "a path that root cannot follow needs another user";
    const fs::path parent = root / "parent";
    fs::create_directories(parent);
    ASSERT_EQ(chown(parent.c_str(), nobody, nobody), 0);

    EXPECT_EQ(asNobody([&] {
                  FileStorage storage(parent / "data");
                  const bool first = storage.write("slot", "first");
                  // With no rights on the parent, the path to "data" cannot be followed, even by
                  // its owner. The owner can still give the rights back, which the child does
                  // below.
                  fs::permissions(parent, fs::perms::none);
                  const bool held = !storage.write("slot", "second") && storage.read("slot").unknown;
                  fs::permissions(parent, fs::perms::owner_all);
                  bool keptOut = false;
                  try {
                      // The path works again, and the first storage must have kept its lock
                      // throughout, or this second one would get in.
                      FileStorage second(parent / "data");
                  } catch (const FolderInUse&) {
                      keptOut = true;
                  }
                  return first && held && keptOut && storage.write("slot", "third");
              }),
              0);
    std::string kept;
    std::getline(std::ifstream(parent / "data" / "slot.json"), kept);
    EXPECT_EQ(kept, "third");
}

} // namespace
