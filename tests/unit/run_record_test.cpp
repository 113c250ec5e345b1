// The record of a server run: what it names when read back, and what start-up
// does with a record it finds in a scratch installation.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/startup.h"
#include "config/config_reference.h"
#include "form/memory_form.h"
#include "install/install_paths.h"
#include "launch/run_record.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace brennock {
namespace {

// FormatRunRecord and ParseRunRecord must round-trip the id and the creation time exactly,
// including at zero and at the largest values of their 32- and 64-bit types.
TEST(RunRecord, ReadsBackTheProcessItNames) {
    const ProcessIdentity cases[] = {
        {0, 0},
        {4242, 133000000000000000},
        {UINT32_MAX, UINT64_MAX},  // the largest id and creation time there are
    };
    for (const ProcessIdentity& server : cases) {
        SCOPED_TRACE(server.id);
        ProcessIdentity read;
        ASSERT_TRUE(ParseRunRecord(FormatRunRecord(&server), read));
        EXPECT_EQ(read.id, server.id);
        EXPECT_EQ(read.creationTime, server.creationTime);
    }
    // Line ends of LF alone, as an editor may leave them, are read too.
    ProcessIdentity read;
    // The first line is passed over as free text; the process line gives id 12 and creation time
    // 34.
    EXPECT_TRUE(ParseRunRecord("title\nprocess 12 34\n", read));
    EXPECT_EQ(read.id, 12u);
    EXPECT_EQ(read.creationTime, 34u);
}

TEST(RunRecord, NamesNoProcessWhenWrittenBeforeTheStartOrDamaged) {
    // Together the cases set the rules: a lower-case keyword, one space before each of exactly two
    // unsigned decimal fields, nothing after the second, no sign or hex, each field within its
    // width, and no NUL inside.
    const std::string cases[] = {
        FormatRunRecord(nullptr),
        "",
        "process",
        "process 12",
        "process 12 ",
        "process  12 34",
        "process 12 34 56",
        "process -1 34",
        "process 12 0x22",
        "Process 12 34",
        "process 4294967296 34",            // the id exceeds 32 bits
        "process 12 18446744073709551616",  // the time exceeds 64 bits
        std::string("process 12\0 34", 14),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        ProcessIdentity read;
        EXPECT_FALSE(ParseRunRecord(text, read));
    }
}

// kPlayerConfig is what the player had, kServerWrote is what a server left behind, and kAbsent is
// what Contents returns for a missing file, which differs from both.
const char kPlayerConfig[] = "// the player's own\r\nbind w +forward\r\n";
const char kServerWrote[] = "// rewritten by the server\r\n";
const char kAbsent[] = "(no file)";
// Id 77 with creation time 5; a running process matches only when both fields are equal.
const ProcessIdentity kServer{77, 5};

// A registered installation that an earlier run left with what the server
// wrote in the player configuration and the player's own in the backup.
struct LeftInstallation {
    // The scratch game folder, registered as the installation in the constructor.
    test::TempDir game;
    test::TestPlatform platform;
    MemoryForm form;
    // Left empty here and filled by StartUp; RunSteps and the record check read mainFolder from it
    // afterwards.
    InstallPaths paths;

