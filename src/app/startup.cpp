#include "app/startup.h"

#include "config/config_reader.h"
#include "form/choice_lists.h"
#include "form/launcher_form.h"
#include "install/install_paths.h"
#include "install/openmohaa_server.h"
#include "maps/map_choices.h"

namespace brennock {

void FillChoiceLists(LauncherForm& form, Platform& platform, const InstallPaths& paths) {
    FillMaxClients(form);
    FillGameTypes(form);
    FillMapChooser(form, platform, paths);
    FillExecutables(form, paths.openMohaaServer);
}

void StartUp(LauncherForm& form, Platform& platform, InstallPaths& paths) {
    ReadInstallDir(platform, paths);
    paths.openMohaaServer = FindOpenMohaaServer(platform, paths.installDir);
    form.SetText(IDC_INSTALL_DIR, paths.installDir);
    FillChoiceLists(form, platform, paths);
    LoadServerConfig(form, platform, paths);
}

}  // namespace brennock
