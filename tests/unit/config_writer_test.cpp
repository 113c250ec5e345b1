// Writing the form's settings and the old server.cfg's unmanaged lines into temp.cfg.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <algorithm>

#include "config/config_defaults.h"
#include "config/config_reader.h"
#include "config/config_writer.h"
#include "config_test_fixture.h"

namespace brennock {
namespace {

using test::ConfigFolder;
using test::StateOf;

// Appends CR LF after every entry, the last one too, so an empty vector gives "" and a trailing ""
// entry adds one empty line; for example {"a", ""} gives "a\r\n\r\n".
std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += line + "\r\n";
    return joined;
}

// Splits only at CR LF, so a lone CR or LF stays inside its line. A final CR LF adds no empty
// entry: "a\r\n\r\n" gives {"a", ""}, two entries, not three.
std::vector<std::string> SplitCrLf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    for (std::size_t end; (end = bytes.find("\r\n", begin)) != std::string::npos; begin = end + 2) {
        lines.push_back(bytes.substr(begin, end - begin));
    }
    // Text after the last CR LF has no line end but still counts as a line, so "a\r\nb" gives
    // {"a", "b"}.
    if (begin < bytes.size()) lines.push_back(bytes.substr(begin));
    return lines;
}

// The block written from the defaults, with the given map list and map line values.
std::string DefaultsBlock(const std::string& mapList, const std::string& map) {
    // Twenty-four entries, the last one empty, so the block ends with an empty line. Any lines
    // kept from an old server.cfg follow that empty line, and the expected files below are built
    // as this block plus the kept bytes.
    return JoinCrLf({
        "seta sv_hostname \"Host Name\"",
        "sets Admin \"Admin Name\"",
        "seta g_motd \"LETSGETREADYTORUMBLE!\"",
        std::string("sets URL \"") + kDefaultUrl + "\"",
        "sets Connection \"None\"",
        "",
        "seta rconpassword \"ABCDEFGHIJKL\"",
        "",
        "seta sv_maxclients \"32\"",
        "set g_gametype 1",
        "seta sv_minping \"0\"",
        "seta sv_maxping \"0\"",
        "seta g_teamdamage \"0\"",
        "seta sv_gamespy \"1\"",
        "seta sv_allowDownload \"1\"",
        "",
        "set g_inactiveSpectate \"60\"",
        "set g_inactiveKick \"300\"",
        "seta timelimit \"0\"",
        "seta fraglimit \"0\"",
        "",
        "seta sv_maplist \"" + mapList + "\"",
        "map " + map,
        "",
    });
}

// The defaults, with the password a fixed random source gives: "ABCDEFGHIJKL".
void FillWithDefaults(MemoryForm& form) {
    // The lists are filled first, as at start-up, so ApplyDefaults meets the same form state it
    // would meet there.
    test::FillListsAsStartUp(form);
    // This platform is separate from any ConfigFolder's platform and only supplies the random
    // source for the password.
    test::TestPlatform platform;
    platform.UseFixedRandomSource();
    ApplyDefaults(form, platform);
}

// With an empty default map, the first rotation entry becomes the map line and is also written
// back into the form's default-map edit.
TEST(WriteNewConfig, DefaultsAndTwoMapsGiveTheTwentyFourLines) {
    ConfigFolder folder;
    MemoryForm form;
    FillWithDefaults(form);
    form.RotationAppend("DM/mohdm1", 80);
    form.RotationAppend("obj/obj_team1", 80);

    EXPECT_TRUE(WriteNewConfig(form, folder.platform, folder.paths));

    const std::string written = folder.TempCfg();
    // SplitCrLf counts the block's closing empty line as the twenty-fourth entry.
    EXPECT_EQ(SplitCrLf(written).size(), 24u);
    EXPECT_EQ(written, DefaultsBlock("DM/mohdm1 obj/obj_team1", "DM/mohdm1"));
    EXPECT_EQ(form.GetText(IDC_DEFAULT_MAP, 255), "DM/mohdm1");
    // WriteNewConfig only produces temp.cfg. It never creates or replaces server.cfg; the
    // round-trip test below renames temp.cfg itself.
    EXPECT_FALSE(folder.temp.Exists("Main/server.cfg"));
}

