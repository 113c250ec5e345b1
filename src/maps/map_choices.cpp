#include "maps/map_choices.h"

#include <vector>

#include "form/form_capacities.h"
#include "form/launcher_form.h"
#include "install/install_paths.h"
#include "maps/pak_scanner.h"
#include "platform/platform.h"

namespace brennock {

namespace {

// The maps every installation has, added before any add-on map.
const char* const kStockMaps[] = {
    "DM/mohdm1", "DM/mohdm2",     "DM/mohdm3",     "DM/mohdm4",     "DM/mohdm5",     "DM/mohdm6",
    "DM/mohdm7", "obj/obj_team1", "obj/obj_team2", "obj/obj_team3", "obj/obj_team4",
};

const char kArchivePattern[] = "*.pk3";

void AddStockMaps(LauncherForm& form) {
    for (const char* map : kStockMaps) form.ListAdd(IDC_MAP_CHOOSER, map);
}

}  // namespace

void FillMapChooser(LauncherForm& form, Platform& platform, const InstallPaths& paths) {
    // Archives are opened by their bare names, relative to the Main folder. If
    // the paths are unusable or the folder cannot be made current, a bare name
    // could open a same-named file elsewhere, so only the stock maps are offered.
    bool inMainFolder = paths.usable && platform.SetCurrentDir(paths.mainFolder);
    std::vector<std::string> archives;
    if (inMainFolder) archives = platform.FindFiles(paths.mainFolder + kArchivePattern);
    AddStockMaps(form);
    // An archive that cannot be opened offers no maps; the others still do.
    for (const std::string& archive : archives) ScanArchive(platform, archive, form);
    form.ListSelect(IDC_MAP_CHOOSER, 0);
}

void AddMap(LauncherForm& form) {
    form.RotationAppend(form.GetText(IDC_MAP_CHOOSER, kMapNameCapacity), kMapNameCapacity);
}

void RemoveMap(LauncherForm& form) {
    RotationItem selected = form.RotationSelected();
    if (selected) form.RotationDelete(selected);
}

void SetDefaultMap(LauncherForm& form) {
    RotationItem selected = form.RotationSelected();
    if (selected) form.SetText(IDC_DEFAULT_MAP, form.RotationText(selected, kMapNameCapacity));
}

}  // namespace brennock
