// Any bytes as server.cfg: read into a form as start-up does, write the new
// configuration, put it in server.cfg's place and write again with the same
// form. Besides the sanitizers' checks, the two files must be byte-identical:
// nothing piles up or changes from one launch to the next. And the new file,
// read again, must give the form that wrote it: the block is the only place
// that sets a managed setting, and it sets each to the form's value; so the
// settings a launch keeps as those it wrote are those the file sets. This
// holds for every form a launch accepts, long texts and rotations up to the
// writer's limits included; a form it refuses is only written once.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "config/config_reader.h"
#include "config/config_reference.h"
#include "config/config_values.h"
#include "config/config_writer.h"
#include "config/writable_values.h"
#include "form/choice_lists.h"
#include "form/memory_form.h"
#include "install/install_paths.h"
#include "support/temp_dir.h"
#include "support/test_platform.h"
#include "unit/config_test_fixture.h"

namespace {

using namespace brennock;

// One scratch installation for the whole run, removed at exit.
const test::TempDir& Scratch() {
    static const test::TempDir scratch;
    static const bool made = (scratch.MakeDir("Main"), true);
    (void)made;
    return scratch;
}

[[noreturn]] void Stop(const char* what, const std::string& first, const std::string& second) {
    std::fprintf(stderr, "%s\n--- first (%zu bytes) ---\n%s\n--- second (%zu bytes) ---\n%s\n",
                 what, first.size(), first.c_str(), second.size(), second.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const test::TempDir& scratch = Scratch();
    scratch.WriteFile("Main/server.cfg", std::string(reinterpret_cast<const char*>(data), size));
    std::remove(scratch.Join("Main/temp.cfg").c_str());

    InstallPaths paths;
    paths.installDir = scratch.path();
    DerivePaths(paths);
    test::TestPlatform platform;
    MemoryForm form;
    FillMaxClients(form);
    FillGameTypes(form);

    if (!LoadServerConfig(form, platform, paths)) Stop("server.cfg was not read", "", "");
    const bool launchable = UnwritableValues(form).empty();
    if (!WriteNewConfig(form, platform, paths)) Stop("first write failed", "", "");
    if (!launchable) return 0;
    const std::string first = scratch.ReadFile("Main/temp.cfg");
    // The launch's reference: the next launch must find the file it wrote unchanged.
    if (!(WrittenConfigReference(form, paths).settings == SettingsSetBy(first)))
        Stop("the launch's reference is not what the new file sets", first, "");
    if (std::rename(scratch.Join("Main/temp.cfg").c_str(),
                    scratch.Join("Main/server.cfg").c_str()) != 0) {
        Stop("temp.cfg could not replace server.cfg", first, "");
    }
    if (!WriteNewConfig(form, platform, paths)) Stop("second write failed", first, "");
    const std::string second = scratch.ReadFile("Main/temp.cfg");
    if (second != first) Stop("writing twice changed the file", first, second);

    MemoryForm reread;
    FillMaxClients(reread);
    FillGameTypes(reread);
    if (!LoadServerConfig(reread, platform, paths))
        Stop("server.cfg was not read again", first, "");
    test::ConfigFormState expected = test::StateOf(form);
    if (expected.rotation.empty()) expected.rotation = {""};  // the empty map list reads so
    // The map line is written unquoted, so its value reads back as an unquoted one.
    std::string& map = expected.fields[IDC_DEFAULT_MAP];
    map = ExtractValue("map " + map, 3, kWholeValue);
    if (!(test::StateOf(reread) == expected))
        Stop("the new file does not set the form's values", first, "");
    return 0;
}
