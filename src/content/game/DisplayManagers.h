#pragma once

#include "platform/objects/Object.h"

/// Adds the persistent parts of the display: the digits of the counter bombs and the canvas for toasts.
void AddDisplayManagers(Ref<Object> scene);
