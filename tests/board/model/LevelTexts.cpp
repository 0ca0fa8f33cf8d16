/*
 * Wraps members in a tagged record, and loads bad texts one after another as level 900 to match
 * the type and message of the exception.
 */
#include "board/model/LevelTexts.h"

#include "foundation/FileUtils.h"
#include "support/TestEngine.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

std::string TaggedRecord(std::string_view type, std::string_view members) {
    // Members must not be empty, or the comma before the brace would break the JSON.
    return fmt::format(R"({{"$type": "Cordale.Game.Common.{}", {}}})", type, members);
}

void ExpectLevelsRefused(const std::vector<std::pair<std::string, std::string>>& cases) {
    using namespace testing;
    TestEngine engine;
    for (const auto& [text, fault] : cases) {
        engine.AddResource("Levels/900", text);
        EXPECT_THAT([] { FileUtils::LoadLevelFile(900); },
                    ThrowsMessage<std::runtime_error>(AllOf(StartsWith("Levels/900.json"), HasSubstr(fault))))
            << text;
    }
}
