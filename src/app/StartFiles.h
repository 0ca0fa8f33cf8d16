#pragma once

#include <optional>
#include <stdexcept>
#include <string>

class Fonts;
struct Services;

/// Something that keeps the game from starting. `what` is the line for stderr; the rest is what the window shows.
class StartFault : public std::runtime_error {
public:
    /// A file that the game cannot start without is missing or damaged.
    StartFault(std::string fileAndFault, bool textsCanBeDrawn)
        : std::runtime_error("cannot start: " + fileAndFault), title("Toffee Trail cannot start"),
          fault(std::move(fileAndFault)),
          hint("Installing the game again puts its files right. Close this window to quit."),
          drawable(textsCanBeDrawn) {}
    /// Any other reason, with its own line for stderr and its own words for the window.
    StartFault(const std::string& line, std::string heading, std::string shownFault, std::string advice)
        : std::runtime_error(line), title(std::move(heading)), fault(std::move(shownFault)), hint(std::move(advice)),
          drawable(true) {}

    const std::string title;
    /// Names what is wrong, such as the file and its fault.
    const std::string fault;
    /// What the player can do about it.
    const std::string hint;
    /// False when the fault is in the fonts themselves.
    const bool drawable;
};

/// Reads each file that the game cannot start without, in the running engine's resources: the app's settings, the
/// index of the art and, when `fonts` is given, both fonts. Throws `StartFault` for the first one that does not read.
void CheckStartFiles(Services& services, Fonts* fonts);
