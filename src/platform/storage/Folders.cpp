#include "platform/storage/Folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr size_t LARGEST_USER_ENTRY = 1 << 20;

fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

/// A service or a cleaned environment may leave HOME out, and the user database still knows the way.
fs::path HomeOfUser() {
    std::vector<char> buffer(1024);
    passwd entry{};
    passwd* found = nullptr;
    int failure = 0;
    while ((failure = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < LARGEST_USER_ENTRY) {
        buffer.resize(buffer.size() * 2);
    }
    fs::path home = found && found->pw_dir ? found->pw_dir : "";
    if (!home.is_absolute()) {
        throw std::runtime_error("cannot tell where the data folder belongs: HOME is not set, and the user database "
                                 "names no home folder" +
                                 (failure ? std::string(" (") + std::strerror(failure) + ")" : std::string()));
    }
    return home;
}

fs::path HomeFolder() {
    const fs::path home = FromEnvironment("HOME");
    return home.is_absolute() ? home : HomeOfUser();
}

} // namespace

fs::path Folders::OfProgram() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path Folders::UserData(std::string_view application) {
    const fs::path chosen = FromEnvironment("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : HomeFolder() / ".local/share") / application;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = (fs::temp_directory_path() / "game-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

FolderLock::FolderLock(const fs::path& folder) {
    const fs::path file = folder / "lock";
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (!failure) {
        descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (descriptor < 0) failure.assign(errno, std::generic_category());
    }
    if (!failure && flock(descriptor, LOCK_EX | LOCK_NB) != 0) failure.assign(errno, std::generic_category());
    inUse = failure == std::errc::operation_would_block;
    if (failure && !inUse) fault = "cannot lock " + file.string() + ": " + failure.message();
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}
