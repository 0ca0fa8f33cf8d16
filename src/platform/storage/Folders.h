#pragma once

#include <filesystem>
#include <string_view>

namespace Folders {

/// Where the running program lies.
std::filesystem::path OfProgram();
/// Where this user's data of the named application belongs.
std::filesystem::path UserData(std::string_view application);

} // namespace Folders

/// A new empty folder that is deleted, with all in it, together with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};
