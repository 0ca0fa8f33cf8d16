/*
 * Lays rows out in slots, where a slot's position is a multiple of row height plus padding, and
 * animates them after a claim. Init and the push methods fill listItem, whose rows find their data
 * by index; DisplayUi makes rows that are handed their quest directly and counts them in
 * currentCount. Claim renumbers listItem, refreshes every row in it and then slides the rows to
 * the slots of their new indexes.
 */
#include "meta/panel/ScrollViewHandle.h"

#include "meta/panel/QuestUIItemHolder.h"
#include "meta/quests/QuestManager.h"
#include "meta/quests/QuestSystem.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

#include <fmt/format.h>

#include <algorithm>

namespace {
constexpr int PARKING_SLOT = 5;
}

void ScrollViewHandle::Init(int rowCount) {
    count = rowCount;
    for (int index = 0; index < count; ++index) {
        const auto row = CreateRow(index);
        row->object->name = std::to_string(index);
        // The index must be set before UpdateItem, because a quest row looks up its quest by it.
        row->index = index;
        listItem.push_back(row);
        row->UpdateItem();
        // Computed after CreateRow, which measures the row height that SlotY needs.
        lastPos = {row->object->AnchoredPosition().x, SlotY(PARKING_SLOT)};
    }
    FitContent();
}

void ScrollViewHandle::PushItem() { AppendRow()->UpdateItem(); }

void ScrollViewHandle::PushItemVer2() {
    const auto row = AppendRow()->object;
    // The list already contains the new row, so its size names the slot after the row's own: a
    // fourth row belongs in slot 3 and starts in slot 4. No data is loaded here; Claim refreshes
    // the rows afterwards.
    const Vec2 belowItsSlot{row->AnchoredPosition().x, SlotY(static_cast<int>(listItem.size()))};
    row->SetAnchoredPosition(count == QuestSystem::Instance().totalQuestShow ? belowItsSlot : lastPos);
}

// With four rows, claiming index 1 gives that row index 3 and renumbers the others 0, 1, 2. The
// old index is kept first because it is overwritten, and only places from it onwards are animated,
// as the rows above do not move.
void ScrollViewHandle::Claim(Ref<UIItemHolder> item, int newCount) {
    const int oldIndex = item->index;
    item->object->SetAnchoredPosition(lastPos);
    item->index = static_cast<int>(listItem.size()) - 1;
    if (std::erase(listItem, item) > 0) {
        Requeue(item, newCount);
    } else {
        Log::Error("Item not in list");
    }
    std::ranges::stable_sort(listItem, {}, [](Ref<UIItemHolder> row) { return row->index; });
    Refresh();
    for (int place = std::max(oldIndex, 0); place < std::ssize(listItem); ++place) {
        const auto row = listItem[place];
        Tweens::AnchoredMove(row->object, {row->object->AnchoredPosition().x, SlotY(row->index)}, animMoved);
    }
}

// Expects the claimed row to be out of listItem already, so that the numbering closes its gap. A
// smaller newCount destroys the row; otherwise it goes to the end and rows are added until count
// matches.
void ScrollViewHandle::Requeue(Ref<UIItemHolder> item, int newCount) {
    for (int index = 0; const auto row : listItem) row->index = index++;
    Log::Error(fmt::format("{} {}", newCount, count));
    if (newCount < count) {
        count = newCount;
        item->object->Destroy();
        FitContent();
        return;
    }
    listItem.push_back(item);
    while (count < newCount) PushItemVer2();
}

void ScrollViewHandle::Refresh() const {
    for (const auto row : listItem) row->UpdateItem();
}

void ScrollViewHandle::DisplayUi() {
    for (const auto group : QuestManager::Instance->groups) {
        for (const auto& quest : group->quests) {
            Log::Info(quest->ToString());
            if (!quest->IsListed()) continue;
            Log::Info("InsertItem" + quest->name);
            InsertItem(quest);
        }
    }
}

void ScrollViewHandle::InsertItem(const std::shared_ptr<BaseQuest>& quest) {
    // currentCount is not reset, so a further call continues below the existing rows.
    const auto row = CreateRow(currentCount++);
    lastPos = row->object->AnchoredPosition();
    Log::Warning("Quest Complete: " + NameOf(quest->State()));
    row->Get<QuestUIItemHolder>()->SetData(quest);
}

Ref<UIItemHolder> ScrollViewHandle::CreateRow(int slot) {
    const auto row = itemPrefab.Instantiate(content);
    // Measured before SlotY uses it: a height of 90 and a padding of 10 put slot 3 at -300.
    itemSize = row->Size().y;
    row->SetAnchoredPosition({row->AnchoredPosition().x, SlotY(slot)});
    return row->Get<UIItemHolder>();
}

Ref<UIItemHolder> ScrollViewHandle::AppendRow() {
    const auto row = CreateRow(static_cast<int>(listItem.size()));
    row->index = count++;
    row->object->name = std::to_string(count);
    listItem.push_back(row);
    // Has to follow the increment of count, from which the total height is computed.
    FitContent();
    return row;
}

void ScrollViewHandle::FitContent() const { content->SetSize({content->Size().x, GetTotalSize()}); }