// Each case checks only that its listed lines appear somewhere in temp.cfg, not the whole file. It
// also checks what the default-map edit holds afterwards.
TEST(WriteNewConfig, BlockTakesEveryValueFromTheForm) {
    const struct {
        const char* what;
        std::function<void(MemoryForm&)> setUp;
        std::vector<std::string> lines;  // each must be a line of temp.cfg
        std::string defaultMapAfter;
    } cases[] = {
        {"% and quotes written as they stand",
         [](MemoryForm& f) { f.SetText(IDC_HOST_NAME, "100% \"fun\" %s %d"); },
         {"seta sv_hostname \"100% \"fun\" %s %d\""},
         ""},
        {"no selections",
         [](MemoryForm& f) {
             // Index -1 leaves both lists without a selection. The expected lines show the client
             // count written as the selected entry's text ("" here) and the game type as the
             // selected index plus one: -1 gives 0.
             f.ListSelect(IDC_MAX_CLIENTS, -1);
             f.ListSelect(IDC_GAME_TYPE, -1);
         },
         {"seta sv_maxclients \"\"", "set g_gametype 0"},
         ""},
        {"last entries",
         [](MemoryForm& f) {
             // The last entries: index 15 of the client list is "16", and game-type index 3 gives
             // 3 + 1 = 4.
             f.ListSelect(IDC_MAX_CLIENTS, 15);
             f.ListSelect(IDC_GAME_TYPE, 3);
         },
         {"seta sv_maxclients \"16\"", "set g_gametype 4"},
         ""},
        {"check boxes",
         [](MemoryForm& f) {
             // Only two boxes change; sv_allowDownload is listed to show the untouched box keeps
             // its default "1".
             f.CheckSet(IDC_TEAM_DAMAGE, 1);
             f.CheckSet(IDC_GAMESPY, 0);
         },
         {"seta g_teamdamage \"1\"", "seta sv_gamespy \"0\"", "seta sv_allowDownload \"1\""},
         ""},
        {"every edit in its line",
         [](MemoryForm& f) {
             const int ids[] = {IDC_HOST_NAME,     IDC_ADMIN_NAME, IDC_MOTD,
                                IDC_URL,           IDC_CONNECTION, IDC_RCON_PASSWORD,
                                IDC_MIN_PING,      IDC_MAX_PING,   IDC_INACTIVE_SPECTATE,
                                IDC_INACTIVE_KICK, IDC_TIME_LIMIT, IDC_FRAG_LIMIT};
             // Each edit holds its own numeric id as text, so every expected line shows which
             // control fed it.
             for (int id : ids) f.SetText(id, std::to_string(id));
         },
         {"seta sv_hostname \"1013\"", "sets Admin \"1014\"", "seta g_motd \"1015\"",
          "sets URL \"1016\"", "sets Connection \"1019\"", "seta rconpassword \"1012\"",
          "seta sv_minping \"1022\"", "seta sv_maxping \"1023\"", "set g_inactiveSpectate \"1030\"",
          "set g_inactiveKick \"1031\"", "seta timelimit \"1029\"", "seta fraglimit \"1028\""},
         ""},
        {"empty rotation keeps the default map",
         [](MemoryForm& f) { f.SetText(IDC_DEFAULT_MAP, "dm/mohdm3"); },
         {"seta sv_maplist \"\"", "map dm/mohdm3"},
         "dm/mohdm3"},
        {"empty rotation and no default map",
         [](MemoryForm&) {},
         {"seta sv_maplist \"\"", "map "},
         ""},
        {"a default map already set stays",
         [](MemoryForm& f) {
             // A non-empty default map is not replaced by the first rotation entry.
             f.RotationAppend("dm/a", 80);
             f.RotationAppend("dm/b", 80);
             f.SetText(IDC_DEFAULT_MAP, "dm/c");
         },
         {"seta sv_maplist \"dm/a dm/b\"", "map dm/c"},
         "dm/c"},
        {"an empty first entry leaves the default map empty",
         [](MemoryForm& f) {
             // The rotation is joined with single spaces, so an empty first entry leaves a leading
             // space in the map list. The map line and the default map stay empty.
             f.RotationAppend("", 80);
             f.RotationAppend("dm/b", 80);
         },
         {"seta sv_maplist \" dm/b\"", "map "},
         ""},
        {"texts read with capacity 255",
         [](MemoryForm& f) { f.SetText(IDC_MOTD, std::string(300, 'w')); },
         {"seta g_motd \"" + std::string(254, 'w') + "\""},
         ""},
        {"rotation entries read with capacity 80",
         [](MemoryForm& f) { f.RotationAppend(std::string(100, 'e'), 200); },
         {"seta sv_maplist \"" + std::string(79, 'e') + "\"", "map " + std::string(79, 'e')},
         std::string(79, 'e')},
        {"a long map list is written whole",
         [](MemoryForm& f) {
             // Five names of 79 characters plus four spaces make a 399-character list. That is
             // past the 255 capacity used for edits, yet it must not be cut.
             for (char c : std::string("abcde")) f.RotationAppend(std::string(79, c), 80);
         },
         {"seta sv_maplist \"" + std::string(79, 'a') + " " + std::string(79, 'b') + " " +
          std::string(79, 'c') + " " + std::string(79, 'd') + " " + std::string(79, 'e') + "\""},
         std::string(79, 'a')},
        // A line end or Ctrl-Z inside a value would split the setting into a stray
        // line of the script, or hide every later line at the next read.
        {"values stop at a line break or Ctrl-Z",
         [](MemoryForm& f) {
             // Each value is cut at its first CR, LF or Ctrl-Z when written. The form itself is
             // not changed: the default map afterwards is the whole first entry "dm/four\rquit",
             // while the map line holds only "dm/four".
             f.SetText(IDC_HOST_NAME, "one\r\nquit");
             f.SetText(IDC_MOTD, "two\nquit");
             f.SetText(IDC_ADMIN_NAME,
                       "three\x1A"
                       "quit");
             f.RotationAppend("dm/four\rquit", 80);
         },
         {"seta sv_hostname \"one\"", "seta g_motd \"two\"", "sets Admin \"three\"",
          "seta sv_maplist \"dm/four\"", "map dm/four"},
         "dm/four\rquit"},
    };
    // A new folder and form for each case keeps one case's temp.cfg or form state from reaching
    // the next. A failed ASSERT ends the whole test, not just the case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigFolder folder;
        MemoryForm form;
        FillWithDefaults(form);
        c.setUp(form);
        ASSERT_TRUE(WriteNewConfig(form, folder.platform, folder.paths));
        const std::vector<std::string> lines = SplitCrLf(folder.TempCfg());
        for (const std::string& expected : c.lines) {
            EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end())
                << "missing line: " << expected;
        }
        EXPECT_EQ(form.GetText(IDC_DEFAULT_MAP, 255), c.defaultMapAfter);
    }
}

