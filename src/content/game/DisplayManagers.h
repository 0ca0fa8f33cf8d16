#pragma once

#include "platform/objects/Object.h"

/// Adds the persistent parts of the display: the digits of the counter bombs, the canvas for
/// toasts and the banner that tells when progress cannot be saved.
void AddDisplayManagers(Ref<Object> scene);
