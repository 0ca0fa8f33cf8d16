/*
 * Joins a test engine to local services through one shared mailbox, and lets the services finish
 * before `Run` advances a frame or `Read` opens a file, so that a test does not depend on their
 * timing.
 */
#pragma once

#include "platform/core/Mailbox.h"
#include "platform/services/LocalServices.h"
#include "support/TestEngine.h"

/// A bare engine with the local services, whose reports each frame waits for.
class ServicesEngine : public TestEngine {
public:
    explicit ServicesEngine(LocalServicesSetup local = {})
        : TestEngine([&local](EngineSetup& setup) {
              setup.sortingLayers = {"Default", "Ads"};
              setup.mailbox = local.mailbox = std::make_shared<Mailbox>();
              // The base class has set its data folder by the time this runs, so the services work
              // below the same one.
              local.dataFolder = setup.dataFolder;
              if (!local.settings) local.settings = {.identifier = "test", .version = "1.9"};
              setup.services = MakeLocalServices(local);
          }) {}

    std::filesystem::path File(const std::string& name) const { return DataFolder() / "services" / name; }
    std::string Read(const std::string& name) const {
        App::GetServices().WaitUntilIdle();
        return Files::Read(File(name)).value_or("");
    }

    void Run(float seconds = 0.1f) {
        // Rounded to whole frames: 0.1 s gives six. Calling `Frames` directly skips the waiting.
        for (long frames = std::lround(seconds / FRAME); frames > 0; --frames) {
            App::GetServices().WaitUntilIdle();
            Frames();
        }
    }
};
