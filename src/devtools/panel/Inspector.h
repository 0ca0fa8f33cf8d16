#pragma once

#include "platform/objects/Object.h"

enum class ClickDrawPosition { TOP, BOTTOM };

/// Marks a method of a component as a button of the inspector.
struct ClickFunctionAttribute {
    ClickFunctionAttribute() = default;
    explicit ClickFunctionAttribute(std::string name) : methodName(std::move(name)) {}

    std::string methodName;
    /// Which end of the list the button goes to.
    ClickDrawPosition position = ClickDrawPosition::TOP;
};

/// Marks a field as one to watch while debugging.
struct PropertyDebugInspectAttribute {};

/// A method that carries a `ClickFunctionAttribute`.
struct ClickFunction {
    std::string className;
    ClickFunctionAttribute attribute;
    /// Whether an active object has a component of the class.
    std::function<bool()> hasTarget;
    /// Calls the method on each such component.
    std::function<void()> click;

    /// All of them, in the inspector's order. The table is in ClickFunctions.cpp.
    static std::vector<ClickFunction> All();
};

/// Dims and idles the button on its object while its method has no component to be called on.
class InspectorButton : public Component {
public:
    explicit InspectorButton(ClickFunction clickFunction) : function(std::move(clickFunction)) {}

private:
    void OnFrame() override;

    ClickFunction function;
};
