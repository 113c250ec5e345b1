#include "config/config_defaults.h"

#include "form/launcher_form.h"
#include "platform/platform.h"

namespace brennock {

// A neutral placeholder: the host puts their own site here.
const char kDefaultUrl[] = "http://www.example.com/";

namespace {

constexpr int kDefaultMaxClientsEntry = 31;  // shows "32"
constexpr int kDefaultGameTypeEntry = 0;     // "Free For All"

const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr unsigned kLetterCount = sizeof kLetters - 1;
// Random bytes at or above this are drawn again, so that every letter is
// equally likely: 208 is the largest multiple of 52 that a byte can hold.
constexpr unsigned kFairByteLimit = 256 / kLetterCount * kLetterCount;

}  // namespace

std::string NewRconPassword(Platform& platform) {
    std::string password;
    unsigned char bytes[2 * kRconPasswordLength];
    while (password.size() < kRconPasswordLength) {
        if (!platform.RandomBytes(bytes, sizeof bytes)) return std::string();
        for (unsigned char byte : bytes) {
            if (byte < kFairByteLimit && password.size() < kRconPasswordLength) {
                password += kLetters[byte % kLetterCount];
            }
        }
    }
    return password;
}

void ApplyDefaults(LauncherForm& form, Platform& platform) {
    form.ListSelect(IDC_MAX_CLIENTS, kDefaultMaxClientsEntry);
    form.ListSelect(IDC_GAME_TYPE, kDefaultGameTypeEntry);
    // Every installation its own: a password known to all would open every
    // server started with the defaults to anyone.
    form.SetText(IDC_RCON_PASSWORD, NewRconPassword(platform));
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
