/*
 * Checks before a launch that the installation directory is filled in and holds a Main folder.
 * When it does not, it tells the user through the platform's message what to correct.
 */
#include "launch/installation_folder.h"

#include <string>

#include "form/resource.h"
#include "form/setting_labels.h"
#include "install/install_paths.h"
#include "platform/platform.h"

namespace brennock {

namespace {

std::string EmptyFieldMessage() {
    return "The server was not launched: " + QuotedLabel(IDC_INSTALL_DIR) +
           " is empty.\n\nType or paste the folder of the game there: the folder that holds its "
           "Main folder. Then launch again.";
}

std::string NotInstallationMessage(const std::string& folder) {
    return "The server was not launched: this folder is not a MoH:AA installation:\n" + folder +
           "\n\nIt has no Main folder. A MoH:AA installation is the folder that holds the game's "
           "Main folder. Correct " +
           QuotedLabel(IDC_INSTALL_DIR) + ", then launch again.";
}

}  // namespace

bool InstallationFolderFound(Platform& platform, const InstallPaths& paths) {
    // An empty field gets its own message before any folder look-up.
    if (paths.installDir.empty()) {
        platform.ShowMessage(EmptyFieldMessage());
        return false;
    }
    // Each failure shows exactly one message and returns false; success shows none.
    if (platform.FolderExists(paths.mainFolder)) return true;
    platform.ShowMessage(NotInstallationMessage(paths.installDir));
    return false;
}

}  // namespace brennock
