#include "platform/sdl/file_storage.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

namespace fs = std::filesystem;

class FileStorageTest : public testing::Test {
protected:
    void TearDown() override { fs::remove_all(root); }

    fs::path root = fs::temp_directory_path() / ("kaldermoor-storage-" + std::to_string(getpid()));
    fs::path folder = root / "not" / "made";
    FileStorage storage{folder};
};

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
    ASSERT_TRUE(storage.write("huge", std::string(Storage::largestRecord + 1, ' ')));
    fs::create_directories(folder / "folder.json" / "content");
    EXPECT_EQ(storage.read("huge").problem, "it is too large");
    EXPECT_EQ(storage.read("folder").problem, "it is not a file");
    EXPECT_FALSE(storage.remove("folder"));
}

TEST_F(FileStorageTest, AWriteThatRunsOutOfRoomFailsAndKeepsTheOldText) {
    ASSERT_TRUE(storage.write("slot", "old"));
    const pid_t child = fork();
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
}

} // namespace
