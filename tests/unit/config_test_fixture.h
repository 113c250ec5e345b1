// Shared by the server.cfg tests: a scratch installation with a Main folder, a
// form filled the way start-up fills it, and a snapshot of the settings the
// launcher manages, so a test compares whole form states.
#ifndef BRENNOCK_TESTS_CONFIG_TEST_FIXTURE_H
#define BRENNOCK_TESTS_CONFIG_TEST_FIXTURE_H

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "form/choice_lists.h"
#include "form/memory_form.h"
#include "install/install_paths.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"

namespace brennock::test {

// A scratch installation whose Main folder holds the files under test.
struct ConfigFolder {
    ConfigFolder() {
        temp.MakeDir("Main");
        paths.installDir = temp.path();
        DerivePaths(paths);
    }
    void WriteServerCfg(const std::string& bytes) const {
        temp.WriteFile("Main/server.cfg", bytes);
    }
    std::string ServerCfg() const { return temp.ReadFile("Main/server.cfg"); }
    std::string TempCfg() const { return temp.ReadFile("Main/temp.cfg"); }
    bool HasTempCfg() const { return temp.Exists("Main/temp.cfg"); }

    TempDir temp;
    InstallPaths paths;
    TestPlatform platform;
};

// The lists as start-up leaves them before server.cfg is read: filled, entry 0 selected.
inline void FillListsAsStartUp(MemoryForm& form) {
    FillMaxClients(form);
    FillGameTypes(form);
}

// Every control the configuration reads or writes: an edit's text, a list's
// selected entry ("" with none), a check box as "0" or "1"; and the rotation.
struct ConfigFormState {
    std::map<int, std::string> fields;
    std::vector<std::string> rotation;

    bool operator==(const ConfigFormState& other) const {
        return fields == other.fields && rotation == other.rotation;
    }
};

inline const int kConfigTextFields[] = {
    IDC_RCON_PASSWORD, IDC_ADMIN_NAME,        IDC_HOST_NAME,   IDC_MOTD,        IDC_URL,
    IDC_CONNECTION,    IDC_MIN_PING,          IDC_MAX_PING,    IDC_FRAG_LIMIT,  IDC_TIME_LIMIT,
    IDC_INACTIVE_KICK, IDC_INACTIVE_SPECTATE, IDC_DEFAULT_MAP, IDC_MAX_CLIENTS, IDC_GAME_TYPE};
inline const int kConfigCheckBoxes[] = {IDC_ALLOW_DOWNLOAD, IDC_GAMESPY, IDC_TEAM_DAMAGE};

inline ConfigFormState StateOf(MemoryForm& form) {
    ConfigFormState state;
    for (int id : kConfigTextFields) state.fields[id] = form.GetText(id, 1024);
    for (int id : kConfigCheckBoxes) state.fields[id] = std::to_string(form.CheckGet(id));
    state.rotation = form.RotationTexts();
    return state;
}

// What start-up leaves before server.cfg is read.
inline ConfigFormState StartUpState() {
    MemoryForm form;
    FillListsAsStartUp(form);
    return StateOf(form);
}

// `base` with some fields changed.
inline ConfigFormState With(ConfigFormState base, const std::map<int, std::string>& fields,
                            const std::vector<std::string>& rotation = {}) {
    for (const auto& [id, value] : fields) base.fields[id] = value;
    base.rotation = rotation;
    return base;
}

inline void PrintTo(const ConfigFormState& state, std::ostream* out) {
    for (const auto& [id, value] : state.fields) *out << "\n  " << id << ": \"" << value << "\"";
    *out << "\n  rotation:";
    for (const std::string& entry : state.rotation) *out << " \"" << entry << "\"";
}

}  // namespace brennock::test

#endif
