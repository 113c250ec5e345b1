// The server's process under Windows: started suspended, named by its id and
// creation time, waited for while the launcher's windows keep answering, and
// looked for again by a later launcher.
#ifndef BRENNOCK_WIN32_PROCESS_H
#define BRENNOCK_WIN32_PROCESS_H

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace brennock {

// Where a Windows error code of a failed call goes: the platform that started
// the process, whose last error it becomes.
using RecordFailure = std::function<void(DWORD error)>;

// Starts `commandLine` suspended in `workDir` with the server's creation
// flags. nullptr when it could not be started, after `recordFailure` was told
// why. The process's later failures (Resume, End) go to `recordFailure` too,
// so what it records into must outlive the process object.
std::unique_ptr<StartedProcess> StartSuspendedProcess(const std::string& commandLine,
                                                      const std::string& workDir,
                                                      RecordFailure recordFailure);

// Platform::StillRunning over OpenProcess and GetProcessTimes.
bool ProcessStillRunning(const ProcessIdentity& identity);

}  // namespace brennock

#endif
