// Races copies of the data folder's lock on a disk that cannot swap two names, with a folder or a pipe where the lock
// file belongs, and counts the races that more than one copy won:
//
//     lock-race COPIES RACES folder|pipe EINVAL|EXDEV|none
#include "platform/storage/LockRace.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

FolderLock::Rename RenameFor(const std::string& error) {
    if (error == "EINVAL") return LockRace::CannotSwap<EINVAL>;
    if (error == "EXDEV") return LockRace::CannotSwap<EXDEV>;
    return nullptr;
}

} // namespace

int main(int count, char** given) {
    if (count != 5) {
        std::fputs("usage: lock-race COPIES RACES folder|pipe EINVAL|EXDEV|none\n", stderr);
        return 2;
    }
    const int copies = std::stoi(given[1]);
    const int races = std::stoi(given[2]);
    const LockRace::Odd odd = std::string(given[3]) == "pipe" ? LockRace::Odd::Pipe : LockRace::Odd::Folder;
    FolderLock::SetRename(RenameFor(given[4]));
    int twoWriters = 0;
    int noWriter = 0;
    int barred = 0;
    for (int race = 0; race < races; ++race) {
        const TemporaryFolder folder;
        LockRace::Plant(folder.Path() / "lock", odd);
        const LockRace::Outcome outcome = LockRace::Race(folder.Path(), copies);
        twoWriters += outcome.held > 1;
        noWriter += outcome.held == 0;
        barred += outcome.barred;
    }
    fmt::print("{} copies, {} races, {} at the lock, swap {}: {} with more than one writer, {} with none, {} copies "
               "barred\n",
               copies, races, given[3], given[4], twoWriters, noWriter, barred);
    return twoWriters > 0 ? 1 : 0;
}
