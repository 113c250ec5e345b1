// The server's process under Windows: started suspended, named by its id and
// creation time, waited for while the launcher's windows keep answering, and
// looked for again by a later launcher.
#ifndef BRENNOCK_WIN32_PROCESS_H
#define BRENNOCK_WIN32_PROCESS_H

#include <windows.h>

#include <memory>
#include <string>

#include "platform/platform.h"

namespace brennock {

// Starts `commandLine` suspended in `workDir` with the server's creation
// flags. nullptr when it could not be started; `lastError` then holds why.
// The process's later failures (Resume, End) are recorded in `lastError` too,
// so it must outlive the process object.
std::unique_ptr<StartedProcess> StartSuspendedProcess(const std::string& commandLine,
                                                      const std::string& workDir, DWORD& lastError);

// Platform::StillRunning over OpenProcess and GetProcessTimes.
bool ProcessStillRunning(const ProcessIdentity& identity);

}  // namespace brennock

#endif
