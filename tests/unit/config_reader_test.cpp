// Reading server.cfg into the form at start-up: which lines set a managed
// setting, the value each one gives, and the form that results.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "config/config_defaults.h"
#include "config/config_keys.h"
#include "config/config_reader.h"
#include "config/config_values.h"
#include "config_test_fixture.h"

namespace brennock {
namespace {

using test::ConfigFolder;
using test::ConfigFormState;
using test::StartUpState;
using test::StateOf;
using test::With;

// The column is the index right after the recognised name: "seta sv_maxclients" gives 5 + 13 = 18,
// the bare name gives 13, and " \t sv_maxclients" gives 3 + 13 = 16. Keys are compared without
// regard to case, but the returned name keeps the table's spelling.
TEST(RecogniseLine, EverySpellingTheConsoleAcceptsAndOnlyWholeNames) {
    const struct {
        std::string line;
        const char* name;    // the setting recognised; nullptr for none
        std::size_t column;  // where its value begins
    } cases[] = {
        // set, seta, sets, or the bare name followed by a value.
        {"seta sv_maxclients \"16\"", "sv_maxclients", 18},
        {"set sv_maxclients 4", "sv_maxclients", 17},
        {"sets sv_maxclients 4", "sv_maxclients", 18},
        {"sv_maxclients 4", "sv_maxclients", 13},
        {"sv_hostname \"x\"", "sv_hostname", 11},
        {"sv_hostname\"x\"", "sv_hostname", 11},
        {"rconpassword \"pw\"", "rconpassword", 12},
        {"seta g_gametype 4", "g_gametype", 15},
        {"set sv_hostname \"x\"", "sv_hostname", 15},
        {"set sv_maplist \"dm/mohdm1\"", "sv_maplist", 14},
        // Blanks between the words: one or more spaces or tabs.
        {"set\tg_gametype\t2", "g_gametype", 14},
        {"seta   sv_hostname \"x\"", "sv_hostname", 18},
        {"set \t g_inactiveKick 0", "g_inactiveKick", 20},
        // Letters in any case.
        {"SETA SV_HOSTNAME \"x\"", "sv_hostname", 16},
        {"Set G_GameType 3", "g_gametype", 14},
        {"ADMIN Chief", "Admin", 5},
        {"MAP dm/x", "map", 3},
        // A set command counts with nothing after the name: it empties the value.
        {"sets URL", "URL", 8},
        {"sets URL   ", "URL", 8},
        {"set g_motd // no value", "g_motd", 10},
        // A bare name alone, or with only a comment, just shows the value.
        {"sv_hostname", nullptr, 0},
        {"sv_hostname   ", nullptr, 0},
        {"sv_hostname // the name", nullptr, 0},
        {"sv_hostname\t//", nullptr, 0},
        // The map command has one form, and counts with nothing after it.
        {"map obj/obj_team2", "map", 3},
        {"map \"dm/mohdm1\"", "map", 3},
        {"map", "map", 3},
        {"set map dm/x", nullptr, 0},
        {"seta map dm/x", nullptr, 0},
        // Whole names only.
        {"mapname foo", nullptr, 0},
        {"maprotationtime 0", nullptr, 0},
        {"map_restart", nullptr, 0},
        {"seta sv_maplist2 \"obj/obj_team1\"", nullptr, 0},
        {"seta sv_hostnamex \"x\"", nullptr, 0},
        {"sv_hostnamex \"x\"", nullptr, 0},
        {"seta sv_hostname/x \"x\"", nullptr, 0},
        {"settings sv_hostname x", nullptr, 0},
        {"setu sv_hostname x", nullptr, 0},
        {"setasv_hostname x", nullptr, 0},
        {"seta", nullptr, 0},
        {"set  ", nullptr, 0},
        // Blanks before the command are passed over, as the console skips them.
        {" seta sv_hostname \"x\"", "sv_hostname", 17},
        {"\tmap dm/x", "map", 4},
        {" \t sv_maxclients 4", "sv_maxclients", 16},
        {"  sv_hostname", nullptr, 0},
        // Commands that do not begin with the set command or the name.
        {"//seta sv_hostname \"x\"", nullptr, 0},
        {"echo seta sv_hostname x", nullptr, 0},
        {"seta g_gravity 800", nullptr, 0},
        // NUL, CR: the end of the line for a name, and no name inside them.
        {std::string("seta sv_host\0name \"x\"", 21), nullptr, 0},
        {std::string("seta sv_hostname\0\"x\"", 20), "sv_hostname", 16},
        {"sets URL\rx", "URL", 8},
    };
    // SCOPED_TRACE adds the line under test to any failure message from this iteration.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const RecognisedLine recognised = RecogniseLine(c.line);
        if (!c.name) {
            // The streamed name is only evaluated when the expectation fails, that is, when a key
            // was wrongly found and is not null.
            EXPECT_EQ(recognised.key, nullptr) << recognised.key->name;
            continue;
        }
        // ASSERT ends the whole test on a null key, so the next line never dereferences null.
        ASSERT_NE(recognised.key, nullptr);
        EXPECT_STREQ(recognised.key->name, c.name);
        EXPECT_EQ(recognised.valueColumn, c.column);
    }
}

TEST(RecogniseLine, EveryManagedSettingIsRecognisedInEachForm) {
    for (const ConfigKey& key : ConfigKeyTable) {
        SCOPED_TRACE(key.name);
        const std::string name = key.name;
        // A key with an empty command is tried only as its bare name followed by a value. Every
        // other key must be recognised after set, seta and sets, bare, and in its own command with
        // a quoted value.
        if (key.command[0] == '\0') {
            EXPECT_EQ(RecogniseLine(name + " x").key, &key);
            continue;
        }
        for (const std::string& line :
             {"set " + name + " x", "seta " + name + " x", "sets " + name + " x", name + " x",
              std::string(key.command) + " " + name + " \"x\""}) {
            EXPECT_EQ(RecogniseLine(line).key, &key) << line;
        }
    }
}

// The column is where the value may begin. The capacity counts a terminating NUL, so 80 keeps at
// most 79 characters and 255 keeps 254. kWholeValue keeps everything.
TEST(ExtractValue, QuotedAsItStandsUnquotedWithoutBlanksAndComment) {
    const std::string hundred(100, 'h');
    const struct {
        std::string line;
        std::size_t column;
        std::size_t capacity;
        std::string expected;
    } cases[] = {
        // Quoted: from the first quote at or after the column to the next.
        {"seta g_motd \"Hello all\"", 11, 80, "Hello all"},
        {"seta g_motd \"\"", 11, 80, ""},
        {"seta g_motd \"a \"b\"\"", 11, 80, "a "},
        {"seta g_motd \"no closing quote", 11, 80, "no closing quote"},
        {"seta g_motd junk \"quoted\" tail", 11, 80, "quoted"},
        {"seta g_motd \"  padded  \" // note", 11, 80, "  padded  "},
        {"seta g_motd \"a // b\"", 11, 80, "a // b"},
        // Unquoted: blanks before and after dropped, a comment cut off.
        {"sets Admin Chief", 10, 80, "Chief"},
        {"sets Admin   Chief  ", 10, 80, "Chief"},
        {"sets Admin\tChief\t", 10, 80, "Chief"},
        {"sets Admin John  Smith", 10, 80, "John  Smith"},
        {"set g_inactiveKick 0\t\t//kick after x sec", 18, 80, "0"},
        {"map obj/obj_team2   //= stalingrad", 3, 80, "obj/obj_team2"},
        {"sets Admin //nobody", 10, 80, ""},
        {"sets Admin Chief//not a comment", 10, 80, "Chief//not a comment"},
        {"sets URL http://example.com/", 8, 80, "http://example.com/"},
        {"sets URL http://example.com/ // our site", 8, 80, "http://example.com/"},
        {"sets URL", 8, 80, ""},
        {"sets URL ", 8, 80, ""},
        // A NUL, CR or LF ends the line, and hides a quote after it.
        {"sets Admin a\rb", 10, 80, "a"},
        {"sets Admin a\r\"b\"", 10, 80, "a"},
        {"seta g_motd \"a\rb\"", 11, 80, "a"},
        {std::string("seta g_motd \"ab\0cd\"", 19), 11, 80, "ab"},
        {std::string("sets Admin ab\0cd", 16), 10, 80, "ab"},
        // Cut to the capacity.
        {"seta g_motd \"" + hundred + "\"", 11, 80, std::string(79, 'h')},
        {"sets Admin " + hundred, 10, 80, std::string(79, 'h')},
        {"seta sv_maplist \"" + std::string(300, 'm') + "\"", 15, 255, std::string(254, 'm')},
        {"seta sv_maxclients \"" + hundred + "\"", 18, kWholeValue, hundred},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ExtractValue(c.line, c.column, c.capacity), c.expected);
    }
}

