#pragma once

#include "platform/core/Log.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

/// Turns the debug log on and keeps the lines written to it while it lives.
class LogLines : public Tracked {
public:
    LogLines() {
        Log::SetEnabled(true);
        Log::onLine.Subscribe(this, [this](Log::Level /*level*/, std::string_view line) { lines.emplace_back(line); });
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    ~LogLines() override { Log::SetEnabled(false); }

    std::vector<std::string> lines;
};
