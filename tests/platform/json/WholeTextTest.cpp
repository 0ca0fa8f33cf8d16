#include "platform/json/JsonMapper.h"

#include <gmock/gmock.h>

namespace {

using Texts = std::map<std::string, std::string>;

TEST(Json, ReadsATextOnlyWhenItParsesToItsEnd) {
    const std::string whole = R"({"a": "b"})";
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
    EXPECT_EQ(Json::Read<Texts>(R"({"a": "b\u0000c"})", "texts.json").at("a"), std::string("b\0c", 3));
}

TEST(Json, QuotesTheHeadOfALongTextWithoutSplittingALetter) {
    EXPECT_EQ(Json::Head("short"), "short");
    EXPECT_EQ(Json::Head(std::string(40, 'x')), std::string(40, 'x'));
    EXPECT_EQ(Json::Head(std::string(41, 'x')), std::string(40, 'x') + "...");
    EXPECT_EQ(Json::Head(std::string(39, 'x') + "\xc3\xa9" + "tail"), std::string(39, 'x') + "...");
    const std::string key(1 << 20, 'k');
    const auto read = [&key] { Json::Read<std::map<std::string, int>>(R"({")" + key + R"(": "one"})", "texts.json"); };
    EXPECT_THAT(read, testing::ThrowsMessage<Json::Error>(
                          testing::StrEq("texts.json: " + std::string(40, 'k') + "...: expected a whole number")));
}

} // namespace
