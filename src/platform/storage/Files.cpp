#include "platform/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <system_error>

namespace {

[[noreturn]] void ThrowLastError(const char* action, const std::filesystem::path& file) {
    throw std::system_error(errno, std::generic_category(), std::string(action) + " " + file.string());
}

class Descriptor {
public:
    Descriptor(const std::filesystem::path& file, int flags) : number(open(file.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    const int number;
};

void WriteAndSync(const std::filesystem::path& file, std::string_view bytes) {
    const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (out.number < 0) ThrowLastError("cannot write", file);
    while (!bytes.empty()) {
        const ssize_t written = write(out.number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) ThrowLastError("cannot write", file);
        if (written > 0) bytes.remove_prefix(written);
    }
    if (fsync(out.number) != 0) ThrowLastError("cannot write", file);
}

} // namespace

namespace Files {

std::optional<std::string> Read(const std::filesystem::path& file) {
    const Descriptor in(file, O_RDONLY);
    if (in.number < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        ThrowLastError("cannot read", file);
    }
    std::string bytes;
    std::array<char, 16384> block{};
    while (true) {
        const ssize_t count = read(in.number, block.data(), block.size());
        if (count == 0) return bytes;
        if (count > 0) bytes.append(block.data(), count);
        if (count < 0 && errno != EINTR) ThrowLastError("cannot read", file);
    }
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    std::filesystem::create_directories(folder);
    const std::filesystem::path temporary = file.string() + ".tmp";
    try {
        WriteAndSync(temporary, bytes);
        std::filesystem::rename(temporary, file);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    // The new name must survive a power cut too. Not every file system can sync a folder, and that is no failure.
    fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY).number);
}

std::filesystem::path NameAside(const std::filesystem::path& file) {
    std::error_code failure;
    std::filesystem::path aside = file.string() + ".unreadable";
    for (int number = 2; std::filesystem::exists(aside, failure); ++number) {
        aside = file.string() + ".unreadable" + std::to_string(number);
    }
    return aside;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = NameAside(file);
    std::error_code failure;
    std::filesystem::rename(file, aside, failure);
    if (failure) return {};
    return aside;
}

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path aside = NameAside(file);
    try {
        Write(aside, bytes);
        return aside;
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace Files
