/*
 * Shows a long inbox through a small set of reused rows. The entries remember each message and
 * what its row has been through, and `tops` says where each one starts, so the visible range is
 * found without a row for every message. On each frame ShowWhatIsInView measures again if
 * `measured` was cleared, works out the range and calls ShowEntries when something differs.
 * Nothing is shown until ListMessages has set `listed`.
 */
#include "meta/inbox/MesseageUIController.h"

#include "meta/inbox/MessengerSystem.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>

namespace {

/// Rows are made this far beyond each end of the view, spacers included, so that no fling outruns them.
constexpr float MARGIN = 400;

} // namespace

void MesseageUIController::OnCreate() {
    Instance = this;
    giftRows.rowTemplate = &giftBoxMessagePrefab;
    updateRows.rowTemplate = &updateMessagePrefab;
    above = content->AddChild("RowsAbove");
    below = content->AddChild("RowsBelow");
    SetFiller(above, 0);
    SetFiller(below, 0);
}

Routine MesseageUIController::ListMessages() {
    // The map's gift boxes push their messages when they first run.
    co_await NextFrame();
    std::vector<Messenger> messages = MessengerSystem::Instance().GetAllMessager();
    // This sorts a copy, so the inbox keeps its own order; messages with equal indexes stay as
    // they came.
    std::ranges::stable_sort(messages, {}, &Messenger::indexShowUI);
    entries.reserve(messages.size());
    for (const Messenger& message : messages) AddItem(message);
    listed = true;
}

void MesseageUIController::AddItem(const Messenger& message) {
    const bool isKnown =
        message.messengeEvent == MessengerEvent::OpenBox || message.messengeEvent == MessengerEvent::UpdateVersion;
    if (!isKnown) return;
    entries.push_back({message});
    measured = false;
}

std::vector<Ref<GiftBoxMessageUI>> MesseageUIController::GetGiftBoxMessageUIs() const {
    std::vector<Ref<GiftBoxMessageUI>> rows;
    for (const Shown& row : shown) {
        if (const auto gift = row.row->object->Get<GiftBoxMessageUI>()) rows.push_back(gift);
    }
    return rows;
}

// An erased message no longer matches its row in ShowEntries, which is how the row becomes idle.
void MesseageUIController::Forget(const std::string& id) {
    const Entry* found = Find(id);
    if (!found) return;
    entries.erase(entries.begin() + (found - entries.data()));
    measured = false;
    // At once, so that the row is gone from this frame's layout.
    ShowWhatIsInView();
}

void MesseageUIController::KeepOpened(const std::string& id) {
    if (Entry* entry = Find(id)) {
        entry->opened = true;
        entry->message.isNew = false;
    }
}

// A new height moves the entries below, so the next frame measures again. A row in view is kept
// and not refilled, so it must change its own shape.
void MesseageUIController::KeepExpanded(const std::string& id, bool expanded) {
    if (Entry* entry = Find(id)) {
        entry->expanded = expanded;
        measured = false;
    }
}

MesseageUIController::Entry* MesseageUIController::Find(const std::string& id) {
    const auto found = std::ranges::find(entries, id, [](const Entry& entry) { return entry.message.id; });
    return found == entries.end() ? nullptr : &*found;
}

MesseageUIController::Pool& MesseageUIController::PoolOf(const Messenger& message) {
    return message.messengeEvent == MessengerEvent::UpdateVersion ? updateRows : giftRows;
}

// The first entry of a kind makes a row just to learn the heights; that row waits in the pool
// until TakeRow wants it.
float MesseageUIController::HeightOf(const Entry& entry) {
    Pool& pool = PoolOf(entry.message);
    if (pool.rows.empty()) MakeRow(pool);
    return entry.expanded ? pool.expandedHeight : pool.height;
}

// Two folded rows of 200 around an unfolded one of 650 give tops of 0, 200, 850 and 1050. The
// leading 0 remains even with no entries, and the searches in ShowWhatIsInView rely on it.
void MesseageUIController::Measure() {
    tops.resize(entries.size() + 1);
    for (size_t entry = 0; entry < entries.size(); ++entry) tops[entry + 1] = tops[entry] + HeightOf(entries[entry]);
    measured = true;
}

