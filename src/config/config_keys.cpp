/*
 * Defines the table of managed settings and matches one command of a server.cfg line against it.
 * RecogniseLine skips leading blanks and tries to read a "set", "seta" or "sets" prefix. It then
 * walks the table in order: after a prefix only variable names are matched at the name's position;
 * without one, a bare name counts when a value follows it, and the map row counts by its name
 * alone. The first matching row wins, and the value column is the offset just past the name.
 */
#include "config/config_keys.h"

#include <cstring>
#include <iterator>

#include "config/config_lines.h"
#include "form/resource.h"
#include "platform/ascii_case.h"

namespace brennock {

const ConfigKey ConfigKeyTable[] = {
    {"seta", "sv_hostname", ConfigKeyKind::kText, IDC_HOST_NAME, true, false},
    {"sets", "Admin", ConfigKeyKind::kText, IDC_ADMIN_NAME, true, false},
    {"seta", "g_motd", ConfigKeyKind::kText, IDC_MOTD, true, false},
    {"sets", "URL", ConfigKeyKind::kText, IDC_URL, true, false},
    {"sets", "Connection", ConfigKeyKind::kText, IDC_CONNECTION, true, true},
    {"seta", "rconpassword", ConfigKeyKind::kText, IDC_RCON_PASSWORD, true, true},
    {"seta", "sv_maxclients", ConfigKeyKind::kListWritingItsText, IDC_MAX_CLIENTS, true, false},
    {"set", "g_gametype", ConfigKeyKind::kListWritingItsNumber, IDC_GAME_TYPE, false, false},
    {"seta", "sv_minping", ConfigKeyKind::kText, IDC_MIN_PING, true, false},
    {"seta", "sv_maxping", ConfigKeyKind::kText, IDC_MAX_PING, true, false},
    {"seta", "g_teamdamage", ConfigKeyKind::kSwitch, IDC_TEAM_DAMAGE, true, false},
    {"seta", "sv_gamespy", ConfigKeyKind::kSwitch, IDC_GAMESPY, true, false},
    {"seta", "sv_allowDownload", ConfigKeyKind::kSwitch, IDC_ALLOW_DOWNLOAD, true, true},
    {"set", "g_inactiveSpectate", ConfigKeyKind::kText, IDC_INACTIVE_SPECTATE, true, false},
    {"set", "g_inactiveKick", ConfigKeyKind::kText, IDC_INACTIVE_KICK, true, false},
    {"seta", "timelimit", ConfigKeyKind::kText, IDC_TIME_LIMIT, true, false},
    {"seta", "fraglimit", ConfigKeyKind::kText, IDC_FRAG_LIMIT, true, true},
    {"seta", "sv_maplist", ConfigKeyKind::kMapList, IDC_ROTATION, true, false},
    {"", "map", ConfigKeyKind::kText, IDC_DEFAULT_MAP, false, true},
};
// Adding or removing a row without changing kConfigKeyCount stops the build with this message.
static_assert(std::size(ConfigKeyTable) == kConfigKeyCount,
              "every managed setting has exactly one row");

namespace {

// Returned by NameAfterSetCommand when no set command begins the line.
constexpr std::size_t kNone = std::string::npos;

// True past the string's end as well as at a NUL, CR or LF, so callers may pass the position one
// past the last byte.
bool EndsLine(const std::string& line, std::size_t at) {
    return at >= line.size() || EndsLineText(line[at]);
}

std::size_t SkipBlanks(const std::string& line, std::size_t at) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    return at;
}

// `word` stands at `at`, ASCII letters folded.
bool WordAt(const std::string& line, std::size_t at, const char* word) {
    const std::size_t length = std::strlen(word);
    // Testing `at > line.size()` first keeps `line.size() - at` from wrapping around. A word
    // longer than what remains never matches.
    if (at > line.size() || line.size() - at < length) return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (FoldAscii(line[at + i]) != FoldAscii(word[i])) return false;
    }
    return true;
}

// `name` stands whole at `at`: a blank, a double quote or the line's end follows it.
bool NameAt(const std::string& line, std::size_t at, const char* name) {
    if (!WordAt(line, at, name)) return false;
    const std::size_t end = at + std::strlen(name);
    // EndsLine is tested first, so line[end] is read only inside the string. Example:
    // "sv_hostname\"x\"" matches sv_hostname because the quote ends the name, while "sv_hostnames"
    // does not.
    return EndsLine(line, end) || IsBlank(line[end]) || line[end] == '"';
}

// The map row is the only one whose command is empty.
bool IsMapCommand(const ConfigKey& key) { return key.command[0] == '\0'; }

// Where the name begins after "set", "seta" or "sets" at `start` and its
// blanks; kNone when the command does not begin so.
std::size_t NameAfterSetCommand(const std::string& line, std::size_t start) {
    if (!WordAt(line, start, "set")) return kNone;
    std::size_t at = start + 3;
    // Example: "seta  g_motd" moves `at` from 3 past the 'a' to 4, then past the blanks to 6.
    // "setal" fails because no blank follows, and a bare "set" fails at the line's end.
    if (at < line.size() && (FoldAscii(line[at]) == 'a' || FoldAscii(line[at]) == 's')) ++at;
    if (at >= line.size() || !IsBlank(line[at])) return kNone;
    return SkipBlanks(line, at);
}

// A value follows a bare name: something other than the line's end or a comment.
bool ValueFollows(const std::string& line, std::size_t at) {
    at = SkipBlanks(line, at);
    // A "//" right after the blanks counts as no value, just as the line's end does.
    return !EndsLine(line, at) && !WordAt(line, at, "//");
}

}  // namespace

RecognisedLine RecogniseLine(const std::string& line) {
    const std::size_t start = SkipBlanks(line, 0);
    const std::size_t setName = NameAfterSetCommand(line, start);
    for (const ConfigKey& key : ConfigKeyTable) {
        const std::size_t length = std::strlen(key.name);
        if (setName != kNone) {
            // After a set command the map row is skipped, since the map command has no set form.
            if (!IsMapCommand(key) && NameAt(line, setName, key.name)) {
                return {&key, setName + length};
            }
        } else if (NameAt(line, start, key.name) &&
                   (IsMapCommand(key) || ValueFollows(line, start + length))) {
            return {&key, start + length};
        }
    }
    // No row matched: key is nullptr and valueColumn 0.
    return {};
}

}  // namespace brennock
