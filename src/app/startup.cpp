/*
 * Brings up the main dialog's state. It finds the installation directory and the OpenMoHAA server
 * there, fills the form's choice lists, and loads server.cfg into the form. It then stores in the
 * caller's reference the directory and what that load read.
 */
#include "app/startup.h"

#include <string>

#include "config/config_reader.h"
#include "config/config_reference.h"
#include "form/choice_lists.h"
#include "form/launcher_form.h"
#include "install/install_paths.h"
#include "install/openmohaa_server.h"
#include "launch/unfinished_run.h"
#include "maps/map_choices.h"

namespace brennock {

void FillChoiceLists(LauncherForm& form, Platform& platform, const InstallPaths& paths) {
    FillMaxClients(form);
    FillGameTypes(form);
    FillMapChooser(form, platform, paths);
    FillExecutables(form, paths.openMohaaServer);
}

void StartUp(LauncherForm& form, Platform& platform, InstallPaths& paths,
             ConfigReference& reference) {
    ReadInstallDir(platform, paths);
    // Needs installDir from ReadInstallDir. Its result is read by FillExecutables inside
    // FillChoiceLists, so it must be set before that call.
    paths.openMohaaServer = FindOpenMohaaServer(platform, paths.installDir);
    form.SetText(IDC_INSTALL_DIR, paths.installDir);
    FillChoiceLists(form, platform, paths);
    std::string read;
    LoadServerConfig(form, platform, paths, &read);
    // `read` is filled by LoadServerConfig through the pointer and paired here with the directory
    // it came from.
    reference = ConfigReference{paths.installDir, SettingsSetBy(read)};
    FinishUnseenRun(platform, paths);
}

}  // namespace brennock
