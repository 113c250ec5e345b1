/*
 * Maps control identifiers to the labels the dialog shows, by a linear search over a fixed table.
 * It also wraps a label in double quotes so messages can name the setting.
 */
#include "form/setting_labels.h"

#include "form/resource.h"

namespace brennock {

namespace {

// One control identifier with the label shown beside it.
struct Labelled {
    int control;
    const char* label;
};

// As brennock.rc shows them.
constexpr Labelled kLabels[] = {
    {IDC_INSTALL_DIR, "MoH:AA installation directory"},
    {IDC_HOST_NAME, "Host name"},
    {IDC_ADMIN_NAME, "Admin name"},
    {IDC_MOTD, "MOTD"},
    {IDC_URL, "URL"},
    {IDC_CONNECTION, "Connection"},
    {IDC_MAX_CLIENTS, "Maximum clients allowed"},
    {IDC_GAME_TYPE, "Game type"},
    {IDC_RCON_PASSWORD, "RCON password"},
    {IDC_TEAM_DAMAGE, "Team Damage"},
    {IDC_FRAG_LIMIT, "Frag limit"},
    {IDC_TIME_LIMIT, "Time limit"},
    {IDC_INACTIVE_SPECTATE, "Inactive spectate"},
    {IDC_INACTIVE_KICK, "Inactive kick"},
    {IDC_ALLOW_DOWNLOAD, "Allow Download"},
    {IDC_GAMESPY, "GameSpy"},
    {IDC_MIN_PING, "Min ping"},
    {IDC_MAX_PING, "Max ping"},
    {IDC_ROTATION, "Map rotation"},
    {IDC_DEFAULT_MAP, "Default map"},
};

}  // namespace

const char* SettingLabel(int control) {
    for (const Labelled& entry : kLabels) {
        if (entry.control == control) return entry.label;
    }
    // An unlisted control gets an empty label, so QuotedLabel then returns just two quote marks.
    return "";
}

std::string QuotedLabel(int control) { return std::string("\"") + SettingLabel(control) + "\""; }

}  // namespace brennock
