// What the dialog calls each of its settings, for messages that name them.
#ifndef BRENNOCK_SETTING_LABELS_H
#define BRENNOCK_SETTING_LABELS_H

#include <string>

namespace brennock {

// The label beside the control in the dialog (a check box's own text); the
// rotation, which has none, is "Map rotation". Empty for a control without one.
const char* SettingLabel(int control);

// The label in double quotes, as a message names the setting.
std::string QuotedLabel(int control);

}  // namespace brennock

#endif
