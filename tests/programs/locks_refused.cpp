// Loaded into the game to imitate file systems that lock less than a local disk does. By default it refuses locks as
// NFS does, on anything not open for writing, folders included; with KALDERMOOR_NO_LOCKS set, on everything.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>

extern "C" int flock(int file, int operation) {
    if (std::getenv("KALDERMOOR_NO_LOCKS") != nullptr) {
        errno = ENOLCK;
        return -1;
    }
    if ((::fcntl(file, F_GETFL) & O_ACCMODE) == O_RDONLY) {
        errno = EBADF;
        return -1;
    }
    using Flock = int (*)(int, int);
    static const auto real = reinterpret_cast<Flock>(::dlsym(RTLD_NEXT, "flock"));
    return real(file, operation);
}
