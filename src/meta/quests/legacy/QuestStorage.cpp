#include "meta/quests/legacy/QuestStorage.h"

#include "meta/quests/legacy/Quest.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/PerGame.h"
#include "platform/json/JsonMapper.h"

BOOST_DESCRIBE_STRUCT(Quest::PersistentData, (), (current, actived, passed, indexShownUI, subQuests))
BOOST_DESCRIBE_STRUCT(Quest::SubQuest::PersistentData, (), (id, passed, collected, actived))

namespace {

const Json::NamedSubtype<AbstractPersistentData, Quest::PersistentData> questRecord{"Quest+PersistentData"};
const Json::NamedSubtype<AbstractPersistentData, Quest::SubQuest::PersistentData> stepRecord{
    "Quest+SubQuest+PersistentData"};

/// A record of another class could not be bound, and would fail every use of the quest system.
void CheckClasses(const RecordStore::Records& records) {
    for (const auto& [id, record] : records) {
        const auto* quest = dynamic_cast<const Quest::PersistentData*>(record.get());
        if (!quest) throw Json::Error(id + " is no quest record");
        for (const auto& [stepId, step] : quest->subQuests) {
            if (!dynamic_cast<const Quest::SubQuest::PersistentData*>(step.get())) {
                throw Json::Error(stepId + " is no step record");
            }
        }
    }
}

} // namespace

QuestStorage& QuestStorage::Instance() {
    static PerGame<QuestStorage> instance;
    return *instance;
}

std::string QuestStorage::Key() { return App::DataFolder().string() + PATH; }

void QuestStorage::Reload() {
    try {
        Records stored = LoadJsonFile(Key()).value_or(Records());
        CheckClasses(stored);
        data = std::move(stored);
    } catch (const std::exception& error) {
        SetTextAside(error.what());
    }
}

void QuestStorage::SetTextAside(std::string_view fault) {
    // Of a preference of another kind, its value is kept as it is written.
    const std::string text = Prefs::GetString(Key(), Prefs::GetAsJson(Key()).value_or(""));
    const auto aside = Files::KeepAside(Key(), text);
    // Once it is safe in its file, it is taken out, so that the next start does not set it aside again.
    if (aside) Prefs::DeleteKey(Key());
    NoticeSetAside(fault, aside);
}
