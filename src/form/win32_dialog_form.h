// LauncherForm over the main dialog's real controls.
#ifndef BRENNOCK_WIN32_DIALOG_FORM_H
#define BRENNOCK_WIN32_DIALOG_FORM_H

#include <windows.h>
#include <commctrl.h>

#include "form/launcher_form.h"

namespace brennock {

class Win32DialogForm : public LauncherForm {
public:
    explicit Win32DialogForm(HWND dialog) : dialog_(dialog) {}

    std::string GetText(int id, std::size_t capacity) override;
    void SetText(int id, const std::string& text) override;
    void ListAdd(int id, const std::string& text) override;
    void ListSelect(int id, int index) override;
    int ListSelected(int id) override;
    void CheckSet(int id, int state) override;
    int CheckGet(int id) override;
    void RotationAppend(const std::string& text, std::size_t capacity) override;
    RotationItem RotationFirst() override;
    RotationItem RotationNext(RotationItem item) override;
    RotationItem RotationSelected() override;
    std::string RotationText(RotationItem item, std::size_t capacity) override;
    void RotationDelete(RotationItem item) override;
    void Hide() override;
    void Show() override;

private:
    LRESULT Send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    RotationItem NextRotationItem(UINT relation, HTREEITEM from);

    HWND dialog_;
    // The control last sent to: under Wine each look-up of a control by its id
    // asks the window server, which a start-up filling a list thousands of
    // times over cannot afford. Controls live as long as the dialog.
    int lastId_ = 0;
    HWND lastControl_ = nullptr;
};

}  // namespace brennock

#endif
