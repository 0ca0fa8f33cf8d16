/*
 * Writes lines to stderr and then passes them to the listeners of `onLine`. The switch is tested
 * in `Info`, `Warning` and `Error`, not in `Write`, so `Errors::Report` gets through with the log
 * off.
 */
#include "platform/core/Log.h"

#include "platform/core/Errors.h"
#include "platform/core/PerGame.h"

#include <fmt/format.h>

#include <cstdio>

namespace {

PerGame<bool> logEnabled;
PerGame<int> errorCount;

void Print(std::string_view prefix, std::string_view line) {
    std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

void Write(Log::Level level, std::string_view prefix, std::string_view line) {
    Print(prefix, line);
    // A listener that logs or fails would otherwise be called without end.
    static bool announcing = false;
    // A line written from within a listener is still printed; only its announcement is skipped.
    if (std::exchange(announcing, true)) return;
    Log::onLine.Raise(level, line);
    announcing = false;
}

} // namespace

namespace Log {

void Info(std::string_view line) {
    if (IsEnabled()) Write(Level::Info, "", line);
}

void Warning(std::string_view line) {
    if (IsEnabled()) Write(Level::Warning, "log warning: ", line);
}

void Error(std::string_view line) {
    if (IsEnabled()) Write(Level::Error, "log error: ", line);
}

void SetEnabled(bool enabled) { logEnabled = enabled; }
bool IsEnabled() { return *logEnabled; }
void Notice(std::string_view line) { Print("", line); }

} // namespace Log

void Errors::Report(std::string_view message) {
    // Counted before the announcement, so a listener that asks for the count finds this error
    // included.
    ++*errorCount;
    Write(Log::Level::Error, "error: ", message);
}

int Errors::Count() { return *errorCount; }
