#include "config/config_reader.h"

#include <algorithm>
#include <cstdio>

#include "config/config_keys.h"
#include "config/config_lines.h"
#include "config/server_config.h"
#include "form/launcher_form.h"
#include "install/install_paths.h"
#include "platform/platform.h"

namespace brennock {

namespace {

constexpr std::size_t kNumberWidth = 4;        // characters a number is taken from
constexpr std::size_t kQuotedNumberWidth = 2;  // of which a quoted number keeps these

bool EndsLine(char c) { return c == '\0' || c == '\r' || c == '\n'; }

bool IsAtoiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// What atoi makes of a short text.
int ConvertLikeAtoi(const std::string& digits) {
    std::size_t i = 0;
    while (i < digits.size() && IsAtoiSpace(digits[i])) ++i;
    bool negative = false;
    if (i < digits.size() && (digits[i] == '+' || digits[i] == '-')) {
        negative = digits[i] == '-';
        ++i;
    }
    int value = 0;
    for (; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i) {
        value = value * 10 + (digits[i] - '0');
    }
    return negative ? -value : value;
}

}  // namespace

int ReadSmallNumber(const std::string& line, std::size_t column) {
    std::string taken;
    for (std::size_t i = column; i < line.size() && line[i] != '\0' && taken.size() < kNumberWidth;
         ++i) {
        taken.push_back(line[i]);
    }
    if (!taken.empty() && taken[0] == '"') taken = taken.substr(1, kQuotedNumberWidth);
    return ConvertLikeAtoi(taken);
}

std::string ExtractValue(const std::string& line, std::size_t column, std::size_t capacity) {
    std::size_t lineEnd = column;
    while (lineEnd < line.size() && !EndsLine(line[lineEnd])) ++lineEnd;

    std::size_t begin = column + 1;  // unquoted: from the character after the column
    std::size_t end = lineEnd;
    std::size_t quote = line.find('"', column);
    if (quote != std::string::npos && quote < lineEnd) {
        begin = quote + 1;
        std::size_t closing = line.find('"', begin);
        if (closing != std::string::npos && closing < lineEnd) end = closing;
    }
    if (begin >= end || capacity == 0) return std::string();
    return line.substr(begin, std::min(end - begin, capacity - 1));
}

std::vector<std::string> SplitMapList(const std::string& value) {
    std::vector<std::string> entries;
    std::string entry;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != ' ') {
            entry.push_back(value[i]);
            continue;
        }
        entries.push_back(entry);
        entry.clear();
        // The character after the space starts the next entry, even another space.
        if (i + 1 < value.size()) entry.push_back(value[++i]);
    }
    entries.push_back(entry);
    return entries;
}

void ApplyConfigLine(LauncherForm& form, const std::string& line) {
    const ConfigKey* key = RecognisedKey(line);
    if (!key) return;
    std::size_t column = ValueColumn(*key);
    switch (key->kind) {
        case ConfigKeyKind::kNumber: {
            int number = ReadSmallNumber(line, column);
            if (key->control == IDC_MAX_CLIENTS || key->control == IDC_GAME_TYPE) {
                form.ListSelect(key->control, number - 1);  // out of range clears the selection
            } else {
                form.CheckSet(key->control, number);
            }
            break;
        }
        case ConfigKeyKind::kText:
            form.SetText(key->control, ExtractValue(line, column, kConfigTextCapacity));
            break;
        case ConfigKeyKind::kList:
            for (const std::string& entry :
                 SplitMapList(ExtractValue(line, column, kMapListCapacity))) {
                form.RotationAppend(entry, kRotationEntryCapacity);
            }
            break;
    }
}

int LoadServerConfig(LauncherForm& form, Platform& platform, const InstallPaths& paths) {
    if (!paths.usable) {
        ApplyDefaults(form);
        return 0;
    }
    std::FILE* file = platform.OpenStream(paths.mainFolder + "server.cfg", "rb");
    if (!file) {
        ApplyDefaults(form);
        return 0;
    }
    ConfigLineReader reader(file);
    ConfigLine line;
    bool anyLine = false;
    while (reader.Next(line)) {
        anyLine = true;
        ApplyConfigLine(form, line.text);
    }
    std::fclose(file);
    if (reader.Failed()) {
        // A file that gave nothing at all counts as unreadable; what was read stays.
        if (!anyLine) ApplyDefaults(form);
        return 0;
    }
    return 1;
}

}  // namespace brennock
