// Reading server.cfg into the form at start-up.
#include <gtest/gtest.h>

#include "config/config_defaults.h"
#include "config/config_reader.h"
#include "config/server_config.h"
#include "config_test_fixture.h"

namespace brennock {
namespace {

using test::ConfigFolder;
using test::ConfigFormState;
using test::StartUpState;
using test::StateOf;
using test::With;

TEST(ReadSmallNumber, TakesFourCharactersOrTwoAfterAQuote) {
    const struct {
        std::string line;
        std::size_t column;
        int expected;
    } cases[] = {
        {"seta sv_maxclients \"16\"", 19, 16},
        {"seta sv_maxclients 20", 19, 20},
        {"seta sv_maxclients \"100\"", 19, 10},  // a quoted number keeps two digits
        {"seta sv_maxclients 12345", 19, 1234},  // an unquoted one four characters
        {"seta sv_maxclients \"0\"", 19, 0},
        {"seta sv_maxclients \"7", 19, 7},
        {"seta sv_maxclients \"", 19, 0},
        {"seta sv_maxclients", 19, 0},  // the line ends before the column
        {"seta sv_maxclients ", 19, 0},
        {"seta sv_maxclients -3", 19, -3},
        {"seta sv_maxclients +8x", 19, 8},
        {"seta sv_maxclients     9", 19, 0},  // white space fills the four characters
        {"seta sv_maxclients  9", 19, 9},
        {"seta sv_maxclients \"  9\"", 19, 0},
        {"seta sv_maxclients abc", 19, 0},
        {std::string("seta sv_maxclients 2\0003", 22), 19, 2},  // a NUL ends the line
        {"seta g_teamdamage \"2\"", 18, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ReadSmallNumber(c.line, c.column), c.expected);
    }
}

TEST(ExtractValue, QuotedFromTheFirstQuoteElseFromTheColumnPlusOne) {
    const std::string hundred(100, 'h');
    const struct {
        std::string line;
        std::size_t column;
        std::size_t capacity;
        std::string expected;
    } cases[] = {
        {"seta g_motd \"Hello all\"", 11, 80, "Hello all"},
        {"seta g_motd \"\"", 11, 80, ""},
        {"seta g_motd \"a \"b\"\"", 11, 80, "a "},
        {"seta g_motd \"no closing quote", 11, 80, "no closing quote"},
        {"seta g_motd junk \"quoted\" tail", 11, 80, "quoted"},  // first quote from the column on
        {"sets Admin Chief", 10, 80, "Chief"},
        {"sets AdminChief", 10, 80, "hief"},            // whatever stands at the column is skipped
        {"sets Admin   Chief  ", 10, 80, "  Chief  "},  // blanks kept
        {"sets Admin\tChief", 10, 80, "Chief"},
        {"sets URL", 8, 80, ""},
        {"sets URL ", 8, 80, ""},
        {"sets Admin a\rb", 10, 80, "a"},      // a lone CR ends the line
        {"sets Admin a\r\"b\"", 10, 80, "a"},  // and hides a quote after it
        {"seta g_motd \"a\rb\"", 11, 80, "a"},
        {"seta g_motd \"ab\0cd\"", 11, 80, "ab"},  // a NUL ends the value
        {std::string("sets Admin ab\0cd", 16), 10, 80, "ab"},
        {"seta g_motd \"" + hundred + "\"", 11, 80, std::string(79, 'h')},
        {"sets Admin " + hundred, 10, 80, std::string(79, 'h')},
        {"seta sv_maplist \"" + std::string(300, 'm') + "\"", 15, 255, std::string(254, 'm')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ExtractValue(c.line, c.column, c.capacity), c.expected);
    }
}

struct LoadCase {
    const char* what;
    std::string file;
    ConfigFormState expected;
};

TEST(LoadServerConfig, TakesEachManagedLineIntoItsControl) {
    const ConfigFormState start = StartUpState();
    const std::string m300(300, 'm');
    const LoadCase cases[] = {
        {"every key once",
         "seta sv_maxclients \"16\"\r\nset g_gametype 2\r\nseta rconpassword \"pw\"\r\n"
         "sets Admin \"Ad\"\r\nseta sv_hostname \"Host\"\r\nseta g_motd \"Motd\"\r\n"
         "sets URL \"http://u/\"\r\nsets Connection \"LAN\"\r\nseta sv_allowDownload \"1\"\r\n"
         "seta sv_gamespy \"1\"\r\nseta g_teamdamage \"1\"\r\nseta sv_minping \"10\"\r\n"
         "seta sv_maxping \"400\"\r\nseta fraglimit \"50\"\r\nseta timelimit \"20\"\r\n"
         "set g_inactiveKick \"120\"\r\nset g_inactiveSpectate \"30\"\r\nmap dm/mohdm6\r\n"
         "seta sv_maplist \"dm/mohdm1 obj/obj_team2\"\r\n",
         With(start,
              {{IDC_MAX_CLIENTS, "16"},
               {IDC_GAME_TYPE, "Team Match"},
               {IDC_RCON_PASSWORD, "pw"},
               {IDC_ADMIN_NAME, "Ad"},
               {IDC_HOST_NAME, "Host"},
               {IDC_MOTD, "Motd"},
               {IDC_URL, "http://u/"},
               {IDC_CONNECTION, "LAN"},
               {IDC_ALLOW_DOWNLOAD, "1"},
               {IDC_GAMESPY, "1"},
               {IDC_TEAM_DAMAGE, "1"},
               {IDC_MIN_PING, "10"},
               {IDC_MAX_PING, "400"},
               {IDC_FRAG_LIMIT, "50"},
               {IDC_TIME_LIMIT, "20"},
               {IDC_INACTIVE_KICK, "120"},
               {IDC_INACTIVE_SPECTATE, "30"},
               {IDC_DEFAULT_MAP, "dm/mohdm6"}},
              {"dm/mohdm1", "obj/obj_team2"})},
        {"none of the keys: start-up state kept", "// comment\r\nseta g_gravity 800\r\n", start},
        {"empty file", "", start},

        // Numbers select list entries (shown number - 1) or tick boxes.
        {"quoted clients", "seta sv_maxclients \"16\"\r\n", With(start, {{IDC_MAX_CLIENTS, "16"}})},
        {"unquoted clients", "seta sv_maxclients 20\r\n", With(start, {{IDC_MAX_CLIENTS, "20"}})},
        {"quoted 100 reads as 10", "seta sv_maxclients \"100\"\r\n",
         With(start, {{IDC_MAX_CLIENTS, "10"}})},
        {"0 clears the selection", "seta sv_maxclients \"0\"\r\n",
         With(start, {{IDC_MAX_CLIENTS, ""}})},
        {"33 clears the selection", "seta sv_maxclients 33\r\n",
         With(start, {{IDC_MAX_CLIENTS, ""}})},
        {"no digits clears the selection", "seta sv_maxclients many\r\n",
         With(start, {{IDC_MAX_CLIENTS, ""}})},
        {"game type 4", "set g_gametype 4\r\n", With(start, {{IDC_GAME_TYPE, "Objective Based"}})},
        {"game type quoted", "set g_gametype \"3\"\r\n",
         With(start, {{IDC_GAME_TYPE, "Round Based"}})},
        {"game type 5", "set g_gametype 5\r\n", With(start, {{IDC_GAME_TYPE, ""}})},
        {"game type -1", "set g_gametype -1\r\n", With(start, {{IDC_GAME_TYPE, ""}})},
        {"team damage 2 ticks", "seta g_teamdamage \"2\"\r\n",
         With(start, {{IDC_TEAM_DAMAGE, "1"}})},
        {"check boxes unquoted", "seta sv_gamespy 1\r\nseta sv_allowDownload -1\r\n",
         With(start, {{IDC_GAMESPY, "1"}, {IDC_ALLOW_DOWNLOAD, "1"}})},
        {"check box 0 clears", "seta sv_gamespy \"1\"\r\nseta sv_gamespy \"0\"\r\n", start},

        // Texts.
        {"unquoted admin", "sets Admin Chief\r\n", With(start, {{IDC_ADMIN_NAME, "Chief"}})},
        {"unquoted rcon password", "seta rconpassword s3cret\r\n",
         With(start, {{IDC_RCON_PASSWORD, "s3cret"}})},
        {"unquoted inactive kick", "set g_inactiveKick 300\r\n",
         With(start, {{IDC_INACTIVE_KICK, "300"}})},
        {"empty quotes", "seta g_motd \"\"\r\n", start},
        {"value cut at the second quote", "seta g_motd \"a \"b\"\"\r\n",
         With(start, {{IDC_MOTD, "a "}})},
        {"upper-case key", "SETA SV_HOSTNAME \"x\"\r\n", With(start, {{IDC_HOST_NAME, "x"}})},
        {"mixed-case keys", "Seta Sv_MaxClients 8\r\nSET G_GAMETYPE 2\r\nMAP dm/x\r\n",
         With(start,
              {{IDC_MAX_CLIENTS, "8"}, {IDC_GAME_TYPE, "Team Match"}, {IDC_DEFAULT_MAP, "dm/x"}})},
        {"tab as separator", "seta sv_hostname\t\"tabbed\"\r\n",
         With(start, {{IDC_HOST_NAME, "tabbed"}})},
        {"map line", "map obj/obj_team2\r\n", With(start, {{IDC_DEFAULT_MAP, "obj/obj_team2"}})},
        {"mapname is recognised by map", "mapname foo\r\n",
         With(start, {{IDC_DEFAULT_MAP, "ame foo"}})},
        {"over-long text cut to 79", "seta sv_hostname \"" + std::string(120, 'n') + "\"\r\n",
         With(start, {{IDC_HOST_NAME, std::string(79, 'n')}})},
        {"over-long unquoted text cut to 79", "sets Admin " + std::string(120, 'a') + "\r\n",
         With(start, {{IDC_ADMIN_NAME, std::string(79, 'a')}})},
        {"key without a value empties the field", "sets URL \"x\"\r\nsets URL\r\n", start},
        {"last line key without a line end", "sets URL \"x\"\r\nsets URL", start},
        {"repeated key: the later line wins",
         "seta sv_hostname \"one\"\r\nseta sv_hostname \"two\"\r\n",
         With(start, {{IDC_HOST_NAME, "two"}})},

        // Lines that are not recognised.
        {"indented by a blank", " seta sv_hostname \"x\"\r\n", start},
        {"indented by a tab", "\tseta sv_maxclients 8\r\n\tmap dm/x\r\n", start},
        {"commented out", "//seta sv_hostname \"x\"\r\n", start},
        {"NUL inside the key", std::string("seta sv_host\0name \"x\"\r\n", 23), start},

        // The map list.
        {"two names", "seta sv_maplist \"dm/mohdm1 dm/mohdm2\"\r\n",
         With(start, {}, {"dm/mohdm1", "dm/mohdm2"})},
        {"empty list is one empty entry", "seta sv_maplist \"\"\r\n", With(start, {}, {""})},
        {"two spaces: next entry begins with a space", "seta sv_maplist \"a  b\"\r\n",
         With(start, {}, {"a", " b"})},
        {"three spaces", "seta sv_maplist \"a   b\"\r\n", With(start, {}, {"a", " ", "b"})},
        {"trailing space: trailing empty entry", "seta sv_maplist \"a \"\r\n",
         With(start, {}, {"a", ""})},
        {"unquoted list", "seta sv_maplist dm/mohdm1 dm/mohdm7\r\n",
         With(start, {}, {"dm/mohdm1", "dm/mohdm7"})},
        {"two list lines both append", "seta sv_maplist \"a b\"\r\nseta sv_maplist \"c\"\r\n",
         With(start, {}, {"a", "b", "c"})},
        {"entry cut to 79", "seta sv_maplist \"" + std::string(100, 'e') + " x\"\r\n",
         With(start, {}, {std::string(79, 'e'), "x"})},
        {"list value cut to 254, then split",
         "seta sv_maplist \"" + std::string(79, 'a') + " " + std::string(79, 'b') + " " +
             std::string(79, 'c') + " " + std::string(79, 'd') + "\"\r\n",
         With(start, {},
              {std::string(79, 'a'), std::string(79, 'b'), std::string(79, 'c'),
               std::string(14, 'd')})},
        {"a long list line is one line, no stray tail",
         "seta sv_maplist \"" + m300 + "\"\r\nseta sv_hostname \"after\"\r\n",
         With(start, {{IDC_HOST_NAME, "after"}}, {std::string(79, 'm')})},

        // Line ends and special bytes.
        {"lone LF ends a line", "seta sv_hostname \"x\"\nsets Admin \"y\"\n",
         With(start, {{IDC_HOST_NAME, "x"}, {IDC_ADMIN_NAME, "y"}})},
        {"lone CR is part of the line",
         "seta sv_hostname \"x\"\rsets Admin \"y\"\r\nseta g_motd a\rb\r\n",
         With(start, {{IDC_HOST_NAME, "x"}, {IDC_MOTD, "a"}})},
        {"Ctrl-Z ends the file", "seta sv_hostname \"x\"\r\n\x1Asets Admin \"y\"\r\n",
         With(start, {{IDC_HOST_NAME, "x"}})},
        {"Ctrl-Z inside a line ends the file",
         "seta sv_hostname \"x\x1A"
         "y\"\r\nsets Admin \"z\"\r\n",
         With(start, {{IDC_HOST_NAME, "x"}})},
        {"NUL ends the value", std::string("seta sv_hostname \"ab\0cd\"\r\n", 26),
         With(start, {{IDC_HOST_NAME, "ab"}})},
        {"a long comment does not hide the next line",
         "//" + std::string(1000, 'c') + "\r\nseta g_motd \"after\"\r\n",
         With(start, {{IDC_MOTD, "after"}})},
        {"a long unmanaged line beginning like a key part way is one line",
         "echo " + std::string(260, 'x') + "map dm/x\r\n", start},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigFolder folder;
        folder.WriteServerCfg(c.file);
        MemoryForm form;
        test::FillListsAsStartUp(form);
        EXPECT_EQ(LoadServerConfig(form, folder.platform, folder.paths), 1);
        EXPECT_EQ(StateOf(form), c.expected);
    }
}

ConfigFormState DefaultsState() {
    return With(StartUpState(), {{IDC_MAX_CLIENTS, "32"},
                                 {IDC_GAME_TYPE, "Free For All"},
                                 {IDC_RCON_PASSWORD, "XmrwvGigJvnz"},
                                 {IDC_ADMIN_NAME, "Admin Name"},
                                 {IDC_HOST_NAME, "Host Name"},
                                 {IDC_MOTD, "LETSGETREADYTORUMBLE!"},
                                 {IDC_URL, kDefaultUrl},
                                 {IDC_CONNECTION, "None"},
                                 {IDC_ALLOW_DOWNLOAD, "1"},
                                 {IDC_GAMESPY, "1"},
                                 {IDC_TEAM_DAMAGE, "0"},
                                 {IDC_MIN_PING, "0"},
                                 {IDC_MAX_PING, "0"},
                                 {IDC_FRAG_LIMIT, "0"},
                                 {IDC_TIME_LIMIT, "0"},
                                 {IDC_INACTIVE_KICK, "300"},
                                 {IDC_INACTIVE_SPECTATE, "60"}});
}

TEST(LoadServerConfig, WithoutAReadableFileTheFormGetsTheDefaults) {
    enum Setup { kNoFile, kCannotOpen, kFolderInItsPlace, kPathsTooLong };
    const struct {
        const char* what;
        Setup setup;
    } cases[] = {
        {"no server.cfg", kNoFile},
        {"server.cfg cannot be opened", kCannotOpen},
        {"a folder named server.cfg", kFolderInItsPlace},
        {"installation paths too long", kPathsTooLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigFolder folder;
        if (c.setup == kCannotOpen) {
            folder.WriteServerCfg("seta sv_hostname \"x\"\r\n");
            folder.platform.Fail("open", "server.cfg");
        }
        if (c.setup == kFolderInItsPlace) folder.temp.MakeDir("Main/server.cfg");
        if (c.setup == kPathsTooLong) {
            folder.WriteServerCfg("seta sv_hostname \"x\"\r\n");
            folder.paths.installDir = std::string(250, 'x');
            DerivePaths(folder.paths);
        }
        MemoryForm form;
        test::FillListsAsStartUp(form);
        EXPECT_EQ(LoadServerConfig(form, folder.platform, folder.paths), 0);
        EXPECT_EQ(StateOf(form), DefaultsState());
        if (c.setup == kPathsTooLong) {
            EXPECT_TRUE(folder.platform.log.empty());
        }
    }
}

TEST(LoadServerConfig, TheUrlDefaultIsANeutralPlaceholder) {
    EXPECT_STREQ(kDefaultUrl, "http://www.example.com/");
}

}  // namespace
}  // namespace brennock
