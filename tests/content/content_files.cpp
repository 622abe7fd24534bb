// content_files.cpp — see content_files.h.
#include "content_files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/script_lexer.h"
#include "platform/text.h"

namespace content {

namespace {

// Finds the built program folder and the source tree, reads files whole and turns a resource
// script into a flat list of declarations. ReadScript takes its tokens from the engine's lexer,
// descends into includes with the same Script and "seen" set, and records faults as text in
// script.problems instead of stopping. Scripts are named by engine name and reach the disk through
// OnDisk and ReadFile. Here an unset variable reads as an empty string, so both folder lookups
// treat unset and empty alike and fall back to the build folder.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The build folder: test programs live in its "tests/<name>" folders.
fs::path BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path(); }

}  // namespace

// FURROWLY_DIST, else the build folder's "dist".
fs::path DistFolder() {
    const std::string dist = Env("FURROWLY_DIST");
    // A test at build/tests/content/prog loses three path parts in BuildFolder, which leaves build
    // and so build/dist.
    return dist.empty() ? BuildFolder() / "dist" : fs::path(dist);
}

// FURROWLY_SOURCE_DIR, else the source folder recorded in the build's cache.
fs::path SourceFolder() {
    const std::string source = Env("FURROWLY_SOURCE_DIR");
    if (!source.empty()) return source;
    // ReadFile gives an empty string when the cache cannot be opened; the loop then finds no line
    // and the result is an empty path.
    std::istringstream cache(ReadFile(BuildFolder() / "CMakeCache.txt"));
    const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    std::string line;
    while (std::getline(cache, line))
        if (line.rfind(key, 0) == 0) return line.substr(key.size());
    return {};
}

// Binary mode keeps line ends as they are on disk. A file that cannot be opened reads as empty, so
// a caller that must tell the two apart has to test for existence first, as ReadScript does.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Engine names use "\"; on disk they are "/" below the program folder.
fs::path OnDisk(const fs::path& dist, const std::string& engineName) {
    // "resource\resource.res" becomes "resource/resource.res" below dist. Names must be relative:
    // joining an absolute path would drop dist.
    std::string native = engineName;
    for (char& c : native)
        if (c == '\\') c = '/';
    return dist / native;
}

// ---- the resource script, read with the engine's own lexer --------------------

const Declaration* Script::Find(const std::string& kind, const std::string& name) const {
    // The first match wins. The pointer goes into the vector, so it is good only until another
    // declaration is added.
    for (const Declaration& d : declarations)
        if (d.kind == kind && d.name == name) return &d;
    return nullptr;
}

std::string Narrow(const wchar_t* text) { return platform::WideToUtf8(text); }

// At the top of the main loop "token" is read but not yet handled, so each branch has to load the
// next one before it continues, or the loop would never end.
void ReadScript(const fs::path& dist, const std::string& scriptName, Script& script, std::set<std::string>& seen) {
    // The name is marked before the file is opened, so a script that includes itself also ends
    // here. Names are compared by exact spelling.
    if (!seen.insert(scriptName).second) {
        script.problems.push_back("script included twice: " + scriptName);
        return;
    }
    const fs::path path = OnDisk(dist, scriptName);
    if (!fs::exists(path)) {
        script.problems.push_back("script missing: " + scriptName);
        return;
    }
    const std::wstring wideName = platform::Utf8ToWide(scriptName);
    const std::wstring text = platform::Utf8ToWide(ReadFile(path));
    // The lexer is handed pointers into wideName and text; both are declared before it and so
    // outlive it.
    ScriptLexer lexer(nullptr, wideName.c_str(), text.c_str());
    // Quotes the lexer's current token and line, so it has to be called before the next token is
    // read.
    auto problem = [&](const std::string& what) {
        script.problems.push_back(scriptName + ", line " + std::to_string(lexer.Line()) + ": " + what + " '" +
                                  Narrow(lexer.Text()) + "'");
    };
    int token = lexer.Next();
    while (token != TOKEN_END) {
        if (token == CMD_INCLUDE) {
            lexer.Next();
            // The included script gets a lexer of its own, and its declarations are stored before
            // those that follow the include here.
            ReadScript(dist, Narrow(lexer.Text()), script, seen);
            token = lexer.Next();
            continue;
        }
        if (!IsScriptCommand(token)) {
            problem("not a command");
            token = lexer.Next();
            continue;
        }
        Declaration d;
        d.kind = Narrow(lexer.Text());
        d.script = scriptName;
        lexer.Next();
        d.name = Narrow(lexer.Text());
        // A declaration without its block is reported and dropped; it never reaches
        // script.declarations.
        if (lexer.Next() != TOKEN_OPEN_BLOCK) {
            problem("'{' expected after " + d.name + ", found");
            token = lexer.Next();
            continue;
        }
        for (token = lexer.Next(); token != TOKEN_CLOSE_BLOCK; token = lexer.Next()) {
            // The token that ended the block early stays in "token", so the outer loop carries on
            // with that command or stops at the end. The unfinished declaration is still stored.
            if (token == TOKEN_END || IsScriptCommand(token)) {
                problem("'}' missing in " + d.name + " before");
                break;
            }
            if (!IsScriptParameter(token)) {
                problem("unexpected token in " + d.name);
                continue;
            }
            const int parameter = token;
            // A parameter written twice adds to the same list, while file, texture and sprite keep
            // the last value.
            std::vector<std::string>& values = d.values[Narrow(lexer.Text())];
            if (lexer.Next() != TOKEN_EQUALS) problem("'=' expected in " + d.name + ", found");
            lexer.Next();
            const std::string value = Narrow(lexer.Text());
            values.push_back(value);
            if (parameter == PARAM_FILENAME) d.file = value;
            if (parameter == PARAM_TEXTURE) d.texture = value;
            if (parameter == PARAM_SPRITE) d.sprite = value;
            // further values of lists ("rect = 0, 0, 32, 32", "blendmode = A, B")
            while (lexer.Next() == TOKEN_COMMA) {
                lexer.Next();
                values.push_back(Narrow(lexer.Text()));
            }
            // The loop had to read one token past the list to see that no comma follows. Without
            // putting it back, the for loop would miss the next parameter or the closing brace.
            lexer.PutBack();
        }
        if (token == TOKEN_CLOSE_BLOCK) token = lexer.Next();
        // Checked before the declaration is added, or it would find itself. A duplicate is stored
        // all the same, but Find keeps returning the earlier one.
        if (script.Find(d.kind, d.name)) script.problems.push_back("declared twice: " + d.kind + " " + d.name);
        script.names.insert(d.name);
        script.declarations.push_back(d);
    }
}

}  // namespace content
