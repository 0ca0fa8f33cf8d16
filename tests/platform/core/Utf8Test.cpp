#include "platform/core/Utf8.h"

#include <gmock/gmock.h>

#include <utility>
#include <vector>

namespace {

TEST(Utf8, ACutTextEndsInItsLastLetterAndThenTheMarkOfTheCut) {
    const std::vector<std::tuple<std::string, size_t, std::string>> cases{
        {"Toffee Trail", 6, "Toffee..."},
        {"Toffee Trail", 7, "Toffee..."},
        {"Very Long Name of a Game", 15, "Very Long Name..."},
        {"New levels. Come and play", 12, "New levels...."},
        {"Line one\n\nline two", 10, "Line one..."},
        {"Tab\t \r\nand more", 7, "Tab..."},
        // A letter of several bytes is never split.
        {"Caf\u00e9 au lait", 4, "Caf..."},
        {"Caf\u00e9 au lait", 5, "Caf\u00e9..."},
        // The spaces that are wider or do not break, the punctuation space among them.
        {"Toffee\u00a0Trail", 8, "Toffee..."},
        {"levels.\u2008More", 10, "levels...."},
        {"\u30c8\u30d5\u30a3\u3000\u30c8\u30ec\u30a4\u30eb", 12, "\u30c8\u30d5\u30a3..."},
        {"   ", 2, "..."},
    };
    for (const auto& [text, end, cut] : cases) EXPECT_EQ(Utf8::Cut(text, end), cut) << text << " at " << end;
}

} // namespace
