/*
 * Covers the edges of reading JSON text: where it must end, how much of it an error quotes, and
 * what happens to members named twice. Faults in the text throw with the file name in front. A
 * doubled member is only noted on standard error, which the tests capture around each parse.
 */
#include "platform/json/JsonMapper.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using Texts = std::map<std::string, std::string>;

TEST(Json, ReadsATextOnlyWhenItParsesToItsEnd) {
    const std::string whole = R"({"a": "b"})";
    // Offsets count bytes from zero: the whole text has 10, so a NUL right after it is at offset
    // 10, and three blanks more make it 13. Without this check the texts with a NUL behind a
    // complete object could pass for that object alone.
    const std::vector<std::pair<std::string, std::string>> cases{
        {whole + '\0', "a NUL byte at offset 10"},
        {whole + '\0' + "garbage", "a NUL byte at offset 10"},
        {whole + '\0' + R"({"a": "c"})", "a NUL byte at offset 10"},
        {whole + " \n\t" + '\0', "a NUL byte at offset 13"},
        {'\0' + whole, "a NUL byte at offset 0"},
        {std::string(R"({"a": "b)") + '\0' + R"("})", "a NUL byte at offset 8"},
        {whole + " x", "parse error"},
        {whole + "}", "parse error"},
        {whole + whole, "parse error"},
    };
    for (const auto& [text, fault] : cases) {
        EXPECT_THAT([&] { Json::Read<Texts>(text, "texts.json"); },
                    testing::ThrowsMessage<Json::Error>(testing::StartsWith("texts.json: " + fault)))
            << testing::PrintToString(text);
    }
    EXPECT_EQ(Json::Read<Texts>(whole + " \n", "texts.json").at("a"), "b");
    // An escaped NUL inside a string is ordinary content. The length of 3 is needed here, as the
    // literal would otherwise end at the NUL.
    EXPECT_EQ(Json::Read<Texts>(R"({"a": "b\u0000c"})", "texts.json").at("a"), std::string("b\0c", 3));
}

TEST(Json, QuotesTheHeadOfALongTextWithoutSplittingALetter) {
    EXPECT_EQ(Json::Head("short"), "short");
    EXPECT_EQ(Json::Head(std::string(40, 'x')), std::string(40, 'x'));
    EXPECT_EQ(Json::Head(std::string(41, 'x')), std::string(40, 'x') + "...");
    // The letter takes bytes 40 and 41, so a cut at 40 would leave half of it. The head stops at
    // 39 instead.
    EXPECT_EQ(Json::Head(std::string(39, 'x') + "\xc3\xa9" + "tail"), std::string(39, 'x') + "...");
    // A key of a megabyte must not end up whole in the message.
    const std::string key(1 << 20, 'k');
    const auto read = [&key] { Json::Read<std::map<std::string, int>>(R"({")" + key + R"(": "one"})", "texts.json"); };
    EXPECT_THAT(read, testing::ThrowsMessage<Json::Error>(
                          testing::StrEq("texts.json: " + std::string(40, 'k') + "...: expected a whole number")));
}

TEST(Json, AMemberNamedTwiceKeepsItsLastValueAndIsNoted) {
    // There is one notice for each text, however many doubles it has. It names the path of the
    // first, and the others are counted: "d" given three times is two more. A name that only
    // begins alike, such as "levels", is no double.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"level": 5, "level": 1})", "texts.json: level: named twice; the last value is taken\n"},
        {R"({"a": [0, {"b": {"c": 1, "c": 1}}], "d": 2, "d": 3, "d": 4})",
         "texts.json: a[1].b.c: named twice; the last value is taken, and 2 more\n"},
        {R"([{"e": 1, "e": 2}])", "texts.json: [0].e: named twice; the last value is taken\n"},
        {R"({"level": 1, "levels": 5})", ""},
    };
    for (const auto& [text, notice] : cases) {
        testing::internal::CaptureStderr();
        const Json::Value parsed = Json::Parse(text, "texts.json");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), notice) << text;
        if (parsed.contains("level")) EXPECT_EQ(parsed["level"], 1) << text;
    }
    // In a long object too, where members are found by a map.
    std::string text = "{";
    // The text stays open after the last comma, so that the doubled "k3" can be added as its end.
    for (int i = 0; i < 40; ++i) text += fmt::format(R"("k{}": {}, )", i, i);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Json::Parse(text + R"("k3": "last"})", "long.json")["k3"], "last");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "long.json: k3: named twice; the last value is taken\n");
}

} // namespace