// Parsing follows atoi: leading blanks are skipped, one sign is read, and digits are read up to
// the first other character. The result saturates instead of overflowing: "2147483648" gives
// INT_MAX, and many leading zeros still give 12.
TEST(ReadNumber, AllItsDigitsAsAtoiTakesThemWithoutOverflow) {
    const struct {
        std::string value;
        int expected;
    } cases[] = {
        {"16", 16},
        {"100", 100},
        {"12345", 12345},
        {"0", 0},
        {"", 0},
        {"abc", 0},
        {"-3", -3},
        {"+8x", 8},
        {"  9", 9},
        {"\t9", 9},
        {"7 8", 7},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999999999", INT_MAX},
        {"-99999999999999999999999999", INT_MIN},
        {"000000000000000000000000000012", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ReadNumber(c.value), c.expected);
    }
}

// One file to load and the exact form state it must produce.
struct LoadCase {
    const char* what;
    std::string file;
    ConfigFormState expected;
};

// Each case gets its own folder and a form filled as at start-up, so no case sees another's file
// or form. A present, readable file must make the load return true.
void ExpectLoads(const LoadCase& c) {
    SCOPED_TRACE(c.what);
    ConfigFolder folder;
    folder.WriteServerCfg(c.file);
    MemoryForm form;
    test::FillListsAsStartUp(form);
    EXPECT_TRUE(LoadServerConfig(form, folder.platform, folder.paths));
    EXPECT_EQ(StateOf(form), c.expected);
}