// Unmanaged lines of the old server.cfg are copied after the block with their bytes unchanged.
// Managed lines are dropped, empty-line runs are collapsed, and server.cfg itself stays byte for
// byte the same.
TEST(WriteNewConfig, KeepsTheOldFilesUnmanagedLinesAfterTheBlock) {
    // 1005 characters, well past the 255 and 80 capacities used when reading the form.
    const std::string longLine = "echo " + std::string(1000, 'x');
    const struct {
        const char* what;
        std::string old;
        std::string kept;
    } cases[] = {
        {"kept lines in their order, managed lines dropped",
         "// My server\r\nseta sv_hostname \"x\"\r\nseta g_gravity 800\r\nmapname foo\r\n"
         "SETA SV_MAXCLIENTS 8\r\nexec maps.cfg\r\nmap dm/mohdm1\r\n",
         "// My server\r\nseta g_gravity 800\r\nmapname foo\r\nexec maps.cfg\r\n"},
        // The block must be the only place that sets a managed setting: a line
        // after it would override it when the server runs the script.
        {"every spelling of a managed setting is dropped",
         "set sv_maxclients 4\r\nseta g_gametype 4\r\nset sv_hostname \"x\"\r\n"
         "rconpassword \"pw\"\r\nset sv_maplist \"dm/mohdm1\"\r\nsv_maplist dm/mohdm2\r\n"
         "Admin Chief\r\nset\tURL\thttp://x/\r\nsets g_inactiveKick 0\t\t//kick after x sec\r\n"
         "keep\r\n",
         "keep\r\n"},
        {"lines that merely look like one are kept",
         "maprotationtime 0\r\nseta sv_maplist2 \"obj/obj_team1\"\r\nseta sv_hostnamex \"x\"\r\n"
         "map_restart\r\nset map dm/x\r\nsv_hostname\r\nsv_maxclients // shows the value\r\n",
         "maprotationtime 0\r\nseta sv_maplist2 \"obj/obj_team1\"\r\nseta sv_hostnamex \"x\"\r\n"
         "map_restart\r\nset map dm/x\r\nsv_hostname\r\nsv_maxclients // shows the value\r\n"},
        {"indented key lines are managed too", " seta sv_hostname \"x\"\r\n\tmap dm/x\r\nk\r\n",
         "k\r\n"},
        {"empty lines before the first kept text are left out", "\r\n\r\n\nmap x\r\n\r\nfoo\r\n",
         "foo\r\n"},
        {"runs of empty lines become one, also where managed lines were",
         "a\r\n\r\n\r\nb\r\n\r\nseta sv_hostname \"x\"\r\n\r\nc\r\n", "a\r\n\r\nb\r\n\r\nc\r\n"},
        {"a trailing run becomes one", "a\r\n\r\n\r\n\r\n", "a\r\n\r\n"},
        {"only empty and managed lines", "\r\n\r\nmap dm/x\r\n\r\n", ""},
        {"blank-only and CR-only lines are not empty", "a\r\n  \r\n\r\n\r\n\r\r\nb\r\n",
         "a\r\n  \r\n\r\n\r\r\nb\r\n"},
        {"lone LF written as CR LF", "a\nb\n\n\nc\n", "a\r\nb\r\n\r\nc\r\n"},
        {"lone CR is a character of its line", "a\rb\r\nc\r\r\n", "a\rb\r\nc\r\r\n"},
        {"lone CR hides no key", "a\rseta sv_hostname \"x\"\r\n", "a\rseta sv_hostname \"x\"\r\n"},
        {"last line without a line end stays so", "a\r\nb", "a\r\nb"},
        {"Ctrl-Z ends the old file",
         "a\r\n\x1A"
         "b\r\n",
         "a\r\n"},
        {"Ctrl-Z inside a line",
         "ab\x1A"
         "cd\r\ne\r\n",
         "ab"},
        {"a NUL line passes byte for byte", std::string("x\0y\r\n", 5), std::string("x\0y\r\n", 5)},
        {"a NUL inside a key's length: not managed", std::string("seta sv_host\0name 1\r\n", 21),
         std::string("seta sv_host\0name 1\r\n", 21)},
        {"a NUL after a key: still managed", std::string("seta sv_hostname \"a\0b\"\r\nk\r\n", 27),
         "k\r\n"},
        {"% and backslashes as they stand", "say \"100% %s %d\\n\"\r\n",
         "say \"100% %s %d\\n\"\r\n"},
        {"a long unmanaged line unchanged", longLine + "\r\nz\r\n", longLine + "\r\nz\r\n"},
        {"a key past column 254 of a long line does not cut it",
         "//" + std::string(252, 'c') + "seta sv_hostname \"x\"\r\n",
         "//" + std::string(252, 'c') + "seta sv_hostname \"x\"\r\n"},
        {"a long managed line is dropped whole",
         "seta sv_maplist \"" + std::string(600, 'm') + "\"\r\nkeep\r\n", "keep\r\n"},
        // An editor's UTF-8 byte-order mark: the block comes first, so it is not
        // written at all.
        {"a byte-order mark before a kept first line", "\xEF\xBB\xBFseta g_gravity 800\r\nkeep\r\n",
         "seta g_gravity 800\r\nkeep\r\n"},
        {"a byte-order mark before a managed first line",
         "\xEF\xBB\xBFseta sv_hostname \"x\"\r\nkeep\r\n", "keep\r\n"},
    };
    // The form has no rotation and no default map, so the block ends with an empty map list and a
    // bare "map " line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigFolder folder;
        folder.WriteServerCfg(c.old);
        MemoryForm form;
        FillWithDefaults(form);
        ASSERT_TRUE(WriteNewConfig(form, folder.platform, folder.paths));
        EXPECT_EQ(folder.TempCfg(), DefaultsBlock("", "") + c.kept);
        // Writing temp.cfg must leave the old server.cfg exactly as it was.
        EXPECT_EQ(folder.ServerCfg(), c.old);
    }
}

