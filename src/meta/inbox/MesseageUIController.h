#pragma once

#include "meta/inbox/MessageRows.h"
#include "platform/objects/Template.h"

#include <vector>

class ScrollView;

/// The side panel's inbox list. It lists the messages once, on its first run, so a message pushed later shows on the
/// map's next visit. However long the list, it makes only the rows that its view shows, a few of each kind, and fills
/// them again as the list scrolls; the space of the others is kept by two fillers around them.
class MesseageUIController : public Component {
public:
    static inline Ref<MesseageUIController> Instance;

    Template updateMessagePrefab;
    Template giftBoxMessagePrefab;
    Ref<Object> content;
    /// A filler that stays the last child of `content`.
    Ref<Object> bottomFixingTranform;
    /// The view that `content` scrolls in.
    Ref<ScrollView> scrollView;

    /// Lists one message more, at the end, in the row of its kind.
    void AddItem(const Messenger& message);
    /// Rows keep their order for the whole visit, so this does nothing.
    static void MoveMessage(const Messenger& /*message*/) {}
    /// The rows of gift boxes on show.
    std::vector<Ref<GiftBoxMessageUI>> GetGiftBoxMessageUIs() const;

    /// Takes the message off the list; its row goes back to the pool.
    void Forget(const std::string& id);
    /// What a row has been through, for when it is filled again after scrolling away.
    void KeepOpened(const std::string& id);
    void KeepExpanded(const std::string& id, bool expanded);

private:
    struct Entry {
        Messenger message;
        bool opened = false;
        bool expanded = false;
    };
    /// The rows of one template, and the heights of one of them folded and unfolded.
    struct Pool {
        const Template* rowTemplate = nullptr;
        std::vector<Ref<BaseMessage>> rows;
        float height = 0, expandedHeight = 0;
    };
    struct Shown {
        size_t entry;
        Ref<BaseMessage> row;
    };

    void OnCreate() override;
    void OnFirstRun() override { Start(ListMessages()); }
    void OnFrame() override { ShowWhatIsInView(); }
    Routine ListMessages();

    Pool& PoolOf(const Messenger& message);
    float HeightOf(const Entry& entry);
    Entry* Find(const std::string& id);
    /// Works out where every entry starts, after the list or a height has changed.
    void Measure();
    void ShowWhatIsInView();
    void ShowEntries(size_t first, size_t last);
    /// The entry's row, filled from an idle one or a new one unless it is shown already.
    Ref<BaseMessage> TakeRow(size_t entry);
    Ref<BaseMessage> MakeRow(Pool& pool);
    void SetFiller(Ref<Object> filler, float height) const;

    std::vector<Entry> entries;
    /// Where each entry starts below the first, and after them the whole length.
    std::vector<float> tops{0};
    Pool giftRows, updateRows;
    std::vector<Shown> shown;
    Ref<Object> above, below;
    bool listed = false, measured = false;
    size_t shownFirst = 0, shownLast = 0;
};
