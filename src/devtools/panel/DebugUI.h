#pragma once

#include "platform/draw/Text.h"
#include "platform/objects/Object.h"

#include <deque>

/// Shows and hides the debug panel.
class DebugUI : public Component {
public:
    Ref<Object> Root;
    /// The panel's log view; optional.
    Ref<Text> text;
    /// What the next `OnOff` does.
    bool isShow = true;

    void OnOff();
    void ClearLog() const;
    static void SendEvent();
};

/// The last lines of the debug log, on the screen.
class DeveloperConsole : public Component {
public:
    static inline Ref<DeveloperConsole> Instance;

    /// A child that holds `text`.
    Ref<Object> view;
    Ref<Text> text;

    /// The console shows the debug log only while something has switched the log on.
    void SetVisible(bool visible) const;

private:
    static constexpr size_t LINE_COUNT = 4;
    static constexpr size_t LINE_LENGTH = 90;

    void OnCreate() override;
    void Append(std::string_view line);

    std::deque<std::string> lines;
};

/// Makes the developer console visible.
class OnOffDebug : public Component {
private:
    void OnFirstRun() override { DeveloperConsole::Instance->SetVisible(true); }
};
