// A few lines of JSON writing for uiclient: objects and arrays are built as
// strings, texts arrive as UTF-16 and leave as ASCII with \u escapes, so the
// output is the same whatever the console's code page.
#ifndef BRENNOCK_E2E_UICLIENT_JSON_H
#define BRENNOCK_E2E_UICLIENT_JSON_H

#include <cstdio>
#include <string>
#include <vector>

inline std::string JsonString(const std::wstring& text) {
    std::string out = "\"";
    for (wchar_t c : text) {
        if (c == L'"') {
            out += "\\\"";
        } else if (c == L'\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char escape[8];
            // The buffer needs 7 bytes: backslash, u, four digits and the NUL. The mask keeps the
            // output at four digits even where wchar_t is wider than 16 bits.
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c) & 0xffffu);
            out += escape;
        }
    }
    return out + "\"";
}

inline std::string JsonString(const std::string& ascii) {
    // Each byte becomes one code unit, so only ASCII input keeps its meaning.
    return JsonString(std::wstring(ascii.begin(), ascii.end()));
}

// Items must already be JSON text; they go in unchecked. An empty vector gives "[]".
inline std::string JsonArray(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += ",";
        out += items[i];
    }
    return out + "]";
}

inline std::string JsonInts(const std::vector<long long>& values) {
    std::vector<std::string> items;
    for (long long v : values) items.push_back(std::to_string(v));
    return JsonArray(items);
}

class JsonObject {
public:
    // Members are appended comma-separated in call order, and duplicate keys are kept. The json
    // argument is inserted unchecked.
    JsonObject& Raw(const char* key, const std::string& json) {
        if (!body_.empty()) body_ += ",";
        body_ += JsonString(std::string(key)) + ":" + json;
        return *this;
    }
    JsonObject& Int(const char* key, long long value) { return Raw(key, std::to_string(value)); }
    JsonObject& Bool(const char* key, bool value) { return Raw(key, value ? "true" : "false"); }
    JsonObject& Text(const char* key, const std::wstring& value) {
        return Raw(key, JsonString(value));
    }
    JsonObject& Text(const char* key, const std::string& ascii) {
        return Raw(key, JsonString(ascii));
    }
    // With no members this gives "{}". Later calls still append to the same body.
    std::string Str() const { return "{" + body_ + "}"; }

private:
    std::string body_;
};

#endif