// A script in a hand-edited style: some managed values unquoted, no sv_minping or sv_maxping
// lines, a run of three empty lines, an indented remark, and two settings the launcher does not
// manage.
const char kTypicalServerCfg[] =
    "// MOHAA dedicated server\r\n"
    "seta sv_hostname \"[ABC] Clan Server\"\r\n"
    "sets Admin \"Sarge\"\r\n"
    "seta g_motd \"Welcome! No camping.\"\r\n"
    "sets URL \"http://clan.example.net/\"\r\n"
    "sets Connection \"T1\"\r\n"
    "\r\n"
    "seta rconpassword \"changeme\"\r\n"
    "seta sv_maxclients \"20\"\r\n"
    "set g_gametype 2\r\n"
    "seta sv_fps 20\r\n"
    "seta g_teamdamage \"1\"\r\n"
    "seta sv_gamespy 1\r\n"
    "seta sv_allowDownload 0\r\n"
    "\r\n\r\n\r\n"
    "set g_inactiveSpectate 45\r\n"
    "set g_inactiveKick 200\r\n"
    "seta timelimit \"25\"\r\n"
    "seta fraglimit 0\r\n"
    "seta sv_maplist \"obj/obj_team1 obj/obj_team2  obj/obj_team4 \"\r\n"
    "map obj/obj_team2\r\n"
    "   // indented remark\r\n"
    "seta g_allowjointime 30\r\n";

