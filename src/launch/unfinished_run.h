// A run of this installation found on record: finished when its end was not
// seen, waited for when its server still runs.
#ifndef BRENNOCK_UNFINISHED_RUN_H
#define BRENNOCK_UNFINISHED_RUN_H

namespace brennock {

class Platform;
struct InstallPaths;

// Start-up: finishes a run whose end no launcher saw. Copies the backup over
// the player configuration when there is a backup, removes the record and
// tells the user; when the copy fails, tells that instead and keeps the
// record. Does and says nothing when there is no record, when its server
// still runs or when it cannot be read.
void FinishUnseenRun(Platform& platform, const InstallPaths& paths);

// Before a launch: true when no earlier run stands in its way; an unfinished
// one is finished first, as at start-up. False, once the user is told, when a
// server of this installation still runs, when the record cannot be read or
// the player configuration could not be put back: the launch must not go on,
// and nothing has changed.
bool ClearEarlierRun(Platform& platform, const InstallPaths& paths);

}  // namespace brennock

#endif
