#pragma once

#include "foundation/Singleton.h"

#include <filesystem>

/// Has the board of the current scene build a range of levels, and photographs each as NUMBER.png.
class CaptureLevelUtil : public Orvesk::Patterns::Singleton<CaptureLevelUtil> {
public:
    /// Both are included.
    int startLevel = 1;
    int endLevel = 200;
    std::filesystem::path path;
    /// Seconds between building a level and its picture.
    float duration = 2;

    void Cap() { Start(CaptureLevels()); }

private:
    void InitInAwake() override {}
    Routine CaptureLevels();
};
