#pragma once

#include "platform/core/Event.h"

#include <string_view>

/// The debug log. It is for developers and carries no behaviour; faults of the program go to `Errors` instead.
namespace Log {

enum class Level { Info, Warning, Error };

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

/// While the log is off, which it is until someone turns it on, the three calls above do nothing.
void SetEnabled(bool enabled);
bool IsEnabled();

/// Tells the user of a problem outside the program, such as a bad file: one line on stderr, log on or off.
void Notice(std::string_view line);

/// Raised for every line that is written, and for every reported error.
inline Event<Level, std::string_view> onLine;

} // namespace Log
