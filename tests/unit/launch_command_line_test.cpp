// The server's command line, read out of the form as start-up leaves it and
// as the user changes it.
#include <gtest/gtest.h>

#include "form/choice_lists.h"
#include "form/memory_form.h"
#include "install/install_paths.h"
#include "launch/command_line.h"

namespace brennock {
namespace {

// Selecting -1 leaves a list with no entry selected.
constexpr int kNone = -1;

// BuildCommandLine quotes the executable: entry 0 picks the game and any other selection, none
// included, the stand-alone server. It then adds the game type's entry index and the client list's
// entry index plus one, so entry 15 gives 16, and no selection gives -1 and 0. The map text
// follows unescaped, then "+exec server.cfg".
TEST(BuildCommandLine, FormatsExecutableGameTypeClientsAndMap) {
    const std::string game = "\"C:\\Program Files\\MOHAA\\MOHAA.exe\"";
    const std::string server = "\"C:\\Program Files\\MOHAA\\MOHAA_server.exe\"";
    const std::string fixed = " +set dedicated 1 +set ui_console 1 +set gametype ";
    struct {
        const char* what;
        // Indexes of the entries selected in each list, or kNone.
        int executable, gameType, maxClients;  // selected entries
        std::string defaultMap;
        std::string expected;
    } cases[] = {
        {"Team Match, 16 clients, DM/mohdm2 on the game", 0, 1, 15, "DM/mohdm2",
         game + fixed + "1 +set sv_maxclients 16 +map DM/mohdm2 +exec server.cfg"},
        {"entry 1 starts the stand-alone server", 1, 1, 15, "DM/mohdm2",
         server + fixed + "1 +set sv_maxclients 16 +map DM/mohdm2 +exec server.cfg"},
        {"no executable entry is not entry 0", kNone, 1, 15, "DM/mohdm2",
         server + fixed + "1 +set sv_maxclients 16 +map DM/mohdm2 +exec server.cfg"},
        {"first entries: Free For All, 1 client", 0, 0, 0, "obj/obj_team1",
         game + fixed + "0 +set sv_maxclients 1 +map obj/obj_team1 +exec server.cfg"},
        {"last entries: Objective Based, 32 clients", 0, 3, 31, "obj/obj_team4",
         game + fixed + "3 +set sv_maxclients 32 +map obj/obj_team4 +exec server.cfg"},
        {"nothing selected: -1 and 0", 0, kNone, kNone, "DM/mohdm1",
         game + fixed + "-1 +set sv_maxclients 0 +map DM/mohdm1 +exec server.cfg"},
        {"empty map: two spaces after +map", 0, 1, 15, "",
         game + fixed + "1 +set sv_maxclients 16 +map  +exec server.cfg"},
        {"map read with capacity 80", 0, 1, 15, std::string(100, 'm'),
         game + fixed + "1 +set sv_maxclients 16 +map " + std::string(79, 'm') +
             " +exec server.cfg"},
        {"characters passed as they are", 0, 1, 15, "dm/100%_%s",
         game + fixed + "1 +set sv_maxclients 16 +map dm/100%_%s +exec server.cfg"},
    };
    // The directory holds a space, which is why the expected executables are quoted.
    InstallPaths paths;
    paths.installDir = "C:\\Program Files\\MOHAA";
    DerivePaths(paths);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryForm form;
        // The lists are filled before any entry is selected, as start-up does.
        FillMaxClients(form);
        FillGameTypes(form);
        FillExecutables(form);
        form.ListSelect(IDC_EXECUTABLE, c.executable);
        form.ListSelect(IDC_GAME_TYPE, c.gameType);
        form.ListSelect(IDC_MAX_CLIENTS, c.maxClients);
        // The map is read with capacity 80, so a 100-character text arrives as 79 characters.
        form.SetText(IDC_DEFAULT_MAP, c.defaultMap);
        EXPECT_EQ(BuildCommandLine(form, paths), c.expected);
    }
}

}  // namespace
}  // namespace brennock
