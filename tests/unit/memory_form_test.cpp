// The in-memory form must behave as the dialog's controls do, since the core's
// tests stand on it.
#include <gtest/gtest.h>

#include "form/choice_lists.h"
#include "form/memory_form.h"

namespace brennock {
namespace {

// Checks that the in-memory form behaves like the dialog's controls. A drop-down list's text
// follows its selection. Fixed lists are filled with their first entry selected. The map chooser
// sorts without regard to case. Texts are cut to a capacity, and check boxes hold 0 or 1. Rotation
// items are walked by linking each to the next. Each test builds its own MemoryForm, so no state
// carries over between them, and list tests call the fill helpers before reading entries.
TEST(MemoryForm, DropDownListTextIsTheSelectedEntry) {
    MemoryForm form;
    FillMaxClients(form);
    struct {
        int select;
        int selected;
        const char* text;
    } cases[] = {
        {31, 31, "32"},                // the last entry
        {0, 0, "1"},    {32, -1, ""},  // one past the end clears the selection
        {-1, -1, ""},   {-7, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.select);
        // Of the 32 entries, indexes 0 to 31 are kept and show their text, so 31 shows "32". An
        // index of 32, -1 or -7 falls outside that range, so the selection reads -1 and the text
        // reads empty.
        form.ListSelect(IDC_MAX_CLIENTS, c.select);
        EXPECT_EQ(form.ListSelected(IDC_MAX_CLIENTS), c.selected);
        EXPECT_EQ(form.GetText(IDC_MAX_CLIENTS, 255), c.text);
    }
}

TEST(MemoryForm, FixedListsHoldTheirEntriesWithTheFirstSelected) {
    MemoryForm form;
    FillMaxClients(form);
    FillGameTypes(form);
    FillExecutables(form);
    // ASSERT stops the test here, so index 15 is never read from a list holding fewer entries.
    ASSERT_EQ(form.ListEntries(IDC_MAX_CLIENTS).size(), 32u);
    EXPECT_EQ(form.ListEntries(IDC_MAX_CLIENTS)[15], "16");
    EXPECT_EQ(
        form.ListEntries(IDC_GAME_TYPE),
        (std::vector<std::string>{"Free For All", "Team Match", "Round Based", "Objective Based"}));
    EXPECT_EQ(form.GetText(IDC_EXECUTABLE, 255),
              "Original MOHAA.EXE (can be used by any version of MOH)");
    EXPECT_EQ(form.ListEntries(IDC_EXECUTABLE)[1],
              "MOHAA_server.exe (only to be used for v1.11 or greater)");
    // Each fill helper leaves entry 0 selected, so a new form shows the first choice before any
    // ListSelect.
    for (int id : {IDC_MAX_CLIENTS, IDC_GAME_TYPE, IDC_EXECUTABLE}) {
        EXPECT_EQ(form.ListSelected(id), 0);
    }
}

TEST(MemoryForm, ChooserSortsIgnoringCaseAndKeepsDuplicates) {
    MemoryForm form;
    for (const char* name : {"obj/x", "DM/mohdm1", "dm/abc", "DM/mohdm1", "Obj/a"}) {
        form.ListAdd(IDC_MAP_CHOOSER, name);
    }
    // Both "DM/mohdm1" entries stay. "dm/abc" sorts first because 'a' comes before 'm' once case
    // is ignored.
    EXPECT_EQ(form.ListEntries(IDC_MAP_CHOOSER),
              (std::vector<std::string>{"dm/abc", "DM/mohdm1", "DM/mohdm1", "Obj/a", "obj/x"}));
    form.ListSelect(IDC_MAP_CHOOSER, 0);
    EXPECT_EQ(form.GetText(IDC_MAP_CHOOSER, 80), "dm/abc");
    form.SetText(IDC_MAP_CHOOSER, "typed/name");  // the field is editable
    EXPECT_EQ(form.GetText(IDC_MAP_CHOOSER, 80), "typed/name");
}

TEST(MemoryForm, TextsAreCutToCapacityLessOne) {
    MemoryForm form;
    form.SetText(IDC_HOST_NAME, "abcdef");
    // A capacity of 4 returns 3 characters because one place is kept for the terminator, and a
    // capacity of 1 leaves room for none.
    EXPECT_EQ(form.GetText(IDC_HOST_NAME, 4), "abc");
    EXPECT_EQ(form.GetText(IDC_HOST_NAME, 7), "abcdef");
    EXPECT_EQ(form.GetText(IDC_HOST_NAME, 1), "");
    form.SetText(IDC_HOST_NAME, std::string("ab\0cd", 5));  // a text stops at NUL
    EXPECT_EQ(form.GetText(IDC_HOST_NAME, 255), "ab");
    form.SetText(IDC_FRAG_LIMIT, "not digits");  // digits-only limits typing only
    EXPECT_EQ(form.GetText(IDC_FRAG_LIMIT, 80), "not digits");
}

TEST(MemoryForm, CheckBoxesHoldZeroOrOne) {
    MemoryForm form;
    EXPECT_EQ(form.CheckGet(IDC_GAMESPY), 0);
    // Any nonzero value reads back as 1.
    form.CheckSet(IDC_GAMESPY, 2);
    EXPECT_EQ(form.CheckGet(IDC_GAMESPY), 1);
    form.CheckSet(IDC_GAMESPY, 0);
    EXPECT_EQ(form.CheckGet(IDC_GAMESPY), 0);
}

TEST(MemoryForm, RotationAppendWalkSelectAndDelete) {
    MemoryForm form;
    EXPECT_EQ(form.RotationFirst(), nullptr);
    EXPECT_EQ(form.RotationSelected(), nullptr);
    form.RotationAppend("DM/mohdm1", 80);
    form.RotationAppend("", 80);
    // A 100-character text appended with capacity 80 reads back as 79 characters.
    form.RotationAppend(std::string(100, 'x'), 80);
    RotationItem first = form.RotationFirst();
    RotationItem second = form.RotationNext(first);
    RotationItem third = form.RotationNext(second);
    EXPECT_EQ(form.RotationNext(third), nullptr);
    EXPECT_EQ(form.RotationText(first, 80), "DM/mohdm1");
    EXPECT_EQ(form.RotationText(second, 80), "");
    EXPECT_EQ(form.RotationText(third, 80), std::string(79, 'x'));
    // A capacity of 3 on "DM/mohdm1" gives its first two characters, "DM".
    EXPECT_EQ(form.RotationText(first, 3), "DM");

    form.SelectRotation(second);
    EXPECT_EQ(form.RotationSelected(), second);
    // After the middle item is deleted, first links straight to third, and only two texts remain.
    form.RotationDelete(second);
    EXPECT_EQ(form.RotationNext(first), third);
    EXPECT_EQ(form.RotationTexts(), (std::vector<std::string>{"DM/mohdm1", std::string(79, 'x')}));
}

TEST(MemoryForm, SettingTheInstallDirRaisesTheChangeNotification) {
    MemoryForm form;
    int notified = 0;
    form.onInstallDirChanged = [&] { ++notified; };
    form.SetText(IDC_HOST_NAME, "x");
    EXPECT_EQ(notified, 0);
    // Only IDC_INSTALL_DIR raises onInstallDirChanged, so the host-name change before it leaves
    // the count at 0.
    form.SetText(IDC_INSTALL_DIR, "C:\\Games");
    EXPECT_EQ(notified, 1);
}

}  // namespace
}  // namespace brennock
