#include "app/startup.h"

#include "config/config_reader.h"
#include "form/choice_lists.h"
#include "form/launcher_form.h"
#include "install/install_paths.h"
#include "launch/unfinished_run.h"
#include "maps/map_choices.h"

namespace brennock {

void FillChoiceLists(LauncherForm& form, Platform& platform, const InstallPaths& paths) {
    FillMaxClients(form);
    FillGameTypes(form);
    FillMapChooser(form, platform, paths);
    FillExecutables(form);
}

void StartUp(LauncherForm& form, Platform& platform, InstallPaths& paths) {
    ReadInstallDir(platform, paths);
    form.SetText(IDC_INSTALL_DIR, paths.installDir);
    FillChoiceLists(form, platform, paths);
    LoadServerConfig(form, platform, paths);
    FinishUnseenRun(platform, paths);
}

}  // namespace brennock
