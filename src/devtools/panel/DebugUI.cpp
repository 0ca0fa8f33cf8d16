/*
 * Toggles a debug panel and keeps a short rolling tail of the log on the screen, fed by a
 * subscription to the log.
 */
#include "devtools/panel/DebugUI.h"

#include "platform/core/Log.h"
#include "services/MyFirebase.h"

#include <fmt/format.h>

void DebugUI::OnOff() {
    // The flag is applied before it flips, so by default the first call shows the panel and the
    // second hides it.
    Root->SetActive(isShow);
    isShow = !isShow;
}

void DebugUI::ClearLog() const {
    if (text) text->text.clear();
}

void DebugUI::SendEvent() { Brannock::MyFirebase::Instance->SendLogEvent("TEST_WRENHOLT"); }

void DeveloperConsole::OnCreate() {
    Instance = this;
    Log::onLine.Subscribe(this, [this](Log::Level /*level*/, std::string_view line) { Append(line); });
}

void DeveloperConsole::SetVisible(bool visible) const { view->SetActive(visible); }

void DeveloperConsole::Append(std::string_view line) {
    // Keeps the text before the first newline, up to the limit; without a newline `find` gives the
    // largest `size_t`, so the limit applies.
    lines.emplace_back(line.substr(0, std::min(line.find('\n'), LINE_LENGTH)));
    if (lines.size() > LINE_COUNT) lines.pop_front();
    text->text = fmt::format("{}", fmt::join(lines, "\n"));
}
