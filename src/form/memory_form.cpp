/*
 * Keeps each control's state in maps keyed by its identifier, and takes the control's kind from
 * that identifier. The three drop-down lists report their selected entry, the map chooser keeps a
 * sorted list plus its own field, and every other identifier is plain text or a check state. The
 * rotation is a std::list, so node addresses handed out as RotationItem stay valid while other
 * entries come and go. Every rotation look-up walks the list comparing addresses.
 */
#include "form/memory_form.h"

#include <algorithm>

#include "platform/ascii_case.h"

namespace brennock {

namespace {

// Only these three identifiers act as drop-down lists; every other id goes to the text, chooser or
// check maps.
bool IsDropDownList(int id) {
    return id == IDC_MAX_CLIENTS || id == IDC_GAME_TYPE || id == IDC_EXECUTABLE;
}

unsigned char Fold(char c) { return static_cast<unsigned char>(FoldAscii(c)); }

// Case-insensitive ASCII ordering, as the sorted map chooser keeps its entries.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
    // Folding both sides makes "b" and "B" equal, so neither is less, and upper_bound places a new
    // entry after its equals.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Fold(x) < Fold(y); });
}

}  // namespace

std::string MemoryForm::GetText(int id, std::size_t capacity) {
    if (IsDropDownList(id)) {
        // operator[] creates an empty list for an unseen id, and its selected of -1 makes the read
        // empty.
        const List& list = lists_[id];
        if (list.selected < 0) return std::string();
        return CutToCapacity(list.entries[list.selected], capacity);
    }
    if (id == IDC_MAP_CHOOSER) return CutToCapacity(lists_[id].field, capacity);
    return CutToCapacity(texts_[id], capacity);
}

void MemoryForm::SetText(int id, const std::string& text) {
    // Copying through c_str() drops everything after an embedded NUL, as the control would.
    std::string value(text.c_str());
    if (id == IDC_MAP_CHOOSER) {
        lists_[id].field = value;
        return;
    }
    if (IsDropDownList(id)) return;  // a drop-down list has no text of its own
    texts_[id] = value;
    if (id == IDC_INSTALL_DIR && onInstallDirChanged) onInstallDirChanged();
}

void MemoryForm::ListAdd(int id, const std::string& text) {
    List& list = lists_[id];
    std::string value(text.c_str());
    if (id == IDC_MAP_CHOOSER) {
        // upper_bound puts the new name after entries that compare equal: adding "dm/x" to
        // ["DM/x", "obj/y"] inserts at index 1.
        auto at =
            std::upper_bound(list.entries.begin(), list.entries.end(), value, LessIgnoringCase);
        int index = static_cast<int>(at - list.entries.begin());
        list.entries.insert(at, value);
        // An insertion at or before the selection shifts it down one, so it keeps naming the same
        // entry: selected 2, insert at 1, selected becomes 3.
        if (list.selected >= index) ++list.selected;
        return;
    }
    list.entries.push_back(value);
}

void MemoryForm::ListSelect(int id, int index) {
    List& list = lists_[id];
    // Any out-of-range index, and every index on an empty list, clears the selection; for the map
    // chooser it empties the field too.
    if (index < 0 || index >= static_cast<int>(list.entries.size())) {
        list.selected = -1;
        if (id == IDC_MAP_CHOOSER) list.field.clear();
        return;
    }
    list.selected = index;
    // Selecting in the editable chooser copies the entry into its field, which GetText then
    // reports.
    if (id == IDC_MAP_CHOOSER) list.field = list.entries[index];
}

int MemoryForm::ListSelected(int id) { return lists_[id].selected; }

// Any nonzero state is stored as 1, so CheckGet gives only 0 or 1, and 0 for a box never set.
void MemoryForm::CheckSet(int id, int state) { checks_[id] = state != 0 ? 1 : 0; }

int MemoryForm::CheckGet(int id) { return checks_[id]; }

void MemoryForm::RotationAppend(const std::string& text, std::size_t capacity) {
    rotation_.push_back(RotationNode{CutToCapacity(text, capacity)});
}

RotationItem MemoryForm::RotationFirst() {
    return rotation_.empty() ? nullptr : &rotation_.front();
}

RotationItem MemoryForm::RotationNext(RotationItem item) {
    // Linear walk by address; nullptr or an item not in the list gives nullptr.
    for (auto it = rotation_.begin(); it != rotation_.end(); ++it) {
        if (&*it == item) {
            ++it;
            return it == rotation_.end() ? nullptr : &*it;
        }
    }
    return nullptr;
}

RotationItem MemoryForm::RotationSelected() { return selected_; }

std::string MemoryForm::RotationText(RotationItem item, std::size_t capacity) {
    return item ? CutToCapacity(item->text, capacity) : std::string();
}

void MemoryForm::RotationDelete(RotationItem item) {
    // The selection pointer is cleared before its node is freed, so it never points at a removed
    // entry.
    if (item == selected_) selected_ = nullptr;
    rotation_.remove_if([item](const RotationNode& node) { return &node == item; });
}

std::vector<std::string> MemoryForm::RotationTexts() const {
    std::vector<std::string> texts;
    for (const RotationNode& node : rotation_) texts.push_back(node.text);
    return texts;
}

}  // namespace brennock
