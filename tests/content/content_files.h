// content_files.h — the built content as the content checks see it: the
// program folder, the source folder, files by their engine names and the
// resource script read with the engine's own lexer.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace content {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path);

// FURROWLY_DIST, else the build folder's "dist".
fs::path DistFolder();

// FURROWLY_SOURCE_DIR, else the source folder recorded in the build's cache.
fs::path SourceFolder();

// Engine names use "\"; on disk they are "/" below the program folder.
fs::path OnDisk(const fs::path& dist, const std::string& engineName);

struct Declaration {
    std::string kind, name, file, texture, sprite, script;
    std::map<std::string, std::vector<std::string>> values;  // each parameter's values as written
};

struct Script {
    std::vector<Declaration> declarations;
    std::vector<std::string> problems;
    std::set<std::string> names;  // every declared name, any kind

    const Declaration* Find(const std::string& kind, const std::string& name) const;
};

// Reads a script and the scripts it includes; "seen" guards against including one twice.
void ReadScript(const fs::path& dist, const std::string& scriptName, Script& script, std::set<std::string>& seen);

}  // namespace content
