// Lines of server.cfg as the game's console runs them: split into commands at
// each ';' outside quotes up to a comment, each command recognised after its
// blanks; what the dialog then shows, and what the writer keeps of the line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_commands.h"
#include "config/config_reader.h"
#include "config/config_writer.h"
#include "config_test_fixture.h"

namespace brennock {
namespace {

using test::ConfigFolder;
using test::ConfigFormState;
using test::StartUpState;
using test::StateOf;
using test::With;

std::string Joined(const std::vector<std::string>& commands) {
    std::string line;
    for (std::size_t i = 0; i < commands.size(); ++i) line += (i > 0 ? ";" : "") + commands[i];
    return line;
}

TEST(SplitCommands, AtEachSemicolonOutsideQuotesUpToAComment) {
    const struct {
        std::string line;
        std::vector<std::string> commands;
    } cases[] = {
        {"", {""}},
        {"set a 1", {"set a 1"}},
        {"set a 1;set b 2", {"set a 1", "set b 2"}},
        {"set a 1; \tset b 2", {"set a 1", " \tset b 2"}},
        // A trailing ';' leaves an empty last command; so do ';' in a row.
        {"set a 1;", {"set a 1", ""}},
        {";;", {"", "", ""}},
        {"set a 1;; set b 2", {"set a 1", "", " set b 2"}},
        // Inside quotes a ';' splits nothing; quotes are counted from the start,
        // and one left open runs to the end of the line.
        {"set a \"x;y\"; set b 2", {"set a \"x;y\"", " set b 2"}},
        {"set a \"x\" \"y;z\";b", {"set a \"x\" \"y;z\"", "b"}},
        {"set a \"x;y", {"set a \"x;y"}},
        {"set a \"x\";set b \"y;z", {"set a \"x\"", "set b \"y;z"}},
        {"\"a\";\"b\"", {"\"a\"", "\"b\""}},
        // A comment outside quotes: nothing after it splits.
        {"set a 1 // note; set b 2", {"set a 1 // note; set b 2"}},
        {"set a 1; // note; b", {"set a 1", " // note; b"}},
        {"set a 1;// note", {"set a 1", "// note"}},
        {"sets URL http://x/;set a 1", {"sets URL http://x/;set a 1"}},
        {"set a \"//\"; b", {"set a \"//\"", " b"}},
        {"set a \"x // y\"; b // c; d", {"set a \"x // y\"", " b // c; d"}},
        {"a/;/b", {"a/", "/b"}},
        // Where the line's text ends for the game, nothing splits.
        {"set a 1;\rset b 2;x", {"set a 1", "\rset b 2;x"}},
        {std::string("set a 1\0;b", 10), {std::string("set a 1\0;b", 10)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(SplitCommands(c.line), c.commands);
        EXPECT_EQ(Joined(SplitCommands(c.line)), c.line);
    }
}

// The block the writer puts before what it keeps, for a form.
std::string BlockOf(MemoryForm& form) {
    ConfigFolder empty;
    EXPECT_TRUE(WriteNewConfig(form, empty.platform, empty.paths));
    return empty.TempCfg();
}

TEST(ConsoleLines, TheDialogShowsWhatTheServerRunsWithAndTheWriterKeepsTheRest) {
    const ConfigFormState start = StartUpState();
    const std::string same = "(unchanged)";
    const struct {
        std::string line;
        ConfigFormState shown;
        std::string kept;  // the line the writer keeps; "" when it drops it
    } cases[] = {
        {"seta sv_maxclients \"12\"; set important_custom 99",
         With(start, {{IDC_MAX_CLIENTS, "12"}}), " set important_custom 99"},
        {"\tseta sv_hostname \"Tabbed\"", With(start, {{IDC_HOST_NAME, "Tabbed"}}), ""},
        {"  seta g_motd \"Indented\"", With(start, {{IDC_MOTD, "Indented"}}), ""},
        {"set a 1; seta rconpassword \"hidden\"", With(start, {{IDC_RCON_PASSWORD, "hidden"}}),
         "set a 1"},
        // An unquoted value ends before the ';'.
        {"set sv_hostname x;", With(start, {{IDC_HOST_NAME, "x"}}), ""},
        {"sets Admin Chief;set a 1", With(start, {{IDC_ADMIN_NAME, "Chief"}}), "set a 1"},
        // The later command wins, in the line as in the file.
        {"sets Admin Chief; sets Admin Sarge", With(start, {{IDC_ADMIN_NAME, "Sarge"}}), ""},
        {"seta g_motd \"a;b\"; set c 3", With(start, {{IDC_MOTD, "a;b"}}), " set c 3"},
        {"seta g_motd \"open; set c 3", With(start, {{IDC_MOTD, "open; set c 3"}}), ""},
        {"echo \"a\"; map dm/mohdm2; echo \"b\"", With(start, {{IDC_DEFAULT_MAP, "dm/mohdm2"}}),
         "echo \"a\"; echo \"b\""},
        {"set c 3;\tsets URL http://x/ // our site", With(start, {{IDC_URL, "http://x/"}}),
         "set c 3"},
        {"set c 3; seta sv_hostname \"x\"\rtail", With(start, {{IDC_HOST_NAME, "x"}}), "set c 3"},
        // Empty commands stay where other commands stay; a line left with
        // nothing but blanks goes.
        {"set c 3;; seta g_motd x; ;set d 4", With(start, {{IDC_MOTD, "x"}}), "set c 3;; ;set d 4"},
        {"seta g_motd x; ;\t", With(start, {{IDC_MOTD, "x"}}), ""},
        // A comment belongs to the last command, and goes with it.
        {"seta g_motd x // note; set c 3", With(start, {{IDC_MOTD, "x"}}), ""},
        {"set c 3 // seta sv_hostname x; seta g_motd y", start, same},
        {"set c 3; // seta g_motd x", start, same},
        {"sets URL http://x/;set c 3", With(start, {{IDC_URL, "http://x/;set c 3"}}), ""},
        // A bare name alone only shows its value: it is kept.
        {"sv_hostname; sv_maxclients 8", With(start, {{IDC_MAX_CLIENTS, "8"}}), "sv_hostname"},
        {"set c 3; set d \"4;5\"; echo done;", start, same},
        {"   ", start, same},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ConfigFolder folder;
        const std::string old = "// before\r\n" + c.line + "\r\n// after\r\n";
        folder.WriteServerCfg(old);
        MemoryForm form;
        test::FillListsAsStartUp(form);
        ASSERT_TRUE(LoadServerConfig(form, folder.platform, folder.paths));
        EXPECT_EQ(StateOf(form), c.shown);

        const std::string block = BlockOf(form);
        ASSERT_TRUE(WriteNewConfig(form, folder.platform, folder.paths));
        const std::string kept = c.kept == same ? c.line : c.kept;
        EXPECT_EQ(folder.TempCfg(),
                  block + "// before\r\n" + (kept.empty() ? "" : kept + "\r\n") + "// after\r\n");
    }
}

}  // namespace
}  // namespace brennock
