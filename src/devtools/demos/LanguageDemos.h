#pragma once

#include "devtools/panel/Inspector.h"
#include "platform/core/Event.h"
#include "platform/objects/Object.h"

/// Stores a text, reads it back and logs what came out.
class TestMaxString : public Component {
public:
    static constexpr const char* Key = "TEST_STRING";

    std::string testString;

private:
    void OnFirstRun() override;
};

struct MyEventArgs {
    Vec2 posoition{0};
};

/// An event that is reached through an interface.
class IClickEvent {
public:
    using ClickEvent = Event<Ref<Component>, const MyEventArgs&>;

    virtual ~IClickEvent() = default;
    virtual ClickEvent& shapeClicked() = 0;
};

class Shape : public Component, public IClickEvent {
public:
    ClickEvent& shapeClicked() override { return clicked; }
    void OnClick() { clicked.Raise(this, {.posoition = {0, -1}}); }

private:
    ClickEvent clicked;
};

/// Logs the members of a class, as Boost.Describe lists them.
class RelecttionDemo : public Component {
public:
    class Frog : public Tracked {
    public:
        int index = 0;
        std::string frogName = "Default Frog";

        /// Makes a `Shape` and listens to it.
        void Move();
        void IClick_shapeClicked(Ref<Component> /*sender*/, const MyEventArgs& /*arguments*/) {}
    };

    static void Test();
};

/// Calls an inherited method.
class InterfaceDemo : public Component {
private:
    struct X {
        static void MethoadA();
    };
    struct Y : X {};

    void OnFirstRun() override { Y::MethoadA(); }
};

/// Has a field that carries an attribute.
class MethodTest : public Component {
public:
    float k = 10;
    static constexpr std::pair K_ATTRIBUTE{&MethodTest::k, PropertyDebugInspectAttribute{}};
};
