#pragma once

#include "foundation/Forward.h"
#include "platform/objects/Object.h"

#include <string>

namespace Cordale::Core {

/// Changes scene behind a fade to a colour. The game itself uses `LoadingScene`.
class Transition : public Component {
public:
    static void LoadLevel(const std::string& scene, float duration, Color color);

private:
    Routine RunFade(std::string scene, float duration, Color color);
};

} // namespace Cordale::Core
