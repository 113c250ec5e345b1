// LauncherForm held in memory, behaving like the dialog's controls: a launch
// reads server.cfg into one to see it as the dialog would show it, and the
// native tests stand it in for the dialog. It knows each control's kind from
// its identifier.
#ifndef BRENNOCK_MEMORY_FORM_H
#define BRENNOCK_MEMORY_FORM_H

#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "form/launcher_form.h"

namespace brennock {

struct RotationNode {
    std::string text;
};

class MemoryForm : public LauncherForm {
public:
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
    void Hide() override { visible_ = false; }
    void Show() override { visible_ = true; }

    // What a user or a test can see or do beyond the operations above.
    const std::vector<std::string>& ListEntries(int id) { return lists_[id].entries; }
    std::vector<std::string> RotationTexts() const;
    void SelectRotation(RotationItem item) { selected_ = item; }
    bool IsVisible() const { return visible_; }

    // Called after IDC_INSTALL_DIR's text was set, like the dialog's EN_CHANGE.
    std::function<void()> onInstallDirChanged;

private:
    struct List {
        std::vector<std::string> entries;
        int selected = -1;
        std::string field;  // the editable combo's own text
    };

    std::map<int, std::string> texts_;
    std::map<int, List> lists_;
    std::map<int, int> checks_;
    std::list<RotationNode> rotation_;
    RotationItem selected_ = nullptr;
    bool visible_ = true;
};

}  // namespace brennock

#endif