TEST(LoadServerConfig, TakesEachManagedSettingIntoItsControl) {
    const ConfigFormState start = StartUpState();
    // Game type 2 shows "Team Match". The map list's second argument is the expected list entries.
    const ConfigFormState everySetting = With(start,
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
                                              {"dm/mohdm1", "obj/obj_team2"});
    const LoadCase cases[] = {
        {"every setting once",
         "seta sv_maxclients \"16\"\r\nset g_gametype 2\r\nseta rconpassword \"pw\"\r\n"
         "sets Admin \"Ad\"\r\nseta sv_hostname \"Host\"\r\nseta g_motd \"Motd\"\r\n"
         "sets URL \"http://u/\"\r\nsets Connection \"LAN\"\r\nseta sv_allowDownload \"1\"\r\n"
         "seta sv_gamespy \"1\"\r\nseta g_teamdamage \"1\"\r\nseta sv_minping \"10\"\r\n"
         "seta sv_maxping \"400\"\r\nseta fraglimit \"50\"\r\nseta timelimit \"20\"\r\n"
         "set g_inactiveKick \"120\"\r\nset g_inactiveSpectate \"30\"\r\nmap dm/mohdm6\r\n"
         "seta sv_maplist \"dm/mohdm1 obj/obj_team2\"\r\n",
         everySetting},
        {"the same settings as bare names and other set commands",
         "sv_maxclients 16\r\nseta g_gametype \"2\"\r\nrconpassword pw\r\nset Admin Ad\r\n"
         "sv_hostname \"Host\"\r\nsets g_motd Motd\r\nURL http://u/\r\nConnection LAN\r\n"
         "set sv_allowDownload 1\r\nsv_gamespy 1\r\nset g_teamdamage 1\r\nsv_minping 10\r\n"
         "set sv_maxping 400\r\nfraglimit 50\r\nset timelimit 20\r\nseta g_inactiveKick 120\r\n"
         "g_inactiveSpectate 30\r\nmap dm/mohdm6\r\nsv_maplist \"dm/mohdm1 obj/obj_team2\"\r\n",
         everySetting},
        {"none of the settings: start-up state kept", "// comment\r\nseta g_gravity 800\r\n",
         start},
        {"empty file", "", start},

        // Numbers select list entries (shown number - 1) or tick boxes.
        {"quoted clients", "seta sv_maxclients \"16\"\r\n", With(start, {{IDC_MAX_CLIENTS, "16"}})},
        {"unquoted clients", "seta sv_maxclients 20\r\n", With(start, {{IDC_MAX_CLIENTS, "20"}})},
        {"clients with a comment", "set sv_maxclients 4\t\t//max players\r\n",
         With(start, {{IDC_MAX_CLIENTS, "4"}})},
        {"quoted 100 is 100: no selection", "seta sv_maxclients \"100\"\r\n",
         With(start, {{IDC_MAX_CLIENTS, ""}})},
        {"12 after leading zeros", "seta sv_maxclients 0012\r\n",
         With(start, {{IDC_MAX_CLIENTS, "12"}})},
        {"0 clears the selection", "seta sv_maxclients \"0\"\r\n",
         With(start, {{IDC_MAX_CLIENTS, ""}})},
        {"33 clears the selection", "seta sv_maxclients 33\r\n",
         With(start, {{IDC_MAX_CLIENTS, ""}})},
        {"a huge number clears the selection", "seta sv_maxclients 99999999999999999999\r\n",
         With(start, {{IDC_MAX_CLIENTS, ""}})},
        {"no digits clears the selection", "seta sv_maxclients many\r\n",
         With(start, {{IDC_MAX_CLIENTS, ""}})},
        {"game type 4", "set g_gametype 4\r\n", With(start, {{IDC_GAME_TYPE, "Objective Based"}})},
        {"game type quoted", "set g_gametype \"3\"\r\n",
         With(start, {{IDC_GAME_TYPE, "Round Based"}})},
        {"a mod's game type 6", "set g_gametype 6\r\n", With(start, {{IDC_GAME_TYPE, ""}})},
        {"game type -1", "set g_gametype -1\r\n", With(start, {{IDC_GAME_TYPE, ""}})},
        {"team damage 2 ticks", "seta g_teamdamage \"2\"\r\n",
         With(start, {{IDC_TEAM_DAMAGE, "1"}})},
        {"check boxes unquoted, negative, huge",
         "seta sv_gamespy 1\r\nseta sv_allowDownload -1\r\ng_teamdamage 88888888888888888\r\n",
         With(start, {{IDC_GAMESPY, "1"}, {IDC_ALLOW_DOWNLOAD, "1"}, {IDC_TEAM_DAMAGE, "1"}})},
        {"check box 0 clears", "seta sv_gamespy \"1\"\r\nseta sv_gamespy \"0\"\r\n", start},

        // Texts.
        {"unquoted admin", "sets Admin Chief\r\n", With(start, {{IDC_ADMIN_NAME, "Chief"}})},
        {"unquoted admin with blanks around", "sets Admin   Chief  \r\n",
         With(start, {{IDC_ADMIN_NAME, "Chief"}})},
        {"unquoted value with a comment", "set g_inactiveKick 0\t\t//kick after x sec\r\n",
         With(start, {{IDC_INACTIVE_KICK, "0"}})},
        {"unquoted map with a comment", "map obj/obj_team2   //= stalingrad\r\n",
         With(start, {{IDC_DEFAULT_MAP, "obj/obj_team2"}})},
        {"an unquoted URL stays whole", "sets URL http://example.com/\r\n",
         With(start, {{IDC_URL, "http://example.com/"}})},
        {"unquoted rcon password", "seta rconpassword s3cret\r\n",
         With(start, {{IDC_RCON_PASSWORD, "s3cret"}})},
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
        {"mapname and maprotationtime set nothing", "mapname foo\r\nmaprotationtime 0\r\n", start},
        {"longer names set nothing",
         "seta sv_hostnamex \"x\"\r\nseta sv_maplist2 \"obj/obj_team1\"\r\nURLs x\r\n", start},
        {"a set command without a value empties the field", "sets URL \"x\"\r\nsets URL\r\n",
         start},
        {"last line without a line end", "sets URL \"x\"\r\nsets URL", start},
        {"a bare name alone only shows the value: the field keeps the earlier one",
         "sv_hostname \"x\"\r\nsv_hostname\r\nsv_hostname // shown\r\n",
         With(start, {{IDC_HOST_NAME, "x"}})},

        // The later line wins, whatever its spelling.
        {"repeated setting", "seta sv_hostname \"one\"\r\nseta sv_hostname \"two\"\r\n",
         With(start, {{IDC_HOST_NAME, "two"}})},
        {"later line in another spelling",
         "seta sv_maxclients \"16\"\r\nset sv_maxclients 4\r\nsets g_gametype 3\r\n"
         "g_gametype 2\r\nseta sv_hostname \"a\"\r\nSV_HOSTNAME b\r\n",
         With(start,
              {{IDC_MAX_CLIENTS, "4"}, {IDC_GAME_TYPE, "Team Match"}, {IDC_HOST_NAME, "b"}})},
        {"an out-of-range later line clears the selection",
         "seta sv_maxclients 16\r\nsv_maxclients 40\r\n", With(start, {{IDC_MAX_CLIENTS, ""}})},

        // Indented lines count, as the console skips the blanks.
        {"indented by a blank", " seta sv_hostname \"x\"\r\n", With(start, {{IDC_HOST_NAME, "x"}})},
        {"indented by a tab", "\tseta sv_maxclients 8\r\n\tmap dm/x\r\n",
         With(start, {{IDC_MAX_CLIENTS, "8"}, {IDC_DEFAULT_MAP, "dm/x"}})},

        // Lines that set nothing.
        {"commented out", "//seta sv_hostname \"x\"\r\n", start},
        {"NUL inside the name", std::string("seta sv_host\0name \"x\"\r\n", 23), start},

        // The map list.
        {"two names", "seta sv_maplist \"dm/mohdm1 dm/mohdm2\"\r\n",
         With(start, {}, {"dm/mohdm1", "dm/mohdm2"})},
        {"empty list is one empty entry", "seta sv_maplist \"\"\r\n", With(start, {}, {""})},
        {"two spaces: next entry begins with a space", "seta sv_maplist \"a  b\"\r\n",
         With(start, {}, {"a", " b"})},
        {"three spaces", "seta sv_maplist \"a   b\"\r\n", With(start, {}, {"a", " ", "b"})},
        {"trailing space: trailing empty entry", "seta sv_maplist \"a \"\r\n",
         With(start, {}, {"a", ""})},
        {"unquoted list with a comment", "set sv_maplist dm/mohdm1 dm/mohdm7  // two maps\r\n",
         With(start, {}, {"dm/mohdm1", "dm/mohdm7"})},
        {"a later list replaces the earlier one",
         "seta sv_maplist \"a b\"\r\nset sv_maplist \"c\"\r\n", With(start, {}, {"c"})},
        {"sv_maplist2 is another setting", "seta sv_maplist \"a\"\r\nseta sv_maplist2 \"b\"\r\n",
         With(start, {}, {"a"})},
        {"a long list line is one line, no stray tail",
         "seta sv_maplist \"" + std::string(300, 'm') + "\"\r\nseta sv_hostname \"after\"\r\n",
         With(start, {{IDC_HOST_NAME, "after"}}, {std::string(300, 'm')})},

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
        {"a long unmanaged line holding a setting part way is one line",
         "echo " + std::string(260, 'x') + "map dm/x\r\n", start},
    };
    for (const auto& c : cases) ExpectLoads(c);
}

