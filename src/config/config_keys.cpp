#include "config/config_keys.h"

#include <cstring>

#include "form/resource.h"

namespace brennock {

namespace {

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool BeginsWithIgnoringCase(const std::string& line, const char* key) {
    std::size_t length = std::strlen(key);
    if (line.size() < length) return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (FoldAscii(line[i]) != FoldAscii(key[i])) return false;
    }
    return true;
}

}  // namespace

const ConfigKey ConfigKeyTable[kConfigKeyCount] = {
    {"seta sv_maxclients", ConfigKeyKind::kNumber, IDC_MAX_CLIENTS},
    {"set g_gametype", ConfigKeyKind::kNumber, IDC_GAME_TYPE},
    {"seta rconpassword", ConfigKeyKind::kText, IDC_RCON_PASSWORD},
    {"sets Admin", ConfigKeyKind::kText, IDC_ADMIN_NAME},
    {"seta sv_hostname", ConfigKeyKind::kText, IDC_HOST_NAME},
    {"seta g_motd", ConfigKeyKind::kText, IDC_MOTD},
    {"sets URL", ConfigKeyKind::kText, IDC_URL},
    {"sets Connection", ConfigKeyKind::kText, IDC_CONNECTION},
    {"seta sv_allowDownload", ConfigKeyKind::kNumber, IDC_ALLOW_DOWNLOAD},
    {"seta sv_gamespy", ConfigKeyKind::kNumber, IDC_GAMESPY},
    {"seta g_teamdamage", ConfigKeyKind::kNumber, IDC_TEAM_DAMAGE},
    {"seta sv_minping", ConfigKeyKind::kText, IDC_MIN_PING},
    {"seta sv_maxping", ConfigKeyKind::kText, IDC_MAX_PING},
    {"seta fraglimit", ConfigKeyKind::kText, IDC_FRAG_LIMIT},
    {"seta timelimit", ConfigKeyKind::kText, IDC_TIME_LIMIT},
    {"set g_inactiveKick", ConfigKeyKind::kText, IDC_INACTIVE_KICK},
    {"set g_inactiveSpectate", ConfigKeyKind::kText, IDC_INACTIVE_SPECTATE},
    {"map", ConfigKeyKind::kText, IDC_DEFAULT_MAP},
    {"seta sv_maplist", ConfigKeyKind::kList, IDC_ROTATION},
};

const ConfigKey* RecognisedKey(const std::string& line) {
    for (const ConfigKey& key : ConfigKeyTable) {
        if (BeginsWithIgnoringCase(line, key.key)) return &key;
    }
    return nullptr;
}

std::size_t ValueColumn(const ConfigKey& key) {
    std::size_t length = std::strlen(key.key);
    return key.kind == ConfigKeyKind::kNumber ? length + 1 : length;
}

}  // namespace brennock
