/*
 * Turns the members of a JSON object into pairs of key and text, with the source's path given to
 * the parser for its errors.
 */
#include "platform/services/local/Texts.h"

#include "platform/json/JsonMapper.h"

namespace Local {

Texts ParseTexts(std::string_view json, const std::filesystem::path& source) {
    const std::string name = source.string();
    const Json::Value object = Json::Parse(json, name);
    Json::Place{name}.Expect(object.is_object(), "an object");
    Texts texts;
    for (const auto& entry : object.items()) {
        const Json::Value& value = entry.value();
        // The string "hello" gives hello without its quotes, while [1, 2] gives [1,2].
        texts.emplace_back(entry.key(), value.is_string() ? value.get<std::string>() : value.dump());
    }
    return texts;
}

} // namespace Local
