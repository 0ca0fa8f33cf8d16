#pragma once

#include "platform/services/Services.h"
#include "platform/storage/Files.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Local {

/// What one look at the messages folder brought: the messages taken, in the order of their names, and the lines that
/// name its faults.
struct Arrivals {
    std::vector<TextsByKey> messages;
    std::vector<std::string> faults;
};

/// The folder that messages are dropped into, looked at on one worker alone: make it once with `Create`, then call
/// `Look` now and then and hand on what it brings. A name is tried when it is new, and again only when it has
/// changed, so that a folder full of things that are no messages costs a listing each time something in it is added,
/// removed or renamed, and nothing in between. Nothing outside the real folder is read, moved or removed: a link in
/// its place or in it is refused.
class MessageFolder {
public:
    using Stamp = Files::DropFolder::Stamp;

    /// One look names at most this many entries that it cannot take, and then says in one line how many more there
    /// were, so that a folder of thousands of them fills no one's screen.
    static constexpr size_t NAMED_IN_A_LOOK = 30;

    explicit MessageFolder(std::filesystem::path path) : folder(std::move(path)) {}

    void Create() const { Files::MakeFolder(folder); }

    /// Takes what arrived or changed since the last look. Once the worker is closing it takes nothing more, so that
    /// quitting waits on no listing and what is left stays for the next start. A folder that cannot be opened is named
    /// once and holds none.
    Arrivals Look();

private:
    /// One look's faults: the first few named, the rest counted.
    struct Faults {
        std::vector<std::string> named;
        size_t unnamed = 0;

        void Add(std::string line);
    };

    std::vector<std::string> NamesToTry(const Files::DropFolder& messages);
    bool MayHaveChanged(const Files::DropFolder& messages) const;
    std::optional<std::vector<std::string>> List(const Files::DropFolder& messages);
    void ForgetAllBut(const std::vector<std::string>& sortedNames);
    void Forget(const std::string& name);
    void Try(const Files::DropFolder& messages, const std::string& name, Arrivals& arrivals, Faults& faults);
    bool IsRefusedAsItIs(const std::string& name, const std::optional<Stamp>& stamp) const;
    void Refuse(const std::string& name, const std::optional<Stamp>& stamp, const std::exception& fault,
                Faults& faults);
    std::optional<TextsByKey> Take(const Files::DropFolder& messages, const std::string& name);
    bool MayBeUnfinished(const std::string& name, const std::string& content);
    std::string CountLine(size_t unnamed) const;

    const std::filesystem::path folder;
    /// Faulty files by the size they had at their last look.
    std::map<std::string, std::optional<size_t>> faulty;
    /// By the stamp they had when they were refused, or none when they could not be stamped.
    std::map<std::string, std::optional<Stamp>> refused;
    std::optional<Stamp> listedAt;
    bool settled = false;
    bool namedFolder = false;
};

} // namespace Local
