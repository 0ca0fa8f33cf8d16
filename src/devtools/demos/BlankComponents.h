#pragma once

#include "platform/objects/Object.h"

// Components that do nothing, to start an experiment from.

class MoveToUiTest : public Component {
public:
    Ref<Object> rectTransformUI;
};

class TESTGIT : public Component {};
class Editors : public Component {};
class MonoExtension : public Component {};
class MonoTemplate : public Component {};
class RepeatTextureLineRenderere : public Component {};

namespace Assets::_Wrenholt::Scritps {
class LinqTest : public Component {};
} // namespace Assets::_Wrenholt::Scritps
