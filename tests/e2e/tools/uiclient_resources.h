// The resources compiled into the program under test (loaded as data, nothing
// of it runs): every dialog, icon group, version and manifest resource with its
// id and language, and the images an icon group lists.
#ifndef BRENNOCK_E2E_UICLIENT_RESOURCES_H
#define BRENNOCK_E2E_UICLIENT_RESOURCES_H

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "uiclient_json.h"

// The image count is the WORD at offset 4.
constexpr std::size_t kGroupIconHeaderSize = 6;  // reserved, type, count
// Entry bytes are width, height and colour count first; the bit count is the WORD at offset 6.
constexpr std::size_t kGroupIconEntrySize = 14;  // GRPICONDIRENTRY as stored in a resource

// The enumeration callbacks share this through their LONG_PTR parameter. found gets one JSON
// object per type, name and language.
struct ResourceWalk {
    HMODULE module;
    std::vector<std::string> found;
};

// A resource that can't be found, loaded or locked gives "[]".
inline std::string GroupIconImages(HMODULE module, LPCSTR type, LPCSTR name, WORD language) {
    HRSRC resource = FindResourceExA(module, type, name, language);
    HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const BYTE* data = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    DWORD size = resource ? SizeofResource(module, resource) : 0;
    std::vector<std::string> images;
    if (data && size >= kGroupIconHeaderSize) {
        WORD count;
        std::memcpy(&count, data + 4, 2);
        // The loop stops at the stated count or at the last entry that fits in the resource,
        // whichever comes first. A 34-byte resource yields two entries (6 + 2 × 14) even if its
        // count says 5.
        for (WORD i = 0; i < count && kGroupIconHeaderSize + (i + 1u) * kGroupIconEntrySize <= size;
             ++i) {
            const BYTE* entry = data + kGroupIconHeaderSize + i * kGroupIconEntrySize;
            WORD bitCount;
            std::memcpy(&bitCount, entry + 6, 2);
            // A stored width or height of 0 means 256.
            images.push_back(JsonObject()
                                 .Int("width", entry[0] ? entry[0] : 256)
                                 .Int("height", entry[1] ? entry[1] : 256)
                                 .Int("colours", entry[2])
                                 .Int("bits", bitCount)
                                 .Str());
        }
    }
    return JsonArray(images);
}

// Called once per language of each name; returning TRUE keeps the enumeration going. Only integer
// types are enumerated, so the type pointer is written as its number.
inline BOOL CALLBACK ListLanguage(HMODULE module, LPCSTR type, LPCSTR name, WORD language,
                                  LONG_PTR param) {
    auto* walk = reinterpret_cast<ResourceWalk*>(param);
    JsonObject o;
    o.Int("type", reinterpret_cast<ULONG_PTR>(type));
    if (IS_INTRESOURCE(name)) {
        o.Int("id", reinterpret_cast<ULONG_PTR>(name));
    } else {
        o.Text("name", std::string(name));
    }
    o.Int("language", language);
    // Integer resource types compare by value, so this pointer comparison matches RT_GROUP_ICON.
    if (type == RT_GROUP_ICON) o.Raw("images", GroupIconImages(module, type, name, language));
    walk->found.push_back(o.Str());
    return TRUE;
}

inline BOOL CALLBACK ListName(HMODULE module, LPCSTR type, LPSTR name, LONG_PTR param) {
    // A failure here is ignored, and the walk goes on to the next name.
    EnumResourceLanguagesA(module, type, name, ListLanguage, param);
    return TRUE;
}

// A path that won't load gives "[]". Entries follow the order of the type list, then the
// enumeration order within each type.
inline std::string ResourcesJson(const std::string& exePath) {
    // Mapped as a data file, so none of its code runs.
    HMODULE module = LoadLibraryExA(exePath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) return "[]";
    ResourceWalk walk{module, {}};
    for (LPCSTR type : {RT_DIALOG, RT_GROUP_ICON, RT_VERSION, MAKEINTRESOURCEA(24) /* manifest */})
        EnumResourceNamesA(module, type, ListName, reinterpret_cast<LONG_PTR>(&walk));
    // Freed only once all strings are built, because GroupIconImages reads from the mapped module.
    FreeLibrary(module);
    return JsonArray(walk.found);
}

#endif
