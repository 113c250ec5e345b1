#include "app/startup.h"

#include "config/config_reader.h"
#include "form/choice_lists.h"
#include "install/install_paths.h"
#include "maps/map_choices.h"

namespace brennock {

void FillChoiceLists(LauncherForm& form, Platform& platform, const InstallPaths& paths) {
    FillMaxClients(form);
    FillGameTypes(form);
    FillMapChooser(form, platform, paths);
    FillExecutables(form);
}

void StartUp(LauncherForm& form, Platform& platform, InstallPaths& paths) {
    ReadInstallDir(form, platform, paths);
    DerivePaths(paths);
    FillChoiceLists(form, platform, paths);
    LoadServerConfig(form, platform, paths);
}

}  // namespace brennock
