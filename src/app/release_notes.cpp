/*
 * Holds the About box's release notes as one constant character array: a greeting, then each
 * version's heading followed by what it brought, every line ended by CR LF.
 */
#include "app/release_notes.h"

namespace brennock {

// Adjacent string literals join into one array with a single closing NUL, and its size comes from
// them, so a new version needs only more literals before the semicolon.
const char kReleaseNotes[] =
    "Welcome to Brennock, the launcher for MoH:AA dedicated servers.\r\n"
    "\r\n"
    "v1.0\r\n"
    "The launcher reads server.cfg from the game's Main folder and shows its "
    "settings, or sets defaults when there is none. Settings it does not know "
    "are passed through unchanged into the new server.cfg before the game is "
    "started.\r\n"
    "\r\n"
    "v1.01\r\n"
    "Your player configuration, unnamedsoldier.cfg, is now backed up before the "
    "server runs and restored when the server quits, because the game overwrote "
    "it. The launcher hides itself while the server runs.\r\n"
    "\r\n"
    "V1.11\r\n"
    "The stand-alone server executable, MOHAA_server.exe, can now be chosen "
    "instead of MOHAA.exe.\r\n"
    "\r\n"
    "V1.12\r\n"
    "The pk3 archives in the Main folder are now scanned for the maps they "
    "hold, so add-on maps appear in the map list. Maps can still be added by "
    "typing their names.\r\n";

}  // namespace brennock
