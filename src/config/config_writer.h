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

// The block's line that sets `key`, without its line end, as WriteNewConfig
// writes it from the form as it is now (before an empty default map is filled
// from the rotation). Changes nothing in the form.
std::string BlockLine(LauncherForm& form, const ConfigKey& key);

// Writes the Main folder's temp.cfg: a block that sets every managed setting
// from the form, then the old server.cfg's lines in their order, each without
// the commands that set a managed setting (a line left with only blanks goes;
// one without such commands stays byte for byte). An empty default map takes
// the rotation's first entry first.
// Returns 1 when temp.cfg was written. On failure returns 0, removes any
// partial temp.cfg, leaves server.cfg untouched and, when `failure` is given,
// says why there. A server.cfg that is there but cannot be read is a failure:
// replacing it would lose its lines.
int WriteNewConfig(LauncherForm& form, Platform& platform, const InstallPaths& paths,
                   ConfigWriteFailure* failure = nullptr);

// The block WriteNewConfig begins temp.cfg with: every managed setting from the
// form. The old lines it keeps set none of them, so the block alone sets what
// the new server.cfg sets. An empty default map takes the rotation's first
// entry, as there.
std::string ManagedBlock(LauncherForm& form);

}  // namespace brennock

#endif
