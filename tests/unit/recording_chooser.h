// A MemoryForm that also keeps the chooser's additions in the order they came,
// since the chooser itself shows them sorted.
#ifndef BRENNOCK_TESTS_RECORDING_CHOOSER_H
#define BRENNOCK_TESTS_RECORDING_CHOOSER_H

#include <string>
#include <vector>

#include "form/memory_form.h"

namespace brennock::test {

class RecordingChooser : public MemoryForm {
public:
    void ListAdd(int id, const std::string& text) override {
        if (id == IDC_MAP_CHOOSER) added.push_back(text);
        MemoryForm::ListAdd(id, text);
    }

    std::vector<std::string> added;
};

}  // namespace brennock::test

#endif
