#include "config/config_defaults.h"

#include "config/server_config.h"
#include "form/launcher_form.h"

namespace brennock {

// A neutral placeholder: the host puts their own site here.
const char kDefaultUrl[] = "http://www.example.com/";

namespace {

constexpr int kDefaultMaxClientsEntry = 31;  // shows "32"
constexpr int kDefaultGameTypeEntry = 0;     // "Free For All"

}  // namespace

void ApplyDefaults(LauncherForm& form) {
    form.ListSelect(IDC_MAX_CLIENTS, kDefaultMaxClientsEntry);
    form.ListSelect(IDC_GAME_TYPE, kDefaultGameTypeEntry);
    form.SetText(IDC_RCON_PASSWORD, "XmrwvGigJvnz");
    form.SetText(IDC_ADMIN_NAME, "Admin Name");
    form.SetText(IDC_HOST_NAME, "Host Name");
    form.SetText(IDC_MOTD, "LETSGETREADYTORUMBLE!");
    form.SetText(IDC_URL, kDefaultUrl);
    form.SetText(IDC_CONNECTION, "None");
    form.CheckSet(IDC_ALLOW_DOWNLOAD, 1);
    form.CheckSet(IDC_GAMESPY, 1);
    form.CheckSet(IDC_TEAM_DAMAGE, 0);
    form.SetText(IDC_MIN_PING, "0");
    form.SetText(IDC_MAX_PING, "0");
    form.SetText(IDC_FRAG_LIMIT, "0");
    form.SetText(IDC_TIME_LIMIT, "0");
    form.SetText(IDC_INACTIVE_KICK, "300");
    form.SetText(IDC_INACTIVE_SPECTATE, "60");
}

}  // namespace brennock
