/*
 * Gives level 900 bad values of ten megabytes and checks that the error names the file, quotes a
 * short head of the value and stays under 200 characters. Each text goes through the engine's
 * resources into FileUtils::LoadLevelFile, and the message of the exception it throws is matched.
 */
#include "foundation/FileUtils.h"
#include "support/TestEngine.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

constexpr size_t TEN_MEGABYTES = 10 << 20;

std::string LevelWith(std::string_view members) {
    return fmt::format(R"({{"id": 900, "width": 3, "height": 3, "limit": 9, {}}})", members);
}

/// A modder's level whose bad value is a very long text: the error quotes only its head.
TEST(LevelFile, QuotesOnlyTheHeadOfALongBadValue) {
    const std::string name(TEN_MEGABYTES, 'R');
    const std::string head = std::string(40, 'R') + "...";
    // A closed string is quoted by its first 40 characters. The last text never closes its string,
    // so the opening quote takes one of the 40 and leaves 39 of the name.
    const std::vector<std::pair<std::string, std::string>> cases{
        {LevelWith(fmt::format(R"("availableColors": ["{}"])", name)), "availableColors[0]: \"" + head + "\""},
        {LevelWith(fmt::format(R"("availableColors": ["Red, {}"])", name)), "\"" + head + "\" is not a known name"},
        {LevelWith(fmt::format(R"("goals": [{{"$type": "{}"}}])", name)), "goals[0]: \"" + head + "\""},
        {LevelWith(fmt::format(R"("availableColors": ["{})", name)), "last read: '\"" + std::string(39, 'R') + "...'"},
    };
    TestEngine engine;
    for (const auto& [text, quote] : cases) {
        engine.AddResource("Levels/900", text);
        try {
            FileUtils::LoadLevelFile(900);
            ADD_FAILURE() << "a long bad value was taken: " << quote;
        } catch (const std::exception& error) {
            const std::string message = error.what();
            EXPECT_THAT(message, AllOf(StartsWith("Levels/900.json"), HasSubstr(quote)));
            // The print is cut too, so a failure cannot flood the output with megabytes.
            EXPECT_LT(message.size(), 200U) << message.substr(0, 200);
        }
    }
}

} // namespace
