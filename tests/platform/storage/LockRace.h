#pragma once

#include "platform/storage/Folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

/// Copies of the game started on one data folder at the same moment, each in a process of its own, as when a player
/// opens the game twice in a row: how many of them came to hold its lock.
namespace LockRace {

/// What lies at the lock's name instead of a file.
enum class Odd { Folder, Pipe };

inline void Plant(const std::filesystem::path& lock, Odd odd) {
    if (odd == Odd::Folder) {
        std::filesystem::create_directories(lock);
        std::ofstream(lock / "inside") << "kept";
    } else if (mkfifo(lock.c_str(), 0600) != 0) {
        throw std::runtime_error("cannot make a pipe at " + lock.string());
    }
}

/// A file system that cannot swap two names, which answers `ERROR`; it moves a name as any other does.
template <int ERROR> int CannotSwap(int folder, const char* from, const char* to, unsigned flags) {
    if (flags & RENAME_EXCHANGE) {
        errno = ERROR;
        return -1;
    }
    return renameat2(folder, from, folder, to, flags);
}

/// Puts `rename` in the place of the system's for the lock until the end of the scope.
class RenamingAs {
public:
    explicit RenamingAs(FolderLock::Rename rename) { FolderLock::SetRename(rename); }
    RenamingAs(const RenamingAs&) = delete;
    RenamingAs& operator=(const RenamingAs&) = delete;
    ~RenamingAs() { FolderLock::SetRename(nullptr); }
};

struct Outcome {
    int held = 0;
    int inUse = 0;
    int barred = 0;
};

/// Each copy keeps what it took until every one has tried, so that two holding the lock at once are both counted.
inline Outcome Race(const std::filesystem::path& folder, int copies) {
    int start[2];
    int told[2];
    int done[2];
    if (pipe(start) != 0 || pipe(told) != 0 || pipe(done) != 0) throw std::runtime_error("no pipes for a race");
    std::vector<pid_t> children;
    for (int copy = 0; copy < copies; ++copy) {
        const pid_t child = fork();
        if (child != 0) {
            children.push_back(child);
            continue;
        }
        close(start[1]);
        close(told[0]);
        close(done[1]);
        char ignored = 0;
        static_cast<void>(read(start[0], &ignored, 1));
        const FolderLock lock(folder);
        const char outcome = lock.InUse() ? 'U' : lock.Fault() ? 'B' : 'H';
        static_cast<void>(write(told[1], &outcome, 1));
        static_cast<void>(read(done[0], &ignored, 1));
        _exit(0);
    }
    close(start[0]);
    close(told[1]);
    close(done[0]);
    close(start[1]);
    Outcome outcome;
    char said = 0;
    for (int heard = 0; heard < copies && read(told[0], &said, 1) == 1; ++heard) {
        ++(said == 'H' ? outcome.held : said == 'U' ? outcome.inUse : outcome.barred);
    }
    close(done[1]);
    close(told[0]);
    for (const pid_t child : children) waitpid(child, nullptr, 0);
    return outcome;
}

} // namespace LockRace
