#pragma once

#include "platform/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/objects/Object.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

/// A bare engine with an empty scene, a data folder of its own and the shipped resources. The test fails if it ends
/// with another number of reported errors than `expectedErrors`.
class TestEngine {
public:
    static constexpr float FRAME = 1.f / 60;

    /// `adjust` may change the setup, before every start.
    explicit TestEngine(const std::function<void(EngineSetup&)>& adjust = {}) {
        setup.dataFolder = folder.Path() / "data";
        setup.resourceFolders = {folder.Path() / "resources", Folders::OfProgram() / "resources"};
        setup.sortingLayers = {"Back", "Default", "Front"};
        setup.clock = [this] { return now; };
        if (adjust) adjust(setup);
        engine.emplace(setup);
    }
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;
    ~TestEngine() { EXPECT_EQ(Errors::Count(), expectedErrors); }

    Engine* operator->() { return &engine.value(); }
    const std::filesystem::path& DataFolder() const { return setup.dataFolder; }
    /// In front of the shipped resources.
    const std::filesystem::path& ResourceFolder() const { return setup.resourceFolders.front(); }

    /// Puts a text in front of the shipped resources.
    void AddResource(const std::string& path, std::string_view text) const {
        Files::Write(ResourceFolder() / (path + ".json"), text);
    }
    /// Ends the game and starts another on the same data folder; `between` runs while there is none.
    void Restart(const std::function<void()>& between = {}) {
        EXPECT_EQ(Errors::Count(), expectedErrors);
        engine.reset();
        if (between) between();
        engine.emplace(setup);
    }

    void Frames(int count = 1, float seconds = FRAME) {
        for (int i = 0; i < count; ++i) engine.value().RunFrame(seconds);
    }
    void Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }

    /// Reports the pointer at a world point and runs a frame.
    void Pointer(Input::Report::Kind kind, Vec2 point) {
        Input::Feed({kind, Screen::WorldToWindow(point)});
        Frames();
    }
    void Click(Vec2 point) {
        Pointer(Input::Report::Kind::Press, point);
        Pointer(Input::Report::Kind::Release, point);
    }

    LocalTime now = std::chrono::local_days(std::chrono::year(2030) / 1 / 31) + std::chrono::hours(12);
    int expectedErrors = 0;

private:
    TemporaryFolder folder;
    /// The data folder lies in it, reached from it as the game reaches its own.
    Files::OwnFolder own{folder.Path()};
    EngineSetup setup;
    std::optional<Engine> engine;
};
