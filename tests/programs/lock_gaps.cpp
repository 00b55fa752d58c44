// Loaded into the game to catch a moment in which it holds no lock on its data folder, as a copy of the game that
// started in that moment would: after each close of a descriptor of the folder that KALDERMOOR_WATCHED names, it tries
// to lock the folder itself, and adds a line to the file that KALDERMOOR_GAPS names whenever it can.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace {

bool isFolder(int file, const char* folder) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(file, &opened) == 0 && ::stat(folder, &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

} // namespace

extern "C" int close(int file) {
    using Close = int (*)(int);
    static const auto real = reinterpret_cast<Close>(::dlsym(RTLD_NEXT, "close"));
    const char* const watched = std::getenv("KALDERMOOR_WATCHED");
    const bool ofFolder = watched != nullptr && isFolder(file, watched);
    const int closed = real(file);
    if (ofFolder) {
        const int probe = ::open(watched, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (probe >= 0 && ::flock(probe, LOCK_EX | LOCK_NB) == 0)
            std::ofstream(std::getenv("KALDERMOOR_GAPS"), std::ios::app) << "the folder was free\n";
        if (probe >= 0)
            real(probe);
    }
    return closed;
}
