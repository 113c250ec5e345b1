#include "config/config_reference.h"

#include "config/config_keys.h"
#include "config/config_reader.h"
#include "config/config_values.h"
#include "config/config_writer.h"
#include "form/choice_lists.h"
#include "form/form_capacities.h"
#include "form/memory_form.h"
#include "install/install_paths.h"

namespace brennock {

namespace {

// A setting as its control shows it; a list by its selected entry (-1: none),
// the rotation as its entries, one a line.
std::string ShownValue(LauncherForm& form, const ConfigKey& key) {
    switch (key.kind) {
        case ConfigKeyKind::kText:
            return form.GetText(key.control, kWholeValue);
        case ConfigKeyKind::kListWritingItsText:
        case ConfigKeyKind::kListWritingItsNumber:
            return std::to_string(form.ListSelected(key.control));
        case ConfigKeyKind::kSwitch:
            return std::to_string(form.CheckGet(key.control));
        case ConfigKeyKind::kMapList: {
            std::string entries;
            for (RotationItem item = form.RotationFirst(); item; item = form.RotationNext(item)) {
                entries += form.RotationText(item, kWholeValue) + '\n';
            }
            return entries;
        }
    }
    return std::string();
}

}  // namespace

ShownSettings SettingsSetBy(const std::string& bytes) {
    // The lists as the dialog holds them, so that a number they do not offer
    // shows as no selection there too.
    MemoryForm form;
    FillMaxClients(form);
    FillGameTypes(form);
    ShownSettings shown;
    for (const ConfigKey* key : ApplyConfig(form, bytes)) shown[key] = ShownValue(form, *key);
    return shown;
}

std::vector<const ConfigKey*> ChangedSettings(const ShownSettings& before,
                                              const ShownSettings& now) {
    std::vector<const ConfigKey*> changed;
    for (const ConfigKey& key : ConfigKeyTable) {
        const auto was = before.find(&key);
        const auto is = now.find(&key);
        const bool wasSet = was != before.end();
        const bool isSet = is != now.end();
        if (wasSet != isSet || (isSet && was->second != is->second)) changed.push_back(&key);
    }
    return changed;
}

ConfigReference WrittenConfigReference(LauncherForm& form, const InstallPaths& paths) {
    return ConfigReference{paths.installDir, SettingsSetBy(ManagedBlock(form))};
}

}  // namespace brennock