    LeftInstallation() {
        // The registry entry points StartUp at the scratch folder, as it would at a real
        // installation.
        platform.registry[{"Software\\2015\\MOHAA", "basepath"}] = game.path();
        game.WriteFile("Main/configs/unnamedsoldier.cfg", kServerWrote);
        // The backup holds the player's own lines, so restoring it is visible as the .cfg changing
        // to kPlayerConfig.
        game.WriteFile("Main/configs/unnamedsoldier.bak", kPlayerConfig);
    }
    std::string Contents(const std::string& relative) const {
        // Returns kAbsent instead of reading a file that is not there.
        return game.Exists(relative) ? game.ReadFile(relative) : kAbsent;
    }
    // The steps that touch the player configuration or the record, messages
    // included, with the Main folder written as <main>.
    std::vector<std::string> RunSteps() const {
        std::vector<std::string> steps;
        // Only lines naming the player configuration or the record are kept, so the other steps of
        // start-up do not enter the comparison.
        for (std::string line : platform.log) {
            if (line.find("unnamedsoldier") == std::string::npos &&
                line.find(kRunRecordName) == std::string::npos) {
                continue;
            }
            // Every occurrence is replaced, since a message can name the folder more than once.
            for (std::size_t at; (at = line.find(paths.mainFolder)) != std::string::npos;) {
                line.replace(at, paths.mainFolder.size(), "<main>");
            }
            steps.push_back(line);
        }
        return steps;
    }
};

TEST(StartUp, FinishesARunWhoseEndWasNotSeen) {
    // A well-formed record naming kServer, which each case changes or cuts as it needs.
    const std::string record = FormatRunRecord(&kServer);
    const std::string finished =
        "message Your player configuration has been put back: the last server run started from "
        "this installation was not seen to end, so unnamedsoldier.cfg may still have held what "
        "the server wrote.\n\nIts backup, unnamedsoldier.bak, has been copied over it:\n"
        "<main>configs\\unnamedsoldier.cfg";
    // The full restore: the record read, the backup copied over the .cfg, the record removed, then
    // one message.
    const std::vector<std::string> restored = {"read brennock.run",
                                               "copy unnamedsoldier.bak unnamedsoldier.cfg",
                                               "remove brennock.run", finished};
    // arrange changes the installation before StartUp; steps, playerConfig and recordLeft are what
    // must follow, with kAbsent meaning the file must be gone.
    const struct {
        const char* what;
        std::function<void(LeftInstallation&)> arrange;
        std::vector<std::string> steps;
        std::string playerConfig, recordLeft;
    } cases[] = {
        {"no record: nothing to do", [](LeftInstallation&) {}, {}, kServerWrote, kAbsent},

        {"its server has ended: the backup is put back and told",
         [&](LeftInstallation& s) { s.game.WriteFile("Main/brennock.run", record); }, restored,
         kPlayerConfig, kAbsent},

        {"its server still runs: nothing is done or said",
         [&](LeftInstallation& s) {
             s.game.WriteFile("Main/brennock.run", record);
             // The same id and creation time are running, so the run counts as still going and
             // nothing is touched.
             s.platform.runningProcesses = {kServer};
         },
         {"read brennock.run"},
         kServerWrote,
         record},

        {"its id now names a later process: ended",
         [&](LeftInstallation& s) {
             s.game.WriteFile("Main/brennock.run", record);
             // The id matches but the creation time is one later, so it is another process and the
             // run counts as ended.
             s.platform.runningProcesses = {{kServer.id, kServer.creationTime + 1}};
         },
         restored, kPlayerConfig, kAbsent},

        {"it names no process: ended",
         [](LeftInstallation& s) {
             // A record written before the start names no process and is treated as ended.
             s.game.WriteFile("Main/brennock.run", FormatRunRecord(nullptr));
         },
         restored, kPlayerConfig, kAbsent},

        {"it is empty: ended",
         [](LeftInstallation& s) { s.game.WriteFile("Main/brennock.run", ""); }, restored,
         kPlayerConfig, kAbsent},

        {"it is cut short: ended, even when the id still runs",
         [&](LeftInstallation& s) {
             // Dropping the last four characters makes the record unparsable, and an unparsable
             // record counts as ended even though kServer is listed as running.
             s.game.WriteFile("Main/brennock.run", record.substr(0, record.size() - 4));
             s.platform.runningProcesses = {kServer};
         },
         restored, kPlayerConfig, kAbsent},

        {"it cannot be read (a launcher is writing it): nothing is done or said",
         [&](LeftInstallation& s) {
             s.game.WriteFile("Main/brennock.run", record);
             // A failed read leaves everything as it was, with no restore and no message.
             s.platform.Fail("read", "brennock.run");
         },
         {"read brennock.run"},
         kServerWrote,
         record},

        {"no backup: the record goes without a word",
         [&](LeftInstallation& s) {
             s.game.WriteFile("Main/brennock.run", record);
             // Without a backup there is nothing to restore, so only the record is removed and the
             // .cfg keeps what the server wrote.
             std::remove(s.game.Join("Main/configs/unnamedsoldier.bak").c_str());
         },
         {"read brennock.run", "remove brennock.run"},
         kServerWrote,
         kAbsent},

        {"the backup cannot be copied back: told with the system's text, the record stays",
         [&](LeftInstallation& s) {
             s.game.WriteFile("Main/brennock.run", record);
             // The copy fails with this system text, which the message must carry; the record
             // stays, so a later start tries again.
             s.platform.Fail("copy", "unnamedsoldier.cfg", "Access is denied.");
         },
         {"read brennock.run", "copy unnamedsoldier.bak unnamedsoldier.cfg",
          "message The last server run started from this installation was not seen to end, and "
          "the player configuration could not be put back: unnamedsoldier.bak could not be "
          "copied over unnamedsoldier.cfg.\n<main>configs\\unnamedsoldier.cfg\n\nAccess is "
          "denied.\n\nYour configuration from before that run is in\n"
          "<main>configs\\unnamedsoldier.bak\nBrennock tries again at its next start or launch, "
          "and starts no server from this installation before it has succeeded."},
         kServerWrote,
         record},

        {"a folder in the record's place is no record",
         [](LeftInstallation& s) { s.game.MakeDir("Main/brennock.run"); },
         {},
         kServerWrote,
         kAbsent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LeftInstallation s;
        c.arrange(s);
        // Captured before StartUp so that the check below proves the backup is never changed, and
        // that a missing backup stays missing.
        const std::string backup = s.Contents("Main/configs/unnamedsoldier.bak");
        ConfigReference reference;
        StartUp(s.form, s.platform, s.paths, reference);

        EXPECT_EQ(s.RunSteps(), c.steps);
        // Told once at most, and only what the steps show.
        EXPECT_LE(s.platform.messages.size(), 1u);
        EXPECT_EQ(s.Contents("Main/configs/unnamedsoldier.cfg"), c.playerConfig);
        EXPECT_EQ(s.Contents("Main/configs/unnamedsoldier.bak"), backup);
        if (c.recordLeft == kAbsent) {
            // A missing record is checked through the platform, at the path StartUp worked with.
            EXPECT_FALSE(s.platform.FileExists(s.paths.mainFolder + kRunRecordName));
        } else {
            EXPECT_EQ(s.Contents("Main/brennock.run"), c.recordLeft);
        }
        // The rest of start-up is as without a record: the form is filled.
        EXPECT_EQ(s.form.GetText(IDC_INSTALL_DIR, 256), s.game.path());
        EXPECT_EQ(s.form.GetText(IDC_MAX_CLIENTS, 255), "32");
    }
}

}  // namespace
}  // namespace brennock
