// The main dialog's controls are the program's only settings model. Logic reads
// and writes settings through this interface and never sees a window handle:
// the dialog realises it over the real controls, MemoryForm in memory for tests.
#ifndef BRENNOCK_LAUNCHER_FORM_H
#define BRENNOCK_LAUNCHER_FORM_H

#include <cstddef>
#include <string>

#include "form/resource.h"

namespace brennock {

// An entry of the rotation list; nullptr means "no entry".
struct RotationNode;
using RotationItem = RotationNode*;

// Texts are plain ANSI strings; a text stops at its first NUL, as in a control.
// A capacity counts characters including the terminating NUL, so a text read
// with capacity n is cut to n - 1 characters.
class LauncherForm {
public:
    virtual ~LauncherForm() = default;

    // Edit: its text. Drop-down list: the selected entry's text, empty with no
    // selection. Editable combo: the text in its field.
    virtual std::string GetText(int id, std::size_t capacity) = 0;
    // Replaces the whole text. For IDC_INSTALL_DIR this raises the change notification.
    virtual void SetText(int id, const std::string& text) = 0;

    // Appends to a list; the sorted map chooser places it in case-insensitive order.
    virtual void ListAdd(int id, const std::string& text) = 0;
    // An index below 0 or at or beyond the entry count clears the selection.
    virtual void ListSelect(int id, int index) = 0;
    // The selected entry's index, or -1.
    virtual int ListSelected(int id) = 0;

    // 0 clears the box, anything else ticks it.
    virtual void CheckSet(int id, int state) = 0;
    // 0 or 1.
    virtual int CheckGet(int id) = 0;

    // Appends an entry at the end of the rotation, its text cut to capacity - 1.
    virtual void RotationAppend(const std::string& text, std::size_t capacity) = 0;
    virtual RotationItem RotationFirst() = 0;
    virtual RotationItem RotationNext(RotationItem item) = 0;
    virtual RotationItem RotationSelected() = 0;
    virtual std::string RotationText(RotationItem item, std::size_t capacity) = 0;
    virtual void RotationDelete(RotationItem item) = 0;

    virtual void Hide() = 0;
    virtual void Show() = 0;
};

// Cuts a text the way a control read with this capacity does: at its first NUL
// and to capacity - 1 characters.
std::string CutToCapacity(const std::string& text, std::size_t capacity);

}  // namespace brennock

#endif
