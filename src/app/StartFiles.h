#pragma once

#include <optional>
#include <stdexcept>
#include <string>

class Fonts;
struct Services;

/// A file that the game cannot start without is missing or damaged. `what` is the line for stderr.
class StartFault : public std::runtime_error {
public:
    StartFault(std::string fileAndFault, bool textsCanBeDrawn)
        : std::runtime_error("cannot start: " + fileAndFault), fault(std::move(fileAndFault)),
          drawable(textsCanBeDrawn) {}

    /// Names the file and what is wrong with it.
    const std::string fault;
    /// False when the fault is in the fonts themselves.
    const bool drawable;
};

/// Reads each file that the game cannot start without, in the running engine's resources: the app's settings, the
/// index of the art and, when `fonts` is given, both fonts. Throws `StartFault` for the first one that does not read.
void CheckStartFiles(Services& services, Fonts* fonts);
