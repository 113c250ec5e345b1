// Before a launch replaces server.cfg: settings changed on disk since the
// dialog was filled, and a file the dialog was not filled from, are never
// overwritten unasked.
#ifndef BRENNOCK_SERVER_CFG_CHANGES_H
#define BRENNOCK_SERVER_CFG_CHANGES_H

namespace brennock {

class LauncherForm;
class Platform;
struct ConfigReference;
struct InstallPaths;

// Reads the Main folder's server.cfg and asks whether to launch with the
// dialog's values when the managed settings it sets differ from the
// reference's (naming them), or when it belongs to another installation than
// the reference and sets any. Returns true when the launch may go on: nothing
// to ask, no file (nothing on disk to lose), a file that cannot be read (the
// writer refuses it), or Yes. On No returns false, writes nothing, fills the
// form from the file as start-up does (its rotation replacing the dialog's)
// and makes the file the reference.
bool ConfirmOverwrite(LauncherForm& form, Platform& platform, const InstallPaths& paths,
                      ConfigReference& reference);

}  // namespace brennock

#endif
