#pragma once

#include "platform/objects/Object.h"
#include "platform/objects/Template.h"

#include <memory>
#include <vector>

class BaseQuest;

/// A row of a `ScrollViewHandle`.
class UIItemHolder : public Component {
public:
    /// 0 at the top.
    int index = 0;

    /// Refreshes the row from its data.
    virtual void UpdateItem() {}
    virtual void RemoveData(int newIndex) { index = newIndex; }
};

/// A vertical list that lays its rows out by hand, one slot of fixed height each, and slides them up after a claim.
class ScrollViewHandle : public Component {
public:
    Template itemPrefab;
    Ref<Object> content;
    float animMoved = 0.5f;
    float padding = 10;
    std::vector<Ref<UIItemHolder>> listItem;
    int count = 0;

    void Init(int rowCount);
    void PushItem();
    /// Appends a row below its slot, for `Claim` to slide in.
    void PushItemVer2();
    /// Sends a row to the end, or drops it when the list shrinks, and brings the list to `newCount` rows.
    void Claim(Ref<UIItemHolder> item, int newCount);
    void Refresh() const;
    /// One slot more than the rows.
    float GetTotalSize() const { return -SlotY(count + 1); }

    /// Adds a row for every listed live quest. These rows stay out of `listItem`.
    void DisplayUi();
    void InsertItem(const std::shared_ptr<BaseQuest>& quest);

private:
    float SlotY(int slot) const { return -(itemSize + padding) * static_cast<float>(slot); }
    Ref<UIItemHolder> CreateRow(int slot);
    Ref<UIItemHolder> AppendRow();
    void Requeue(Ref<UIItemHolder> item, int newCount);
    void FitContent() const;

    float itemSize = 0;
    /// Where a claimed or added row waits before it slides.
    Vec2 lastPos{0};
    int currentCount = 0;
};
