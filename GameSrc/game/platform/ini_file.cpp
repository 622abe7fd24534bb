// ini_file.cpp — a small reader/writer with private-profile semantics (UTF-8 on disk).
#include "ini_file.h"

#ifdef __EMSCRIPTEN__
#include "browser.h"
#endif

#include "files.h"
#include "text.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace platform {

namespace {

// Looks up and replaces single values by scanning a file's lines from the top, with no cache
// between calls. IniRead and IniWrite share the same line parsers, so a header or key matches
// alike in both, ignoring case and surrounding blanks. A write loads the whole file, changes or
// adds the entry in memory and then rewrites everything, which carries the other lines along,
// comments included.
std::wstring Trim(const std::wstring& s) {
    size_t b = s.find_first_not_of(L" \t\r\n");
    if (b == std::wstring::npos) return {};
    size_t e = s.find_last_not_of(L" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool SameNoCase(const std::wstring& a, const std::wstring& b) {
    return ToUpperWide(a) == ToUpperWide(b);
}

std::vector<std::wstring> ReadLines(const std::string& path) {
    std::vector<std::wstring> lines;
    std::ifstream in(FilePath(path), std::ios::binary);
    if (!in) return lines;
    std::string line;
    while (std::getline(in, line)) {
        // Binary mode leaves the CR of a CRLF ending in place; without this cut each rewrite would
        // add another one.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(Utf8ToWide(line));
    }
    return lines;
}

// Text after the closing bracket is ignored: "[ Audio ] x" gives the name "Audio".
bool IsSection(const std::wstring& line, std::wstring* name) {
    std::wstring t = Trim(line);
    if (t.size() < 2 || t.front() != L'[') return false;
    size_t close = t.find(L']');
    if (close == std::wstring::npos) return false;
    *name = Trim(t.substr(1, close - 1));
    return true;
}

// Splits at the first '=', so "path=a=b" has the key "path" and the value "a=b".
bool IsKey(const std::wstring& line, const std::wstring& key, std::wstring* value) {
    size_t eq = line.find(L'=');
    if (eq == std::wstring::npos) return false;
    if (!SameNoCase(Trim(line.substr(0, eq)), key)) return false;
    *value = Trim(line.substr(eq + 1));
    return true;
}

}  // namespace

std::wstring IniRead(const std::wstring& enginePath, const std::wstring& section,
                     const std::wstring& key, const std::wstring& def) {
    std::wstring current, value;
    bool inSection = false;
    for (const auto& line : ReadLines(NativePath(enginePath))) {
        std::wstring name;
        if (IsSection(line, &name)) {
            inSection = SameNoCase(name, section);
            continue;
        }
        if (inSection && IsKey(line, key, &value)) return value;
    }
    return def;
}

bool IniWrite(const std::wstring& enginePath, const std::wstring& section,
              const std::wstring& key, const std::wstring& value) {
    std::string path = NativePath(enginePath);
    std::vector<std::wstring> lines = ReadLines(path);
    bool inSection = false, written = false;
    size_t sectionEnd = std::wstring::npos;
    for (size_t i = 0; i < lines.size() && !written; ++i) {
        std::wstring name, old;
        if (IsSection(lines[i], &name)) {
            if (inSection) break;
            inSection = SameNoCase(name, section);
            // Where a new key would go: just past the header, then moved past each non-blank line
            // of the section. With the lines "[a]", "x=1", "", "[b]", adding y to section a
            // inserts at index 2, ahead of the blank line.
            if (inSection) sectionEnd = i + 1;
            continue;
        }
        if (!inSection) continue;
        if (IsKey(lines[i], key, &old)) {
            lines[i] = key + L"=" + value;
            written = true;
        } else if (!Trim(lines[i]).empty()) {
            sectionEnd = i + 1;
        }
    }
    if (!written) {
        if (sectionEnd == std::wstring::npos) {
            lines.push_back(L"[" + section + L"]");
            lines.push_back(key + L"=" + value);
        } else {
            lines.insert(lines.begin() + static_cast<long>(sectionEnd), key + L"=" + value);
        }
    }
    std::ofstream out(FilePath(path), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    for (const auto& line : lines) out << WideToUtf8(line) << "\r\n";
    // Closing flushes the data, so a failed flush shows in the stream state tested below.
    out.close();
#ifdef __EMSCRIPTEN__
    if (out) KeepSavedFiles();
#endif
    return static_cast<bool>(out);
}

}  // namespace platform
