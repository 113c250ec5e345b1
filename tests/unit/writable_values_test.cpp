// What the writer can carry to the game as the dialog shows it: the edges of
// each limit, the blanks a map's name may have around it, and the refusal's
// list of problems. The refusal's sentences are pinned in launch_server_test.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/config_values.h"
#include "config/config_writer.h"
#include "config/config_keys.h"
#include "config/writable_values.h"
#include "config_test_fixture.h"

namespace brennock {
namespace {

// The block's map-list line: "seta sv_maplist \"" (17 characters), the
// entries separated by spaces, the closing quote.
std::size_t MapListLineLength(MemoryForm& form) {
    for (const ConfigKey& key : ConfigKeyTable) {
        if (key.kind == ConfigKeyKind::kMapList) return BlockLine(form, key).size();
    }
    return 0;
}

// Entries of 10 characters and one shorter last entry, for a map-list line of
// exactly `length` characters (at least 29).
void FillRotationForLine(MemoryForm& form, std::size_t length) {
    std::size_t line = 18;  // the line with one empty entry
    while (line + 11 <= length - 10) {
        form.RotationAppend("dm/mohdm10", kWholeValue);
        line += 11;
    }
    form.RotationAppend(std::string(length - line, 'm'), kWholeValue);
}

TEST(UnwritableValues, EachLimitHoldsUpToItsEdge) {
    const struct {
        const char* what;
        std::function<void(MemoryForm&)> arrange;
        std::size_t problems;
    } cases[] = {
        {"nothing set", [](MemoryForm&) {}, 0},
        {"every text of 254 characters",
         [](MemoryForm& form) {
             for (int id : test::kConfigTextFields) {
                 if (id != IDC_DEFAULT_MAP) form.SetText(id, std::string(254, 'x'));
             }
         },
         0},
        {"a text of 255 characters",
         [](MemoryForm& form) { form.SetText(IDC_URL, std::string(255, 'u')); }, 1},
        {"a text of 10,000 characters",
         [](MemoryForm& form) { form.SetText(IDC_URL, std::string(10000, 'u')); }, 1},
        {"a semicolon and // in a text: written in quotes",
         [](MemoryForm& form) { form.SetText(IDC_MOTD, "a; b // c"); }, 0},
        {"rotation entries and a default map of 79 characters",
         [](MemoryForm& form) {
             form.RotationAppend(std::string(79, 'e'), kWholeValue);
             form.SetText(IDC_DEFAULT_MAP, std::string(79, 'd'));
         },
         0},
        {"a rotation entry of 80 characters",
         [](MemoryForm& form) { form.RotationAppend(std::string(80, 'e'), kWholeValue); }, 1},
        {"a default map of 80 characters",
         [](MemoryForm& form) { form.SetText(IDC_DEFAULT_MAP, std::string(80, 'd')); }, 1},
        // The reader gives an entry a leading space for two spaces in a row in
        // the map list, and an empty entry for a trailing one; both are written
        // back as they were read.
        {"blanks around a map's name, empty entries",
         [](MemoryForm& form) {
             for (const char* entry : {"dm/a", " dm/b", " ", "", "\tdm/c "}) {
                 form.RotationAppend(entry, kWholeValue);
             }
             form.SetText(IDC_DEFAULT_MAP, " dm/a ");
         },
         0},
        {"a tab inside a map's name",
         [](MemoryForm& form) {
             form.RotationAppend("dm/a\tb", kWholeValue);
             form.SetText(IDC_DEFAULT_MAP, "dm/a\tb");
         },
         2},
        {"a map-list line of 1,022 characters",
         [](MemoryForm& form) { FillRotationForLine(form, kConsoleCommandLimit); }, 0},
        {"a map-list line of 1,023 characters",
         [](MemoryForm& form) { FillRotationForLine(form, kConsoleCommandLimit + 1); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryForm form;
        test::FillListsAsStartUp(form);
        c.arrange(form);
        const std::vector<std::string> problems = UnwritableValues(form);
        EXPECT_EQ(problems.size(), c.problems) << (problems.empty() ? "" : problems[0]);
    }

    // The two edges of the line are the lengths the writer gives.
    for (std::size_t length : {kConsoleCommandLimit, kConsoleCommandLimit + 1}) {
        MemoryForm form;
        FillRotationForLine(form, length);
        EXPECT_EQ(MapListLineLength(form), length);
    }
}

TEST(UnwritableValuesMessage, ListsEightProblemsAndCountsTheRest) {
    const std::string head =
        "The server was not launched: these settings cannot be written into server.cfg so that "
        "the game reads them as the dialog shows them.";
    EXPECT_EQ(UnwritableValuesMessage({"One."}), head + "\n\nOne.");
    std::vector<std::string> problems;
    std::string listed;
    for (int i = 1; i <= 11; ++i) {
        problems.push_back("Problem " + std::to_string(i) + ".");
        if (i <= 8) listed += "\n\n" + problems.back();
    }
    EXPECT_EQ(UnwritableValuesMessage(problems), head + listed + "\n\n... and 3 more.");
}

}  // namespace
}  // namespace brennock
