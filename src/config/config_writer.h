// Writing the form's settings, and the old server.cfg's other lines, into temp.cfg.
#ifndef BRENNOCK_CONFIG_WRITER_H
#define BRENNOCK_CONFIG_WRITER_H

#include <string>

namespace brennock {

class LauncherForm;
class Platform;
struct ConfigKey;
struct InstallPaths;

// Why the new configuration was not written, for the user.
struct ConfigWriteFailure {
    std::string what;        // which file and what went wrong, with its path
    std::string systemText;  // the system's words for the error; may be empty
};

// The block's line that sets `key`, without its line end, from the form as it
// is now. Only reads the form.
std::string BlockLine(LauncherForm& form, const ConfigKey& key);

// An empty default map takes the rotation's first entry, so that the server
// starts on a map it plays. The first step of WriteNewConfig, and the only
// one that changes the form.
void TakeDefaultMapFromRotation(LauncherForm& form);

// Writes the Main folder's temp.cfg: first TakeDefaultMapFromRotation, then a
// block that sets every managed setting from the form, then the old
// server.cfg's lines in their order, each without the commands that set a
// managed setting (a line left with only blanks goes; one without such
// commands stays byte for byte).
// True when temp.cfg was written. On failure returns false, removes any
// partial temp.cfg, leaves server.cfg untouched and, when `failure` is given,
// says why there. A server.cfg that is there but cannot be read is a failure:
// replacing it would lose its lines.
bool WriteNewConfig(LauncherForm& form, Platform& platform, const InstallPaths& paths,
                    ConfigWriteFailure* failure = nullptr);

// The block WriteNewConfig begins temp.cfg with: every managed setting from the
// form, in the table's order. The old lines it keeps set none of them, so the
// block alone sets what the new server.cfg sets. Only reads the form.
std::string ManagedBlock(LauncherForm& form);

}  // namespace brennock

#endif
