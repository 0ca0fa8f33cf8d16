/*
 * Tries out stored preferences, an event behind an interface, the listing of a class's members and
 * a call to an inherited static method.
 */
#include "devtools/demos/LanguageDemos.h"

#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

// `Test` lists just the members named here, so a new member of `Frog` shows up only once it is
// added.
BOOST_DESCRIBE_STRUCT(RelecttionDemo::Frog, (), (index, frogName, Move, IClick_shapeClicked))

void TestMaxString::OnFirstRun() {
    Prefs::SetString(Key, testString);
    Log::Info(Prefs::GetString(Key));
}

void RelecttionDemo::Frog::Move() {
    IClickEvent& shape = *Object::Create("Shape")->Add<Shape>();
    shape.shapeClicked().Subscribe(this, &Frog::IClick_shapeClicked);
}

void RelecttionDemo::Test() {
    namespace describe = boost::describe;
    using Members = describe::describe_members<Frog, describe::mod_any_access | describe::mod_any_member>;
    boost::mp11::mp_for_each<Members>([](auto member) { Log::Info(member.name); });
}

void InterfaceDemo::X::MethoadA() { Log::Info("AAA"); }
