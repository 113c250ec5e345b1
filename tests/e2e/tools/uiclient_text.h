// How wide each control's text is in the font its dialog draws with. Under Wine
// WM_GETFONT sent to another process answers 0, so the font is made here again
// from the description the dialog manager gave our hidden copy of the template,
// and the texts are measured in this process.
#ifndef BRENNOCK_E2E_UICLIENT_TEXT_H
#define BRENNOCK_E2E_UICLIENT_TEXT_H

#include <windows.h>

#include <string>
#include <vector>

#include "uiclient_controls.h"
#include "uiclient_json.h"
#include "uiclient_template.h"

// The text as a control draws it: "&x" shows x underlined, "&&" shows one "&".
inline std::wstring WithoutMnemonics(const std::wstring& text) {
    std::wstring shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'&' && ++i == text.size()) break;
        shown += text[i];
    }
    return shown;
}

// Statics with SS_NOPREFIX draw every "&"; all other labels take it as a mnemonic.
inline std::wstring ShownText(HWND control) {
    std::wstring text = TextOf(control);
    bool literal =
        IsClass(control, L"Static") && (GetWindowLongW(control, GWL_STYLE) & SS_NOPREFIX);
    return literal ? text : WithoutMnemonics(text);
}

// Every child of `dialog` with its shown text, that text's width in the
// dialog's font and the width of its client area, in pixels; with the face the
// font mapper chose and the metrics a check box or a push button takes from
// its width. `tmpl` must carry a font.
inline std::string TextFitJson(HWND dialog, const DialogTemplateInfo& tmpl) {
    HFONT font = CreateFontIndirectW(&tmpl.font);
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    INT zero = 0;
    GetCharWidth32W(dc, L'0', L'0', &zero);
    std::vector<std::string> controls;
    for (HWND control : ChildrenInZOrder(dialog)) {
        std::wstring text = ShownText(control);
        SIZE size = {};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        RECT client = {};
        GetClientRect(control, &client);
        controls.push_back(JsonObject()
                               .Int("id", GetDlgCtrlID(control))
                               .Text("class", ClassOf(control))
                               .Int("style", static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE)))
                               .Text("text", text)
                               .Int("text_px", size.cx)
                               .Int("client_px", client.right)
                               .Str());
    }
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return JsonObject()
        .Text("face", std::wstring(face))
        .Text("requested_face", std::wstring(tmpl.font.lfFaceName))
        .Int("height", tmpl.font.lfHeight)
        .Int("zero_px", zero)
        .Int("menucheck_px", GetSystemMetrics(SM_CXMENUCHECK))
        .Int("edge_px", GetSystemMetrics(SM_CXEDGE))
        .Raw("controls", JsonArray(controls))
        .Str();
}

#endif
