#pragma once

#include "platform/objects/Object.h"

/// Adds the map's eight lands, the road and all that stands beside it to the scrolled content, culled by the level
/// buttons that the content is given later.
void AddMapScenery(Ref<Object> content);
