/*
 * Sends messages to the debug log and mirrors them into an on-screen text. The plain and tagged
 * functions of all three levels meet in `Write`, where `isDebug` silences both outputs together.
 * `LogException` obeys the same switch but goes to the log alone.
 */
#include "foundation/kit/Debug.h"

#include "platform/core/Log.h"
#include "platform/draw/Text.h"

#include <fmt/format.h>

namespace Brannock::DEBUG {
namespace {

// Empty until `Init` supplies a text; until then the log still gets its lines and the screen part
// is skipped.
Ref<Text> text;

void Write(void (*toLog)(std::string_view), std::string_view type, std::string_view message) {
    if (!isDebug) return;
    toLog(message);
    AppendTextDebug(message, type);
}

// The tag "Net" with the message "lost" gives "Net:", a tab and "lost".
std::string Tagged(std::string_view tag, std::string_view message) { return fmt::format("{}:\t{}", tag, message); }

} // namespace

void Init(Ref<Text> screenText, bool debug) {
    text = screenText;
    isDebug = debug;
}

void Log(std::string_view message) { Write(::Log::Info, "Log", message); }
void LogWarning(std::string_view message) { Write(::Log::Warning, "LogWarning", message); }
void LogError(std::string_view message) { Write(::Log::Error, "LogError", message); }
void Log(std::string_view tag, std::string_view message) { Log(Tagged(tag, message)); }
void LogWarning(std::string_view tag, std::string_view message) { LogWarning(Tagged(tag, message)); }
void LogError(std::string_view tag, std::string_view message) { LogError(Tagged(tag, message)); }

void LogException(const std::exception& exception) {
    if (isDebug) ::Log::Error(exception.what());
}

// Does not look at `isDebug` itself, so a direct call writes to the screen even when logging is
// off. The text keeps growing until `ClearLog`.
void AppendTextDebug(std::string_view message, std::string_view type) {
    if (text) text->text += fmt::format("\n\n{}\n{}", type, message);
}

void ClearLog() {
    if (text) text->text.clear();
}

} // namespace Brannock::DEBUG