void MesseageUIController::ShowWhatIsInView() {
    if (!listed) return;
    // After a change the same indexes may stand for other messages, so the rows are set out again
    // even if the range is equal.
    const bool changed = !std::exchange(measured, true);
    if (changed) Measure();
    const Ref<Object> view = scrollView->object;
    const float scale = content->Scale().y;
    const float contentTop = content->LocalPosition().y + content->LocalRect().max.y * scale;
    const float scrolled = (contentTop - view->LocalRect().max.y) / scale;
    const float from = scrolled - MARGIN, to = scrolled + view->Size().y / scale + MARGIN;
    const auto starts = tops.begin(), ends = tops.end() - 1;
    // The range begins at the first entry that ends past `from` and stops before the first that
    // starts at `to` or later. With twenty rows of 200, a view 600 high, a scale of 1 and 1000
    // scrolled, `from` is 600 and `to` is 2000, so entries 3 to 9 are shown between fillers of 600
    // and 2000.
    const auto first = static_cast<size_t>(std::upper_bound(starts + 1, tops.end(), from) - (starts + 1));
    const auto last = std::max(first, static_cast<size_t>(std::lower_bound(starts, ends, to) - starts));
    if (changed || first != shownFirst || last != shownLast) ShowEntries(first, last);
}

void MesseageUIController::ShowEntries(size_t first, size_t last) {
    std::vector<Shown> leaving = std::exchange(shown, {});
    // A row whose message stays in view keeps its row, and whatever that row is doing.
    for (size_t entry = first; entry < last; ++entry) {
        const auto kept = std::ranges::find_if(
            leaving, [&](const Shown& row) { return row.row->message.id == entries[entry].message.id; });
        if (kept == leaving.end()) continue;
        shown.push_back({entry, kept->row});
        leaving.erase(kept);
    }
    // This comes before any row is taken, so that TakeRow can reuse these rows at once.
    for (const Shown& row : leaving) row.row->object->SetActive(false);

    // Moving each piece to the end in turn puts them in list order, with the idle rows left in
    // front.
    above->SetAsLastSibling();
    SetFiller(above, tops[first]);
    for (size_t entry = first; entry < last; ++entry) TakeRow(entry)->object->SetAsLastSibling();
    SetFiller(below, tops.back() - tops[last]);
    below->SetAsLastSibling();
    bottomFixingTranform->SetAsLastSibling();
    // Kept rows were added before newly taken ones, so list order has to be restored here.
    std::ranges::sort(shown, {}, &Shown::entry);
    shownFirst = first;
    shownLast = last;
}

Ref<BaseMessage> MesseageUIController::TakeRow(size_t entry) {
    const auto kept = std::ranges::find(shown, entry, &Shown::entry);
    if (kept != shown.end()) return kept->row;
    Pool& pool = PoolOf(entries[entry].message);
    // Being inactive is what marks a row as idle; one switched off elsewhere while shown could be
    // filled for a second entry.
    const auto idle = std::ranges::find_if(pool.rows, [](Ref<BaseMessage> row) { return !row->object->IsActive(); });
    const Ref<BaseMessage> row = idle == pool.rows.end() ? MakeRow(pool) : *idle;
    row->object->SetActive(true);
    row->messeageUIController = this;
    row->Refill(entries[entry].message, entries[entry].opened, entries[entry].expanded);
    shown.push_back({entry, row});
    return row;
}

Ref<BaseMessage> MesseageUIController::MakeRow(Pool& pool) {
    const auto row =
        pool.rowTemplate->Instantiate(content, [](Ref<Object> root) { root->SetActive(false); })->Get<BaseMessage>();
    pool.height = row->object->Size().y;
    pool.expandedHeight = row->ExpandedHeight();
    pool.rows.push_back(row);
    return row;
}

void MesseageUIController::SetFiller(Ref<Object> filler, float height) const {
    filler->SetSizeDelta({0, height});
    filler->SetActive(height > 0);
}
