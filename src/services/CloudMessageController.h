#pragma once

#include "foundation/Singleton.h"
#include "platform/core/Event.h"

#include <map>
#include <optional>
#include <string>

/// Listens for cloud messages and keeps the last one that announces a newer version of the app.
class CloudMessageController : public Singleton<CloudMessageController> {
public:
    using Data = std::map<std::string, std::string>;

    static constexpr const char* VESRION_KEY = "version";
    static inline Event<const Data&> OnNewVesrionUpdateReceived;

    /// Waits here for the notice that shows it and resets it.
    std::optional<Data> receiveData;

private:
    void InitInAwake() override {}
    void OnFirstRun() override;
    void OnDestroy() override;
    Routine Listen();
    static void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const Data& data);
};