// Map names "dm/map_000", "dm/map_001", ... whose list, joined by spaces, is
// `length` characters long; the last name takes up what is left.
std::vector<std::string> MapsJoinedTo(std::size_t length) {
    // Each name is ten characters plus a separating space. For length 254, (254 + 1) / 11 = 23
    // names join to 23 * 11 - 1 = 252 characters, and the last name gets 2 'x's. For length 1000,
    // 91 names fill it exactly and get no padding.
    const std::size_t count = (length + 1) / 11;  // ten characters and a space each
    std::vector<std::string> maps;
    for (std::size_t i = 0; i < count; ++i) {
        // Adding 1000 and dropping the first digit gives three digits with leading zeros, so index
        // 7 becomes "007".
        const std::string number = std::to_string(1000 + i).substr(1);
        maps.push_back("dm/map_" + number);
    }
    maps.back() += std::string(length - (11 * count - 1), 'x');
    return maps;
}

std::string Joined(const std::vector<std::string>& maps) {
    std::string list;
    for (const std::string& map : maps) list += (list.empty() ? "" : " ") + map;
    return list;
}

TEST(LoadServerConfig, ReadsLongValuesWhole) {
    const ConfigFormState start = StartUpState();
    std::vector<LoadCase> cases;
    // Texts as long as the writer writes them, and longer: a launch refuses
    // those rather than cutting them, so the reader must not cut them either.
    for (std::size_t length : {79, 80, 254, 255, 1000}) {
        // Lengths 79, 80, 254 and 255 straddle the writer's limits, and 1000 is far past them. The
        // form must hold each text uncut.
        const std::string text(length, 't');
        cases.push_back({"quoted text", "seta sv_hostname \"" + text + "\"\r\n",
                         With(start, {{IDC_HOST_NAME, text}})});
        cases.push_back({"unquoted text", "sets Admin " + text + "\r\n",
                         With(start, {{IDC_ADMIN_NAME, text}})});
    }
    for (std::size_t length : {254, 255, 1000}) {
        const std::vector<std::string> maps = MapsJoinedTo(length);
        // Checks the helper itself, so a wrong length cannot hide behind a passing load.
        ASSERT_EQ(Joined(maps).size(), length);
        cases.push_back(
            {"map list", "seta sv_maplist \"" + Joined(maps) + "\"\r\n", With(start, {}, maps)});
    }
    // One list entry longer than 79 characters is kept whole too.
    cases.push_back({"an entry longer than 79",
                     "seta sv_maplist \"" + std::string(100, 'e') + " x\"\r\n",
                     With(start, {}, {std::string(100, 'e'), "x"})});
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.file.size());
        ExpectLoads(c);
    }
}

