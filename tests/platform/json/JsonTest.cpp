/*
 * Reads a small zoo from JSON into described structs and writes it back, which fixes the format in
 * both directions. Boost.Describe lists the members the mapper goes through, and a table of
 * subtypes lets a pointer to the abstract base become the class named by "$type". The remaining
 * tests feed in bad texts and records of other classes. They tell apart an error, which throws
 * with the file and the path to the member, from a record that is merely of another known class.
 */
#include "platform/json/JsonMapper.h"

#include <gmock/gmock.h>

namespace Zoo {

// The order matters: Fast is 1 and Loud is 2, so together they are 3, which is Both.
enum class Trait { None, Fast, Loud, Both };
BOOST_DESCRIBE_ENUM(Trait, None, Fast, Loud, Both)

struct Animal {
    virtual ~Animal() = default;
    virtual void Feed() = 0;
    int legs = 4;
};
struct Bird : Animal {
    void Feed() override {}
    float span = 0;
};
struct Keeper {
    int age = 30;
};
struct Pen {
    std::string name = "unnamed";
    Trait trait = Trait::None;
    std::vector<std::shared_ptr<Animal>> animals;
    std::map<Trait, bool> rules;
    std::map<int, int> meals;
    std::vector<Keeper> keepers;
    std::shared_ptr<Keeper> head;
};
// Base members are written before a class's own, each in the order listed here: legs, then span.
BOOST_DESCRIBE_STRUCT(Animal, (), (legs))
BOOST_DESCRIBE_STRUCT(Bird, (Animal), (span))
BOOST_DESCRIBE_STRUCT(Keeper, (), (age))
BOOST_DESCRIBE_STRUCT(Pen, (), (name, trait, animals, rules, meals, keepers, head))
const Json::Subtypes<Animal, Bird> kinds;

TEST(Json, WritesByTheConventionsAndReadsItBack) {
    // The input is looser than the output. Unknown members are skipped, absent ones keep their
    // defaults, maps may come as lists of pairs, and a "$type" is accepted where the class is
    // already plain.
    const Pen pen = Json::Read<Pen>(R"({"unknown": 1, "trait": "Fast, Loud", "meals": [{"Key": 8, "Value": 2}],
        "rules": [{"Key": 2, "Value": true}], "animals": [{"$type": "Zoo.Bird", "span": 0.1}, null],
        "keepers": [{"$type": "Zoo.Keeper", "age": 40}], "head": {"$type": "Zoo.Keeper"}})",
                                    "pen");
    // Enum keys become member names, while int keys need a list of pairs. Only the animals carry
    // "$type", as only they are read through a base class. The span is written as 0.1, without the
    // digits a float gains when widened to double.
    const std::string written = R"({
    "name": "unnamed",
    "trait": "Both",
    "animals": [
        {
            "legs": 4,
            "span": 0.1,
            "$type": "Zoo.Bird"
        },
        null
    ],
    "rules": {
        "Loud": true
    },
    "meals": [
        {
            "Key": 8,
            "Value": 2
        }
    ],
    "keepers": [
        {
            "age": 40
        }
    ],
    "head": {
        "age": 30
    }
})";
    EXPECT_EQ(Json::Write(pen), written);
    EXPECT_EQ(Json::Write(Json::Read<Pen>(written, "pen")), written);
}

TEST(Json, ABadTextIsAnErrorThatNamesTheFileAndTheMember) {
    // The null puts the bird at index 1, so the path must count it. The text is left open for each
    // case to finish.
    const std::string bird = R"({"animals": [null, {"$type": "Zoo.Bird", )";
    // Some values sit just past a limit: 2147483648 is one more than an int holds,
    // 18446744073709551615 would become -1 if cast, and 1e39 fits a double but no float. The
    // 100000 brackets must end in an error and not exhaust the stack.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "parse error"},
        {R"({"name": "cut)", "parse error"},
        {"{\"name\": \"\xff\"}", "parse error"},
        {std::string(100000, '['), "nested too deeply"},
        {"[]", "expected an object"},
        {R"({"name": 3})", "name: expected a text"},
        {R"({"trait": "Slow"})", "trait: \"Slow\" is not a known name"},
        {R"({"animals": [{}]})", "animals[0]: \"$type\" is missing"},
        {R"({"animals": [{"$type": "Zoo.Pen"}]})", "animals[0]: \"Zoo.Pen\" is no type"},
        {R"({"meals": [3]})", "meals.0: expected a Key and a Value"},
        {R"({"$type": "Zoo.Cage"})", "\"Zoo.Cage\" names no class"},
        {R"({"$type": "Zoo.Bird"})", "\"Zoo.Bird\" is no type"},
        {R"({"keepers": [{}, {"$type": "Zoo.Cage"}]})", "keepers[1]: \"Zoo.Cage\" names no class"},
        {R"({"keepers": [{"$type": "Zoo.Pen"}]})", "keepers[0]: \"Zoo.Pen\" is no type"},
        {R"({"keepers": [{"$type": "Keeper"}]})", "keepers[0]: \"Keeper\" names no class"},
        {R"({"keepers": [{"$type": null}]})", "keepers[0]: \"\" names no class"},
        {bird + R"("legs": 2147483648}]})", "animals[1].legs: the number does not fit"},
        {bird + R"("legs": 18446744073709551615}]})", "animals[1].legs: the number does not fit"},
        {bird + R"("legs": 1.5}]})", "animals[1].legs: expected a whole number"},
        {bird + R"("span": 1e39}]})", "animals[1].span: the number does not fit"},
    };
    // A class that is unknown and a known one that does not fit here get different messages. A
    // name without its namespace counts as unknown.
    for (const auto& badCase : cases) {
        EXPECT_THAT([&] { Json::Read<Pen>(badCase.first, "pen.json"); },
                    testing::ThrowsMessage<Json::Error>(testing::StartsWith("pen.json: " + badCase.second)));
    }
}

TEST(Json, ARecordOfAnotherClassReadsAsNone) {
    EXPECT_EQ(Json::ReadIfOfClass<Pen>(R"({"$type": "Zoo.Pen", "name": "north"})", "pen")->name, "north");
    EXPECT_EQ(Json::ReadIfOfClass<Pen>(R"({"name": "north"})", "pen")->name, "north");
    // A known class that does not match gives an empty result, while a record without "$type", as
    // above, is taken for the class asked for.
    EXPECT_FALSE(Json::ReadIfOfClass<Pen>(R"({"$type": "Zoo.Bird", "name": "north"})", "pen"));
    const auto bird = Json::ReadIfOfClass<std::shared_ptr<Animal>>(R"({"$type": "Zoo.Bird", "legs": 2})", "bird");
    EXPECT_EQ((*bird)->legs, 2);
    EXPECT_FALSE(Json::ReadIfOfClass<std::shared_ptr<Animal>>(R"({"$type": "Zoo.Pen"})", "bird"));
    // In a map "$type" is a key like others, so even a number is fine there.
    EXPECT_EQ((Json::ReadIfOfClass<std::map<std::string, int>>(R"({"$type": 3})", "map")->at("$type")), 3);
    // A name that leads to no class is an error, not just another class, so a misspelt record is
    // not silently passed over.
    for (const char* nowhere : {R"({"$type": "Zoo.Cage"})", R"({"$type": 3})"}) {
        EXPECT_THROW(Json::ReadIfOfClass<Pen>(nowhere, "pen"), Json::Error) << nowhere;
        EXPECT_THROW(Json::ReadIfOfClass<std::shared_ptr<Animal>>(nowhere, "bird"), Json::Error) << nowhere;
    }
}

} // namespace Zoo
