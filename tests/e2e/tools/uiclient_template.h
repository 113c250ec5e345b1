// Dialog templates as the program under test carries them: the header fields
// (style, position, size, caption, font) and the dialog base units its font
// gives, measured on a hidden dialog of our own made from the same template,
// which also tells the font the dialog manager made for it.
// Pixel rectangles of the live controls are turned back into dialog units with
// those base units.
#ifndef BRENNOCK_E2E_UICLIENT_TEMPLATE_H
#define BRENNOCK_E2E_UICLIENT_TEMPLATE_H

#include <windows.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

struct TemplateItem {
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    long id = 0;
    std::wstring windowClass, text;
};

struct DialogTemplateInfo {
    bool found = false;
    bool extended = false;  // DLGTEMPLATEEX
    DWORD style = 0;
    DWORD exStyle = 0;
    int items = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::wstring menu, windowClass, caption, fontName;
    int pointSize = 0;
    int baseX = 0, baseY = 0;  // dialog base units of the template's font
    bool hasFont = false;
    LOGFONTW font = {};  // the font the dialog manager made from the template
    std::vector<TemplateItem> itemList;
};

// Offsets of the fixed header fields (in bytes).
constexpr std::size_t kDlgExSignatureOffset = 2;
constexpr std::size_t kDlgExExStyleOffset = 8;
constexpr std::size_t kDlgExStyleOffset = 12;
constexpr std::size_t kDlgExItemsOffset = 16;
constexpr std::size_t kDlgExHeaderSize = 26;
constexpr std::size_t kDlgStyleOffset = 0;
constexpr std::size_t kDlgExStyleOffsetPlain = 4;
constexpr std::size_t kDlgItemsOffset = 8;
constexpr std::size_t kDlgHeaderSize = 18;

class TemplateReader {
public:
    explicit TemplateReader(const std::vector<BYTE>& bytes) : bytes_(bytes) {}

    bool Word(std::size_t at, WORD& out) const {
        if (at + 2 > bytes_.size()) return false;
        std::memcpy(&out, &bytes_[at], 2);
        return true;
    }
    bool Dword(std::size_t at, DWORD& out) const {
        if (at + 4 > bytes_.size()) return false;
        std::memcpy(&out, &bytes_[at], 4);
        return true;
    }
    // A "string or ordinal" field: 0 (none), FFFF + ordinal, or a NUL-ended UTF-16 string.
    bool SzOrOrd(std::size_t& at, std::wstring& out) const {
        WORD first;
        if (!Word(at, first)) return false;
        if (first == 0xFFFF) {
            WORD ordinal;
            if (!Word(at + 2, ordinal)) return false;
            out = OrdinalName(ordinal);
            at += 4;
            return true;
        }
        return Sz(at, out);
    }
    // Control classes a template may name by number.
    static std::wstring OrdinalName(WORD ordinal) {
        switch (ordinal) {
            case 0x80:
                return L"Button";
            case 0x81:
                return L"Edit";
            case 0x82:
                return L"Static";
            case 0x83:
                return L"ListBox";
            case 0x84:
                return L"ScrollBar";
            case 0x85:
                return L"ComboBox";
        }
        return L"#" + std::to_wstring(ordinal);
    }
    bool Sz(std::size_t& at, std::wstring& out) const {
        out.clear();
        for (;;) {
            WORD c;
            if (!Word(at, c)) return false;
            at += 2;
            if (c == 0) return true;
            out += static_cast<wchar_t>(c);
        }
    }

private:
    const std::vector<BYTE>& bytes_;
};

