/*
 * Checks how the folder for the saves is derived from the two directory settings, first on paths
 * alone and then with a real storage behind a symbolic link. The table needs no disk, while the
 * link test makes a folder of its own under the temporary directory and removes it at the end.
 */
#include "platform/sdl/data_folder.h"
#include "platform/sdl/file_storage.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <optional>

namespace {

TEST(DataFolder, FollowsTheBaseDirectoryRulesAndIgnoresWhatIsNotAnAbsolutePath) {
    struct Case {
        const char* dataHome;
        const char* home;
        // Empty where neither setting is an absolute path, and a FatalError is expected instead of
        // a folder.
        std::optional<const char*> folder;
    };
    const Case cases[] = {
        {"/data/home", "/home/ayse", "/data/home/Ostrakai/Kaldermoor"},
        {"/data/home/", nullptr, "/data/home/Ostrakai/Kaldermoor"},
        {nullptr, "/home/ayse", "/home/ayse/.local/share/Ostrakai/Kaldermoor"},
        {"", "/home/ayse", "/home/ayse/.local/share/Ostrakai/Kaldermoor"},
        {"data", "/home/ayse", "/home/ayse/.local/share/Ostrakai/Kaldermoor"},
        {"./data", "/home/ayse", "/home/ayse/.local/share/Ostrakai/Kaldermoor"},
        {nullptr, nullptr, std::nullopt},
        {"", "", std::nullopt},
        {"data", "home/ayse", std::nullopt},
    };
    for (const auto& [dataHome, home, folder] : cases) {
        SCOPED_TRACE(std::string(dataHome ? dataHome : "(unset)") + ", " + (home ? home : "(unset)"));
        if (folder)
            EXPECT_EQ(userDataFolder(dataHome, home).lexically_normal(), std::filesystem::path(*folder));
        else
            EXPECT_THROW(userDataFolder(dataHome, home), FatalError);
    }
}

TEST(DataFolder, ALinkedDataHomeKeepsTheSavesWhereTheLinkLeads) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("kaldermoor-data-home-" + std::to_string(getpid()));
    fs::create_directories(root / "elsewhere");
    fs::create_directory_symlink(root / "elsewhere", root / "link");
    {
        // The inner block ends the storage before its file is read and its folder removed.
        FileStorage storage(userDataFolder((root / "link").c_str(), nullptr));
        ASSERT_TRUE(storage.write("Profile1", "saved"));
    }
    std::string saved;
    std::getline(std::ifstream(root / "elsewhere/Ostrakai/Kaldermoor/Profile1.json"), saved);
    EXPECT_EQ(saved, "saved");
    // remove_all deletes the link itself without following it, and "elsewhere" goes as a part of
    // root.
    fs::remove_all(root);
}

} // namespace
