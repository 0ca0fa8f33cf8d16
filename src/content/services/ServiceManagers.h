#pragma once

#include "foundation/Forward.h"

/// Adds the managers of ads, analytics, remote configuration, messages and the return notification.
void AddServiceManagers(Ref<Object> scene);
