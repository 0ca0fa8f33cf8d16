#pragma once

#include "platform/objects/Object.h"

#include <functional>
#include <string>
#include <vector>

using Notes = std::vector<std::string>;

/// Notes each of its handlers as "label event", and then runs `onEvent`.
class Probe : public Component {
public:
    Probe(Notes& notebook, std::string probeLabel) : notes(notebook), label(std::move(probeLabel)) {}

    std::function<void(const std::string& event)> onEvent;

private:
    void Note(const std::string& event) {
        notes.push_back(label + " " + event);
        if (onEvent) onEvent(event);
    }
    void OnCreate() override { Note("create"); }
    void OnActivate() override { Note("activate"); }
    void OnFirstRun() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnDeactivate() override { Note("deactivate"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }

    Notes& notes;
    std::string label;
};

/// A component without behaviour, to own routines and callbacks.
inline Ref<Component> MakeOwner() { return Object::Create("Owner")->Add<Component>(); }
