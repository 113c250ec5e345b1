#include "config/writable_values.h"

#include <algorithm>

#include "config/config_keys.h"
#include "config/config_lines.h"
#include "config/config_values.h"
#include "config/config_writer.h"
#include "form/form_capacities.h"
#include "form/launcher_form.h"
#include "form/setting_labels.h"

namespace brennock {

// The console runs server.cfg one command at a time, copying each into a line
// buffer of MAX_CMD_LINE (1,024) bytes with its NUL: Cbuf_Execute in Quake
// III's code/qcommon/cmd.c (id Software's release and ioquake3) cuts a command
// of MAX_CMD_LINE - 1 = 1,023 bytes or more to that length ("if (i >=
// (MAX_CMD_LINE - 1)) i = MAX_CMD_LINE - 1;"), drops the byte after the cut
// and runs the rest as commands of their own. OpenMoHAA's code/qcommon/cmd.c
// raised MAX_CMD_LINE to 8,192; the game's own engine keeps Quake III's. A
// line of the block stays below the cut, so it never reaches that branch:
// kConsoleCommandLimit is 1,022.

namespace {

// A map's name goes onto the command line and into the map list; a text into
// server.cfg. The writer reads each with its capacity.
constexpr std::size_t kMapNameLimit = LongestText(kMapNameCapacity);
constexpr std::size_t kTextLimit = LongestText(kTextCapacity);

// At most this many problems are listed; the rest are counted.
constexpr std::size_t kListedProblems = 8;
// An over-long map name is shown with this many of its characters.
constexpr std::size_t kShownNameLength = 40;

// 1207 as "1,207".
std::string WithThousands(std::size_t number) {
    std::string digits = std::to_string(number);
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

bool HoldsQuote(const std::string& value) { return value.find('"') != std::string::npos; }

bool HoldsSemicolon(const std::string& value) { return value.find(';') != std::string::npos; }

// A blank between two other characters. Blanks before or after a map's name
// only separate it from its neighbours, as they do on the command line and in
// the map list (where the reader keeps the second of two spaces in a row).
bool HoldsBlankWithin(const std::string& value) {
    const auto first = std::find_if_not(value.begin(), value.end(), IsBlank);
    const auto last = std::find_if_not(value.rbegin(), value.rend(), IsBlank).base();
    return first < last && std::any_of(first, last, IsBlank);
}

// Why a map's name cannot stand in the map list or on the command line as
// it is; empty when it can.
std::string MapNameProblem(const std::string& name) {
    if (name.size() > kMapNameLimit) {
        return "is longer than the " + std::to_string(kMapNameLimit) +
               " characters Brennock writes for a map";
    }
    if (HoldsQuote(name)) return "holds a double quote, which the game cannot read in a map's name";
    if (HoldsSemicolon(name)) return "holds a semicolon, which ends a command for the game";
    if (HoldsBlankWithin(name)) {
        return "holds a blank, which the game takes for the end of the map's name";
    }
    return std::string();
}

std::string Shown(const std::string& name) {
    if (name.size() <= kShownNameLength) return name;
    return name.substr(0, kShownNameLength) + "...";
}

void CheckText(LauncherForm& form, const ConfigKey& key, std::vector<std::string>& problems) {
    const std::string label = QuotedLabel(key.control);
    if (key.control == IDC_DEFAULT_MAP) {
        const std::string map = form.GetText(key.control, kMapNameCapacity + 1);
        const std::string problem = MapNameProblem(map);
        if (!problem.empty()) {
            problems.push_back(label + " (" + Shown(map) + ") " + problem +
                               ": make another map of the rotation the default map.");
        }
        return;
    }
    // A text longer than the writer takes comes from a server.cfg written by
    // hand, which the reader takes whole, or is typed: the edits set no limit of
    // their own (the system's default is 30,000 characters or more). Read with
    // one character more than the writer, so that it shows here instead of
    // being cut on its way into server.cfg.
    const std::string text = form.GetText(key.control, kTextCapacity + 1);
    if (text.size() > kTextLimit) {
        problems.push_back(label + " is longer than the " + std::to_string(kTextLimit) +
                           " characters Brennock writes into server.cfg: shorten it.");
    } else if (HoldsQuote(text)) {
        problems.push_back(label +
                           " holds a double quote, which the game cannot read inside a value: "
                           "remove it.");
    }
}

void CheckRotation(LauncherForm& form, const ConfigKey& key, std::vector<std::string>& problems) {
    for (RotationItem item = form.RotationFirst(); item; item = form.RotationNext(item)) {
        const std::string entry = form.RotationText(item, kMapNameCapacity + 1);
        const std::string problem = MapNameProblem(entry);
        if (!problem.empty()) {
            problems.push_back("The rotation entry \"" + Shown(entry) + "\" " + problem +
                               ": remove it from the rotation.");
        }
    }
    // Every other line of the block holds one value of at most 254 characters
    // (or a number), well below the limit: only the map list can pass it.
    const std::size_t length = BlockLine(form, key).size();
    if (length > kConsoleCommandLimit) {
        problems.push_back(QuotedLabel(key.control) +
                           " has too many maps for the game: its line in "
                           "server.cfg would be " +
                           WithThousands(length) + " characters long, and the game reads at most " +
                           WithThousands(kConsoleCommandLimit) +
                           " characters of a line. Remove maps from the rotation.");
    }
}

}  // namespace

std::vector<std::string> UnwritableValues(LauncherForm& form) {
    std::vector<std::string> problems;
    for (const ConfigKey& key : ConfigKeyTable) {
        if (key.kind == ConfigKeyKind::kText) CheckText(form, key, problems);
        if (key.kind == ConfigKeyKind::kMapList) CheckRotation(form, key, problems);
    }
    return problems;
}

std::string UnwritableValuesMessage(const std::vector<std::string>& problems) {
    std::string text =
        "The server was not launched: these settings cannot be written into server.cfg so "
        "that the game reads them as the dialog shows them.";
    const std::size_t listed = std::min(problems.size(), kListedProblems);
    for (std::size_t i = 0; i < listed; ++i) text += "\n\n" + problems[i];
    if (problems.size() > listed) {
        text += "\n\n... and " + std::to_string(problems.size() - listed) + " more.";
    }
    return text;
}

}  // namespace brennock
