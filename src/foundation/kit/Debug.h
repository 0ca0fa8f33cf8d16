#pragma once

#include "foundation/Forward.h"
#include "platform/core/PerGame.h"

#include <exception>
#include <string_view>

/// A tagged logger over the debug log, which can mirror its lines into an on-screen text.
namespace Brannock::DEBUG {

inline PerGame<bool> isDebug{true};

void Init(Ref<Text> screenText, bool debug);
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void Log(std::string_view tag, std::string_view message);
void LogWarning(std::string_view tag, std::string_view message);
void LogError(std::string_view tag, std::string_view message);
void LogException(const std::exception& exception);
void AppendTextDebug(std::string_view message, std::string_view type);
void ClearLog();

} // namespace Brannock::DEBUG
