// Real server.cfg files, as hosts, mods and guides publish them
// (tests/fixtures/server_cfg, sources in its SOURCES.md): read into the form and
// launched, each must make the server run with what the old file made it run
// with, keep the file's own lines, carry a change made in the dialog, and be
// written the same way twice; or the launch is refused when a list cannot
// show the file's value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "config/config_reader.h"
#include "config/config_reference.h"
#include "config/config_writer.h"
#include "config_test_fixture.h"
#include "launch/launch_server.h"
#include "support/temp_dir.h"

namespace brennock {
namespace {

namespace fs = std::filesystem;

// The settings the launcher manages, by their names in lower case, and how the
// server takes each value.
enum class Taken { kText, kNumber, kSwitch };
const std::map<std::string, Taken> kManaged = {
    {"sv_hostname", Taken::kText},
    {"admin", Taken::kText},
    {"g_motd", Taken::kText},
    {"url", Taken::kText},
    {"connection", Taken::kText},
    {"rconpassword", Taken::kText},
    {"sv_maxclients", Taken::kNumber},
    {"g_gametype", Taken::kNumber},
    {"sv_minping", Taken::kText},
    {"sv_maxping", Taken::kText},
    {"g_teamdamage", Taken::kSwitch},
    {"sv_gamespy", Taken::kSwitch},
    {"sv_allowdownload", Taken::kSwitch},
    {"g_inactivespectate", Taken::kText},
    {"g_inactivekick", Taken::kText},
    {"timelimit", Taken::kText},
    {"fraglimit", Taken::kText},
    {"sv_maplist", Taken::kText},
    {"map", Taken::kText},
};

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

// One command as the console reads it: the first word, the name after a set
// command, and what follows the name.
struct Command {
    std::string name;  // lower case; empty when the line sets nothing we manage
    std::string rest;
};

std::string Word(const std::string& line, std::size_t& at) {
    const std::size_t begin = at;
    while (at < line.size() && !Blank(line[at]) && line[at] != '"') ++at;
    return line.substr(begin, at - begin);
}

std::string TrimBlanks(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return std::string();
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

bool OnlyComment(const std::string& rest) {
    const std::string trimmed = TrimBlanks(rest);
    return trimmed.empty() || trimmed.rfind("//", 0) == 0;
}

Command Parse(std::string line) {
    line = line.substr(0, line.find_first_of(std::string("\r\0", 2)));
    std::size_t at = 0;
    while (at < line.size() && Blank(line[at])) ++at;
    std::string name = Lower(Word(line, at));
    const bool setCommand = name == "set" || name == "seta" || name == "sets";
    if (setCommand) {
        if (at >= line.size() || !Blank(line[at])) return {};
        while (at < line.size() && Blank(line[at])) ++at;
        name = Lower(Word(line, at));
        if (name == "map") return {};
    }
    if (!kManaged.count(name)) return {};
    const std::string rest = line.substr(at);
    if (!setCommand && name != "map" && OnlyComment(rest)) return {};
    return {name, rest};
}

// The value after the name: quoted, up to the next quote; else the words up to a comment.
std::string ValueOf(const std::string& rest) {
    const std::size_t quote = rest.find('"');
    if (quote != std::string::npos) {
        const std::size_t closing = rest.find('"', quote + 1);
        return rest.substr(quote + 1,
                           closing == std::string::npos ? std::string::npos : closing - quote - 1);
    }
    std::string value = TrimBlanks(rest);
    for (std::size_t at = 0; at + 1 < value.size(); ++at) {
        if (value.compare(at, 2, "//") == 0 && (at == 0 || Blank(value[at - 1]))) {
            value = TrimBlanks(value.substr(0, at));
            break;
        }
    }
    return value;
}

// A line's commands: split at each ';' outside double quotes, until a "//"
// outside quotes, after which nothing splits; what follows a CR or NUL (the
// end of the line for the game) stays with the last command.
std::vector<std::string> Commands(const std::string& line) {
    std::vector<std::string> commands(1);
    bool quoted = false;
    bool comment = false;
    bool ended = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        ended = ended || c == '\r' || c == '\0';
        if (!ended && !comment) {
            if (c == '"') {
                quoted = !quoted;
            } else if (!quoted && line.compare(at, 2, "//") == 0) {
                comment = true;
            } else if (!quoted && c == ';') {
                commands.emplace_back();
                continue;
            }
        }
        commands.back() += c;
    }
    return commands;
}

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string text = bytes.substr(0, bytes.find('\x1A'));
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // an editor's byte-order mark
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1) {
        std::string line = text.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    if (begin < text.size()) lines.push_back(text.substr(begin));
    return lines;
}

// What the server runs with after executing the script: the last value each
// managed setting was given, as the server takes it (numbers as atoi reads
// them, switches as on or off).
std::map<std::string, std::string> ServerRunsWith(const std::string& script) {
    std::map<std::string, std::string> values;
    for (const std::string& line : Lines(script)) {
        for (const std::string& text : Commands(line)) {
            const Command command = Parse(text);
            if (command.name.empty()) continue;
            std::string value = ValueOf(command.rest);
            if (kManaged.at(command.name) == Taken::kNumber) {
                value = std::to_string(std::atoll(value.c_str()));
            } else if (kManaged.at(command.name) == Taken::kSwitch) {
                value = std::atoll(value.c_str()) != 0 ? "on" : "off";
            }
            values[command.name] = value;
        }
    }
    return values;
}

// The script's own commands, line by line: a line that sets nothing managed
// whole, otherwise its other commands joined by ';' when any of them holds
// more than blanks. Empty lines left out.
std::vector<std::string> OwnLines(const std::string& script) {
    std::vector<std::string> own;
    for (const std::string& line : Lines(script)) {
        if (line.empty()) continue;
        const std::vector<std::string> commands = Commands(line);
        std::string joined;
        bool text = false;
        std::size_t kept = 0;
        for (const std::string& command : commands) {
            if (!Parse(command).name.empty()) continue;
            joined += (kept++ > 0 ? ";" : "") + command;
            text = text || !TrimBlanks(command).empty();
        }
        if (kept == commands.size()) {
            own.push_back(line);
        } else if (text) {
            own.push_back(joined);
        }
    }
    return own;
}

bool InRange(const std::map<std::string, std::string>& run, const char* name, long low, long high) {
    const auto it = run.find(name);
    if (it == run.end()) return true;  // not set: the list keeps its first entry
    const long number = std::atol(it->second.c_str());
    return number >= low && number <= high;
}

struct Fixture {
    std::string name;
    std::string bytes;
};

std::vector<Fixture> RealServerConfigs() {
    std::vector<Fixture> fixtures;
    for (const auto& entry : fs::directory_iterator(BRENNOCK_FIXTURES_DIR "/server_cfg")) {
        if (entry.path().extension() != ".cfg") continue;
        fixtures.push_back(
            {entry.path().filename().string(), test::ReadWholeFile(entry.path().string())});
    }
    std::sort(fixtures.begin(), fixtures.end(),
              [](const Fixture& a, const Fixture& b) { return a.name < b.name; });
    return fixtures;
}

TEST(RealServerConfigs, LaunchWithWhatTheServerRanWithAndKeepTheirOwnLines) {
    const std::vector<Fixture> fixtures = RealServerConfigs();
    ASSERT_GE(fixtures.size(), 15u);
    for (const Fixture& fixture : fixtures) {
        SCOPED_TRACE(fixture.name);
        test::ConfigFolder folder;
        folder.WriteServerCfg(fixture.bytes);
        MemoryForm form;
        test::FillListsAsStartUp(form);
        FillExecutables(form);
        ASSERT_TRUE(LoadServerConfig(form, folder.platform, folder.paths));
        const auto before = ServerRunsWith(fixture.bytes);

        if (!InRange(before, "sv_maxclients", 1, 32) || !InRange(before, "g_gametype", 1, 4)) {
            // A value the dialog cannot show: the launch is refused, nothing changes.
            ConfigReference reference{folder.paths.installDir, SettingsSetBy(fixture.bytes)};
            LaunchServer(form, folder.platform, folder.paths, reference);
            ASSERT_EQ(folder.platform.messages.size(), 1u);
            EXPECT_NE(folder.platform.messages[0].find("has no value"), std::string::npos);
            EXPECT_EQ(folder.ServerCfg(), fixture.bytes);
            EXPECT_FALSE(folder.HasTempCfg());
            for (const std::string& step : folder.platform.log) {
                EXPECT_TRUE(step.rfind("read ", 0) == 0 || step.rfind("message ", 0) == 0) << step;
            }
            continue;
        }

        ASSERT_TRUE(WriteNewConfig(form, folder.platform, folder.paths));
        const std::string written = folder.TempCfg();
        // What a launch keeps as the file it wrote is what that file sets, so
        // the next launch asks nothing.
        EXPECT_EQ(WrittenConfigReference(form, folder.paths).settings, SettingsSetBy(written));
        const auto after = ServerRunsWith(written);
        for (const auto& [name, value] : before) {
            const auto it = after.find(name);
            ASSERT_NE(it, after.end()) << name;
            EXPECT_EQ(it->second, value) << name;
        }
        EXPECT_EQ(OwnLines(written), OwnLines(fixture.bytes));

        // Written again over itself: the same bytes.
        folder.WriteServerCfg(written);
        ASSERT_TRUE(WriteNewConfig(form, folder.platform, folder.paths));
        EXPECT_EQ(folder.TempCfg(), written);

        // A change made in the dialog is what the server then runs with.
        form.SetText(IDC_HOST_NAME, "Changed in the dialog");
        form.ListSelect(IDC_GAME_TYPE, 2);     // "Round Based", stored as 3
        form.ListSelect(IDC_MAX_CLIENTS, 11);  // "12"
        folder.WriteServerCfg(fixture.bytes);
        ASSERT_TRUE(WriteNewConfig(form, folder.platform, folder.paths));
        const auto changed = ServerRunsWith(folder.TempCfg());
        EXPECT_EQ(changed.at("sv_hostname"), "Changed in the dialog");
        EXPECT_EQ(changed.at("g_gametype"), "3");
        EXPECT_EQ(changed.at("sv_maxclients"), "12");
    }
}

}  // namespace
}  // namespace brennock