TEST(LoadServerConfig, PassesOverAByteOrderMarkAtTheStart) {
    const ConfigFormState start = StartUpState();
    const std::string mark = "\xEF\xBB\xBF";
    // Only all three bytes of the mark, at the very start of the file, are skipped. On a later
    // line, or as two bytes, they become part of that line, so its setting is not recognised.
    const LoadCase cases[] = {
        {"a managed first line", mark + "seta sv_hostname \"Marked\"\r\nsets Admin Chief\r\n",
         With(start, {{IDC_HOST_NAME, "Marked"}, {IDC_ADMIN_NAME, "Chief"}})},
        {"an unmanaged first line", mark + "seta g_gravity 800\r\nsets Admin Chief\r\n",
         With(start, {{IDC_ADMIN_NAME, "Chief"}})},
        {"the mark alone", mark, start},
        {"the mark on a later line is part of that line",
         "sets Admin Chief\r\n" + mark + "seta sv_hostname \"Marked\"\r\n",
         With(start, {{IDC_ADMIN_NAME, "Chief"}})},
        {"two bytes of a mark are not one", "\xEF\xBBseta sv_hostname \"x\"\r\n", start},
    };
    for (const LoadCase& c : cases) ExpectLoads(c);
}

// The form after a failed load: each managed setting at its default, with the generated password
// passed in.
ConfigFormState DefaultsState(const std::string& password) {
    return With(StartUpState(), {{IDC_MAX_CLIENTS, "32"},
                                 {IDC_GAME_TYPE, "Free For All"},
                                 {IDC_RCON_PASSWORD, password},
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
    enum Setup { kNoFile, kCannotBeRead, kFolderInItsPlace, kPathsTooLong };
    const struct {
        const char* what;
        Setup setup;
    } cases[] = {
        {"no server.cfg", kNoFile},
        {"server.cfg cannot be read", kCannotBeRead},
        {"a folder named server.cfg", kFolderInItsPlace},
        {"installation paths too long", kPathsTooLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigFolder folder;
        if (c.setup == kCannotBeRead) {
            folder.WriteServerCfg("seta sv_hostname \"x\"\r\n");
            // The file exists but reading it fails by injection, so content that would set the
            // host name is never used.
            folder.platform.Fail("read", "server.cfg");
        }
        // Reading a folder fails with kFailed, as it does under Windows.
        if (c.setup == kFolderInItsPlace) folder.temp.MakeDir("Main/server.cfg");
        if (c.setup == kPathsTooLong) {
            folder.WriteServerCfg("seta sv_hostname \"x\"\r\n");
            // A 250-character installation folder makes the derived paths too long. DerivePaths
            // recomputes them after the change.
            folder.paths.installDir = std::string(250, 'x');
            DerivePaths(folder.paths);
        }
        // With byte i drawn as i, the new password is always kFixedRandomPassword.
        folder.platform.UseFixedRandomSource();
        MemoryForm form;
        test::FillListsAsStartUp(form);
        EXPECT_FALSE(LoadServerConfig(form, folder.platform, folder.paths));
        EXPECT_EQ(StateOf(form), DefaultsState(test::TestPlatform::kFixedRandomPassword));
        if (c.setup == kPathsTooLong) {
            // With paths too long, the only logged platform call is the draw of 24 random bytes,
            // so no read of server.cfg is even attempted.
            EXPECT_EQ(folder.platform.log, (std::vector<std::string>{"random 24"}));
        }
    }
}

// Letters come in the order A–Z then a–z. Byte 0 gives A, 25 gives Z, 26 gives a, 51 gives z and
// 52 gives A again.
TEST(NewRconPassword, TwelveLettersOfItsOwnFromTheRandomSource) {
    const struct {
        const char* what;
        std::vector<unsigned char> bytes;  // what the source gives, over and over
        std::string expected;
    } cases[] = {
        {"byte b gives letter b % 52",
         {0, 25, 26, 51, 52, 103, 104, 155, 156, 207, 1, 27},
         "AZazAzAzAzBb"},
        // 208 and above would make some letters likelier than others.
        {"bytes from 208 up are drawn again", {208, 255, 3, 230}, "DDDDDDDDDDDD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestPlatform platform;
        std::size_t next = 0;
        // `next` lives outside the lambda, so the bytes cycle on across calls rather than
        // restarting at each draw.
        platform.randomSource = [&](unsigned char* into, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) into[i] = c.bytes[next++ % c.bytes.size()];
            return true;
        };
        EXPECT_EQ(NewRconPassword(platform), c.expected);
    }

    // From the real source: letters only, and a new one each time.
    test::TestPlatform platform;
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const std::string password = NewRconPassword(platform);
        EXPECT_EQ(password.size(), kRconPasswordLength);
        EXPECT_EQ(
            password.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
            std::string::npos)
            << password;
        seen.insert(password);
    }
    // Twenty draws from the host device must all differ.
    EXPECT_EQ(seen.size(), 20u);
}

TEST(NewRconPassword, WithoutARandomSourceThePasswordStaysEmpty) {
    // An empty password turns the remote console off, rather than guessable.
    test::TestPlatform platform;
    // A source that reports failure must leave no partial password behind.
    platform.randomSource = [](unsigned char*, std::size_t) { return false; };
    EXPECT_EQ(NewRconPassword(platform), "");
}

TEST(LoadServerConfig, TheUrlDefaultIsANeutralPlaceholder) {
    EXPECT_STREQ(kDefaultUrl, "http://www.example.com/");
}

}  // namespace
}  // namespace brennock