// `count` add-on map names of 16 characters, "dm/custom_map_01" and on, separated by spaces.
std::string LongRotation(int count) {
    // Numbers below 10 get a leading zero, so each name has 16 characters while count stays under
    // 100. For example, count 2 gives "dm/custom_map_01 dm/custom_map_02".
    std::string list;
    for (int i = 1; i <= count; ++i) {
        list += (i > 1 ? " " : "") + std::string("dm/custom_map_") + (i < 10 ? "0" : "") +
                std::to_string(i);
    }
    return list;
}

// The round trip must reach a fixed point. A file written from a loaded form, when read again and
// written again, gives the same bytes and the same form.
TEST(WriteNewConfig, WritingTwiceGivesTheSameBytesAndReadsBackTheSameForm) {
    const struct {
        const char* what;
        bool exists;
        std::string old;
    } cases[] = {
        {"no server.cfg", false, ""},
        {"empty server.cfg", true, ""},
        {"typical script", true, kTypicalServerCfg},
        {"LF line ends and runs of empty lines", true, "\n\na\n\n\n\nmap x\nb\n\n\n"},
        {"lone CRs and no final line end", true, "a\r\r\nb\rc\r\nseta g_motd x\r\r\nlast\r"},
        {"Ctrl-Z and NUL", true, std::string("k\0v\r\nseta sv_hostname \"n\0m\"\r\nz\x1Atail", 34)},
        {"long lines", true,
         "//" + std::string(700, 'c') + "\r\nseta g_motd \"" + std::string(254, 'w') + "\"\r\n"},
        // 55 names of 16 characters: a line of 952 characters.
        {"a long rotation", true, "seta sv_maplist \"" + LongRotation(55) + "\"\r\n"},
        {"a byte-order mark", true, "\xEF\xBB\xBFseta sv_hostname \"x\"\r\nkeep\r\n"},
        {"quirky values", true,
         "seta sv_maxclients \"100\"\r\nset g_gametype 9\r\nmapname foo\r\n"
         "seta sv_maplist \"  a \"\r\nsets AdminX y\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigFolder folder;
        if (c.exists) folder.WriteServerCfg(c.old);
        MemoryForm form;
        test::FillListsAsStartUp(form);
        // The result is not checked here; the round trip starts from whatever state the load
        // leaves, whether or not a file exists.
        LoadServerConfig(form, folder.platform, folder.paths);

        ASSERT_TRUE(WriteNewConfig(form, folder.platform, folder.paths));
        const std::string first = folder.TempCfg();
        // The test itself puts the first output in server.cfg's place, so the second write takes
        // it as the old file.
        ASSERT_EQ(std::rename(folder.temp.Join("Main/temp.cfg").c_str(),
                              folder.temp.Join("Main/server.cfg").c_str()),
                  0);
        ASSERT_TRUE(WriteNewConfig(form, folder.platform, folder.paths));
        // This holds when the second write drops the first output's whole block as managed lines
        // and keeps exactly the unmanaged lines that followed it.
        EXPECT_EQ(folder.TempCfg(), first);

        MemoryForm reread;
        // The reread form starts from the start-up state, just as the first form did, so any
        // difference comes only from the file.
        test::FillListsAsStartUp(reread);
        EXPECT_TRUE(LoadServerConfig(reread, folder.platform, folder.paths));
        test::ConfigFormState expected = StateOf(form);
        // An empty map list reads back as one empty entry.
        if (expected.rotation.empty()) expected.rotation = {""};
        EXPECT_EQ(StateOf(reread), expected);
    }
}

// Traced in full: the comment line is kept, and the empty line after Connection stays as one empty
// line. The three empty lines before g_inactiveSpectate collapse into one between sv_fps and the
// indented remark. The ping edits come out empty because the script has no lines for them.
TEST(WriteNewConfig, TypicalScriptKeepsItsOwnLines) {
    ConfigFolder folder;
    folder.WriteServerCfg(kTypicalServerCfg);
    MemoryForm form;
    test::FillListsAsStartUp(form);
    ASSERT_TRUE(LoadServerConfig(form, folder.platform, folder.paths));
    ASSERT_TRUE(WriteNewConfig(form, folder.platform, folder.paths));
    EXPECT_EQ(folder.TempCfg(),
              JoinCrLf({
                  "seta sv_hostname \"[ABC] Clan Server\"",
                  "sets Admin \"Sarge\"",
                  "seta g_motd \"Welcome! No camping.\"",
                  "sets URL \"http://clan.example.net/\"",
                  "sets Connection \"T1\"",
                  "",
                  "seta rconpassword \"changeme\"",
                  "",
                  "seta sv_maxclients \"20\"",
                  "set g_gametype 2",
                  "seta sv_minping \"\"",
                  "seta sv_maxping \"\"",
                  "seta g_teamdamage \"1\"",
                  "seta sv_gamespy \"1\"",
                  "seta sv_allowDownload \"0\"",
                  "",
                  "set g_inactiveSpectate \"45\"",
                  "set g_inactiveKick \"200\"",
                  "seta timelimit \"25\"",
                  "seta fraglimit \"0\"",
                  "",
                  "seta sv_maplist \"obj/obj_team1 obj/obj_team2  obj/obj_team4 \"",
                  "map obj/obj_team2",
                  "",
                  "// MOHAA dedicated server",
                  "",  // the gap the managed lines left, one empty line
                  "seta sv_fps 20",
                  "",
                  "   // indented remark",
                  "seta g_allowjointime 30",
              }));
}

// On every failure WriteNewConfig returns false, fills the failure record with a message and the
// system's text, and leaves no temp.cfg behind. server.cfg is not touched.
TEST(WriteNewConfig, AFailureRemovesTempCfgAndLeavesServerCfgAlone) {
    enum Setup { kTempCannotBeWritten, kServerCfgUnreadable, kServerCfgIsAFolder, kPathsTooLong };
    const struct {
        const char* what;
        Setup setup;
        std::string failure;  // what, with <main> for the Main folder
        std::string systemText;
    } cases[] = {
        // The test platform leaves half the bytes behind, as a full disk does.
        {"temp.cfg cannot be written", kTempCannotBeWritten,
         "the new settings could not be written to\n<main>temp.cfg",
         "There is not enough space on the disk."},
        // Replacing a server.cfg that is there but cannot be read would lose its lines.
        {"server.cfg there but cannot be read", kServerCfgUnreadable,
         "server.cfg could not be read, and without it the settings Brennock does not manage "
         "would be lost:\n<main>server.cfg",
         "The process cannot access the file because it is being used by another process."},
        {"a folder named server.cfg", kServerCfgIsAFolder,
         "server.cfg could not be read, and without it the settings Brennock does not manage "
         "would be lost:\n<main>server.cfg",
         "Access is denied."},
        {"installation paths too long", kPathsTooLong,
         "the MoH:AA installation directory is too long: the paths of its files do not fit.", ""},
    };
    // One managed and one unmanaged line, so an unchanged file shows that neither kind was
    // rewritten.
    const std::string old = "seta sv_hostname \"old\"\r\nkeep me\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigFolder folder;
        // A folder at server.cfg's path exists but cannot be read as a file. The case expects the
        // same message as a locked file.
        if (c.setup == kServerCfgIsAFolder) {
            folder.temp.MakeDir("Main/server.cfg");
        } else {
            folder.WriteServerCfg(old);
        }
        switch (c.setup) {
            case kTempCannotBeWritten:
                // The write fails on the test platform after part of the bytes reach the disk. The
                // check below then shows the partial temp.cfg was removed.
                folder.platform.Fail("write", "temp.cfg", c.systemText);
                break;
            case kServerCfgUnreadable:
                folder.platform.Fail("read", "server.cfg", c.systemText);
                break;
            case kServerCfgIsAFolder:
                break;
            case kPathsTooLong:
                // The paths derived from a 250-character installation directory are too long. The
                // message has no <main> to replace and no system text.
                folder.paths.installDir = std::string(250, 'x');
                DerivePaths(folder.paths);
                break;
        }
        // Taken after any DerivePaths call, so the expected message uses the Main folder that
        // WriteNewConfig sees.
        const std::string mainFolder = folder.paths.mainFolder;
        MemoryForm form;
        FillWithDefaults(form);
        ConfigWriteFailure failure;
        EXPECT_FALSE(WriteNewConfig(form, folder.platform, folder.paths, &failure));
        std::string what = c.failure;
        // Only the first <main> is replaced; each message holds at most one.
        if (std::size_t at = what.find("<main>"); at != std::string::npos) {
            what.replace(at, 6, mainFolder);
        }
        EXPECT_EQ(failure.what, what);
        EXPECT_EQ(failure.systemText, c.systemText);
        EXPECT_FALSE(folder.HasTempCfg());
        // A folder has no bytes to compare, so only the file cases check server.cfg.
        if (c.setup != kServerCfgIsAFolder) {
            EXPECT_EQ(folder.ServerCfg(), old);
        }
        if (c.setup == kPathsTooLong) {
            // An empty platform log shows the path-length failure is found before any file is read
            // or written.
            EXPECT_TRUE(folder.platform.log.empty());
        }
    }
}

// Without the fourth argument there is no failure record to fill, yet the call must still return
// false and remove the partial temp.cfg.
TEST(WriteNewConfig, WithoutAFailureRecordAFailureIsStillReported) {
    ConfigFolder folder;
    folder.platform.Fail("write", "temp.cfg");
    MemoryForm form;
    FillWithDefaults(form);
    EXPECT_FALSE(WriteNewConfig(form, folder.platform, folder.paths));
    EXPECT_FALSE(folder.HasTempCfg());
}

}  // namespace
}  // namespace brennock
