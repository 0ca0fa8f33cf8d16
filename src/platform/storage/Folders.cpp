#include "platform/storage/Folders.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

} // namespace

fs::path Folders::OfProgram() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path Folders::UserData(std::string_view application) {
    const fs::path chosen = FromEnvironment("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : FromEnvironment("HOME") / ".local/share") / application;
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
