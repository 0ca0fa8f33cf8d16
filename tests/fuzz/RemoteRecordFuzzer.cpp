#include "FuzzedGame.h"
#include "platform/storage/Files.h"
#include "services/RemoteConfigController.h"

const size_t ONE_IN_SO_MANY_IS_PLAYED = 64;

bool Read(std::string_view text, Engine& engine) {
    Files::Write(App::DataFolder() / "services/remote_config.json", text);
    Object::Create("RemoteConfigController")->Add<RemoteConfigController>();
    App::GetServices().WaitUntilIdle();
    engine.RunFrame(Time::FIXED_STEP);
    return !App::GetServices().remoteConfig->Keys().empty();
}

/// The three services that bring texts by key read the same format, so each gets the text.
void Play(std::string_view text, FuzzedGame& game) {
    for (const char* file : {"remote_config.json", "remote_settings.json", "messages/1.json"}) {
        game.WriteData(std::string("services/") + file, text);
    }
    game.Visit("HomeScene");
    game.Try("Play");
    game.Try("Shop");
}
