// Finds the maps in an add-on pak archive (a ZIP file) by walking its local
// file headers in file order, without the central directory, and adds each
// map's name to the map chooser.
#ifndef BRENNOCK_PAK_SCANNER_H
#define BRENNOCK_PAK_SCANNER_H

#include <string>

namespace brennock {

class LauncherForm;
class Platform;
class ReadBuffer;

// Adds the maps of the archive `fileName` (opened as given, so relative to
// the current directory) to IDC_MAP_CHOOSER. True when the archive was walked
// or is one of the game's own paks, which are never opened; false when it
// cannot be opened. The archive is only read.
bool ScanArchive(Platform& platform, const std::string& fileName, LauncherForm& chooser);

// The walk itself over an open archive: adds every map named by a local header
// it reaches, in file order, until the archive ends or a read fails.
void AddArchiveMaps(ReadBuffer& archive, LauncherForm& chooser);

}  // namespace brennock

#endif
