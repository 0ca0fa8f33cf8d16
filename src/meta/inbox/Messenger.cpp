/*
 * Turns a message into the record that the inbox file holds, and back. GetPersistentData and
 * BindPersistentData mirror each other field by field, so a field added to one needs its line in
 * the other and its name in the description below, or it is lost between runs.
 */
#include "meta/inbox/Messenger.h"

#include "platform/core/Random.h"
#include "platform/json/JsonMapper.h"

BOOST_DESCRIBE_ENUM(MessengerEvent, OpenBox, UpdateVersion)
BOOST_DESCRIBE_STRUCT(Messenger::PersistentData, (),
                      (key, passed, indexShownUI, value, specialValue, messengeName, description, messengeEvent, isNew,
                       imageUrl))

namespace {

const Json::NamedSubtype<AbstractPersistentData, Messenger::PersistentData> messageRecord{"Messenger+PersistentData"};

// Empty text is stored as no value and read back as empty text by `value_or`, so the round trip
// loses nothing.
std::optional<std::string> UnlessEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

} // namespace

void Messenger::InstanceID() {
    if (id.empty()) id = Random::NewGuid();
}

std::shared_ptr<AbstractPersistentData> Messenger::GetPersistentData() const {
    auto record = std::make_shared<PersistentData>();
    record->key = UnlessEmpty(id);
    record->indexShownUI = indexShowUI;
    record->value = UnlessEmpty(value);
    record->specialValue = UnlessEmpty(specialValue);
    record->messengeName = UnlessEmpty(messengerName);
    record->description = UnlessEmpty(description);
    record->messengeEvent = messengeEvent;
    record->isNew = isNew;
    record->imageUrl = UnlessEmpty(imageUrl);
    return record;
}

// The cast comes before the first assignment, so a record of another class leaves the message as
// it was.
void Messenger::BindPersistentData(const AbstractPersistentData& record) {
    const auto& stored = dynamic_cast<const PersistentData&>(record);
    id = stored.key.value_or("");
    indexShowUI = stored.indexShownUI;
    value = stored.value.value_or("");
    specialValue = stored.specialValue.value_or("");
    messengerName = stored.messengeName.value_or("");
    description = stored.description.value_or("");
    messengeEvent = stored.messengeEvent;
    isNew = stored.isNew;
    imageUrl = stored.imageUrl.value_or("");
}
