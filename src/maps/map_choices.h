// The map chooser (stock maps and maps found in add-on archives), the rotation
// and the default map.
#ifndef BRENNOCK_MAP_CHOICES_H
#define BRENNOCK_MAP_CHOICES_H

#include <cstddef>

namespace brennock {

class LauncherForm;
class Platform;
struct InstallPaths;

// The map part of start-up: makes the Main folder the current directory, adds
// the stock maps and the maps of every add-on archive there, then selects
// entry 0 of the chooser.
void FillMapChooser(LauncherForm& form, Platform& platform, const InstallPaths& paths);

// The three map buttons.
void AddMap(LauncherForm& form);         // the chooser's text to the end of the rotation
void RemoveMap(LauncherForm& form);      // deletes the selected rotation entry
void SetDefaultMap(LauncherForm& form);  // the selected rotation entry becomes the default map

}  // namespace brennock

#endif