inline bool ParseTemplateHeader(const std::vector<BYTE>& bytes, DialogTemplateInfo& info) {
    TemplateReader r(bytes);
    WORD signature = 0;
    r.Word(kDlgExSignatureOffset, signature);
    info.extended = signature == 0xFFFF;
    std::size_t at;
    WORD items = 0;
    if (info.extended) {
        if (!r.Dword(kDlgExExStyleOffset, info.exStyle) ||
            !r.Dword(kDlgExStyleOffset, info.style) || !r.Word(kDlgExItemsOffset, items))
            return false;
        at = kDlgExItemsOffset + 2;
    } else {
        if (!r.Dword(kDlgStyleOffset, info.style) ||
            !r.Dword(kDlgExStyleOffsetPlain, info.exStyle) || !r.Word(kDlgItemsOffset, items))
            return false;
        at = kDlgItemsOffset + 2;
    }
    info.items = items;
    WORD coords[4];
    for (int i = 0; i < 4; ++i) {
        if (!r.Word(at, coords[i])) return false;
        at += 2;
    }
    info.x = static_cast<short>(coords[0]);
    info.y = static_cast<short>(coords[1]);
    info.cx = static_cast<short>(coords[2]);
    info.cy = static_cast<short>(coords[3]);
    if (!r.SzOrOrd(at, info.menu) || !r.SzOrOrd(at, info.windowClass) || !r.Sz(at, info.caption))
        return false;
    if (info.style & DS_SETFONT) {
        WORD points;
        if (!r.Word(at, points)) return false;
        info.pointSize = points;
        at += info.extended ? 6 : 2;  // DLGTEMPLATEEX adds weight, italic and charset
        if (!r.Sz(at, info.fontName)) return false;
    }
    for (int i = 0; i < info.items; ++i) {
        at = (at + 3) & ~static_cast<std::size_t>(3);  // items start on a DWORD boundary
        TemplateItem item;
        DWORD helpId, id = 0;
        WORD shortId = 0;
        if (info.extended) {
            if (!r.Dword(at, helpId) || !r.Dword(at + 4, item.exStyle) ||
                !r.Dword(at + 8, item.style))
                return false;
            at += 12;
        } else {
            if (!r.Dword(at, item.style) || !r.Dword(at + 4, item.exStyle)) return false;
            at += 8;
        }
        WORD rect[4];
        for (int k = 0; k < 4; ++k) {
            if (!r.Word(at, rect[k])) return false;
            at += 2;
        }
        item.x = static_cast<short>(rect[0]);
        item.y = static_cast<short>(rect[1]);
        item.cx = static_cast<short>(rect[2]);
        item.cy = static_cast<short>(rect[3]);
        if (info.extended) {
            if (!r.Dword(at, id)) return false;
            item.id = static_cast<LONG>(id);
            at += 4;
        } else {
            if (!r.Word(at, shortId)) return false;
            item.id = static_cast<short>(shortId);
            at += 2;
        }
        WORD extra = 0;
        if (!r.SzOrOrd(at, item.windowClass) || !r.SzOrOrd(at, item.text) || !r.Word(at, extra))
            return false;
        at += 2 + extra;
        info.itemList.push_back(item);
    }
    return true;
}

inline INT_PTR CALLBACK SilentDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// Loads dialog `id` from `exePath` (as data, nothing of it runs), reads its
// header and measures its base units on a hidden copy.
inline DialogTemplateInfo LoadDialogTemplate(const std::string& exePath, int id) {
    DialogTemplateInfo info;
    HMODULE module = LoadLibraryExA(exePath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) return info;
    HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5));
    HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const BYTE* data = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    if (data) {
        std::vector<BYTE> bytes(data, data + SizeofResource(module, resource));
        info.found = ParseTemplateHeader(bytes, info);
        if (info.found) {
            // Never shown: WS_VISIBLE is taken out of the copy's style.
            DWORD hidden = info.style & ~static_cast<DWORD>(WS_VISIBLE);
            std::memcpy(&bytes[info.extended ? kDlgExStyleOffset : kDlgStyleOffset], &hidden, 4);
            HWND probe = CreateDialogIndirectParamA(GetModuleHandleA(nullptr),
                                                    reinterpret_cast<LPCDLGTEMPLATEA>(bytes.data()),
                                                    nullptr, SilentDialogProc, 0);
            if (probe) {
                RECT units = {0, 0, 4, 8};
                MapDialogRect(probe, &units);
                info.baseX = units.right;
                info.baseY = units.bottom;
                // The font goes with the dialog, so only its description is kept.
                auto font = reinterpret_cast<HFONT>(SendMessageW(probe, WM_GETFONT, 0, 0));
                info.hasFont = font && GetObjectW(font, sizeof info.font, &info.font) ==
                                           static_cast<int>(sizeof info.font);
                DestroyWindow(probe);
            }
        }
    }
    FreeLibrary(module);
    return info;
}

// The dialog-unit value the dialog manager turned into `pixels`
// (pixels = MulDiv(units, base, divisor)); INT_MIN when none maps exactly.
inline int UnitsFromPixels(int pixels, int base, int divisor) {
    if (base <= 0) return INT_MIN;
    int guess = MulDiv(pixels, divisor, base);
    for (int units = guess - 2; units <= guess + 2; ++units) {
        if (MulDiv(units, base, divisor) == pixels) return units;
    }
    return INT_MIN;
}

#endif
