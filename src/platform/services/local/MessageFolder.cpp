#include "platform/services/local/MessageFolder.h"

#include "platform/services/local/Texts.h"
#include "platform/services/local/Worker.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace Local {
namespace {

using Path = std::filesystem::path;

/// Changes within one tick of the disk's clock share a stamp, and a tick is two seconds on some disks, so a listing is
/// trusted to have seen all of them only when the folder's last change is older than this at its start.
constexpr std::chrono::seconds SETTLING{2};

} // namespace

Arrivals MessageFolder::Look() {
    Arrivals arrivals;
    std::error_code missing;
    if (!std::filesystem::exists(std::filesystem::symlink_status(folder, missing))) return arrivals;
    Faults faults;
    try {
        const Files::DropFolder messages(folder);
        for (const std::string& name : NamesToTry(messages)) {
            if (Worker::Closing()) break;
            Try(messages, name, arrivals, faults);
        }
    } catch (const Files::Refused& fault) {
        if (!std::exchange(namedFolder, true)) faults.Add(std::string(fault.what()) + "; no message is taken");
    }
    arrivals.faults = std::move(faults.named);
    if (faults.unnamed > 0) arrivals.faults.push_back(CountLine(faults.unnamed));
    return arrivals;
}

void MessageFolder::Faults::Add(std::string line) {
    if (named.size() < NAMED_IN_A_LOOK) {
        named.push_back(std::move(line));
    } else {
        ++unnamed;
    }
}

std::string MessageFolder::CountLine(size_t unnamed) const {
    return fmt::format("{}: {} more {} cannot be taken either; a look names only the first {}", folder.string(),
                       unnamed, unnamed == 1 ? "entry" : "entries", NAMED_IN_A_LOOK);
}

/// The faulty names, which wait for their next look, and the others in the folder when it may have changed.
std::vector<std::string> MessageFolder::NamesToTry(const Files::DropFolder& messages) {
    std::vector<std::string> names;
    for (const auto& [name, size] : faulty) names.push_back(name);
    if (MayHaveChanged(messages)) {
        std::optional<std::vector<std::string>> listed = List(messages);
        if (!listed) return {};
        names.insert(names.end(), listed->begin(), listed->end());
    }
    std::ranges::sort(names);
    const auto repeated = std::ranges::unique(names);
    names.erase(repeated.begin(), repeated.end());
    return names;
}

bool MessageFolder::MayHaveChanged(const Files::DropFolder& messages) const {
    return !listedAt || !settled || *listedAt != messages.Own();
}

/// The messages' names, none when the worker began closing before the end. Forgets the names that are gone.
std::optional<std::vector<std::string>> MessageFolder::List(const Files::DropFolder& messages) {
    const auto started = std::chrono::system_clock::now().time_since_epoch();
    const Stamp stamp = messages.Own();
    std::optional<std::vector<std::string>> names = messages.Names(Worker::Closing);
    if (!names) return {};
    std::erase_if(*names, [](const std::string& name) { return Path(name).extension() != ".json"; });
    std::ranges::sort(*names);
    ForgetAllBut(*names);
    listedAt = stamp;
    settled = stamp.changed + SETTLING < started;
    return names;
}

void MessageFolder::ForgetAllBut(const std::vector<std::string>& sortedNames) {
    const auto gone = [&sortedNames](const auto& entry) {
        return !std::ranges::binary_search(sortedNames, entry.first);
    };
    std::erase_if(refused, gone);
    std::erase_if(faulty, gone);
}

void MessageFolder::Forget(const std::string& name) {
    refused.erase(name);
    faulty.erase(name);
}

void MessageFolder::Try(const Files::DropFolder& messages, const std::string& name, Arrivals& arrivals,
                        Faults& faults) {
    std::optional<Stamp> stamp;
    try {
        stamp = messages.StampOf(name);
        if (!stamp) return Forget(name);
        if (IsRefusedAsItIs(name, stamp)) return;
        std::optional<TextsByKey> message = Take(messages, name);
        if (message) arrivals.messages.push_back(std::move(*message));
    } catch (const Files::Refused& fault) {
        Refuse(name, stamp, fault, faults);
    } catch (const std::exception& fault) {
        faults.Add(fault.what());
    }
}

/// A name that could not even be stamped is unchanged as long as that stays so.
bool MessageFolder::IsRefusedAsItIs(const std::string& name, const std::optional<Stamp>& stamp) const {
    const auto found = refused.find(name);
    return found != refused.end() && found->second == stamp;
}

/// Named once for each time it is tried: when it is new, and each time it changes.
void MessageFolder::Refuse(const std::string& name, const std::optional<Stamp>& stamp, const std::exception& fault,
                           Faults& faults) {
    if (IsRefusedAsItIs(name, stamp)) return;
    faulty.erase(name);
    refused.insert_or_assign(name, stamp);
    faults.Add(fault.what());
}

/// Removes a message from the folder; none when the file is gone or may still be being written. Throws for one that
/// cannot be understood, which is renamed `.bad`, and `Refused` for one that is left where it is.
std::optional<TextsByKey> MessageFolder::Take(const Files::DropFolder& messages, const std::string& name) {
    std::optional<std::string> json;
    try {
        json = messages.Read(name);
        if (!json) {
            Forget(name);
            return {};
        }
        const Texts texts = ParseTexts(*json, folder / name);
        messages.Remove(name);
        Forget(name);
        return TextsByKey(texts.begin(), texts.end());
    } catch (const Files::Refused&) {
        throw;
    } catch (const std::exception&) {
        if (MayBeUnfinished(name, json.value_or(""))) return {};
        Forget(name);
        messages.Rename(name, name + ".bad");
        throw;
    }
}

/// A faulty file is given up only when it has stayed the same between two looks.
bool MessageFolder::MayBeUnfinished(const std::string& name, const std::string& content) {
    return std::exchange(faulty[name], content.size()) != content.size();
}

} // namespace Local
