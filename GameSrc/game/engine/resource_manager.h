// resource_manager.h — the named resources of a resource script. The manager
// parses the script (and the scripts it includes) into descriptions, one list
// per kind, and hands each resource out by name, creating it on the first
// request. Objects handed out belong to their description: callers never
// delete them, and they disappear at PurgeGroup or RemoveAll.
#pragma once

#include "engine.h"
#include "resource_kinds.h"

#include <cstddef>

class Sprite;
class Animation;
class BitmapFont;
class ParticleSystem;
class DistortionMesh;
class StringTable;
class ScriptLexer;

class ResourceManager {
public:
    // Parses the script when scriptName is not null.
    explicit ResourceManager(const wchar_t* scriptName = nullptr);
    ~ResourceManager();
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // Parses a script and everything it includes into the lists (null: nothing).
    void SetScript(const wchar_t* scriptName);
    // Frees every object and forgets every description.
    void RemoveAll();
    // Frees the objects of the descriptions in group (every group for 0);
    // the descriptions stay and create their objects again on request.
    void PurgeGroup(int group = 0);

    // Declared names hand out their resource; an undeclared name is loaded as
    // a file name and remembered under that name in the given group. Null
    // (and "Can't find resource: %s" in the log) when neither works.
    void* GetFileData(const wchar_t* name, int group = 0);
    TexHandle GetTexture(const wchar_t* name, int group = 0);
    EffectHandle GetSoundEffect(const wchar_t* name, int group = 0);
    StreamHandle GetStream(const wchar_t* name, int group = 0);

    // Declared names only; null and "Can't find resource: %s" otherwise.
    Sprite* GetSprite(const wchar_t* name);
    BitmapFont* GetFont(const wchar_t* name);
    ParticleSystem* GetParticles(const wchar_t* name);
    Animation* GetAnimation(const wchar_t* name);
    MusicHandle GetMusic(const wchar_t* name);
    TargetHandle GetTarget(const wchar_t* name);
    DistortionMesh* GetDistortion(const wchar_t* name);
    StringTable* GetStringTable(const wchar_t* name);

    // Parses script text held in memory (UTF-8, up to size bytes or the first
    // NUL) as the script scriptName. Includes are read from files as usual.
    void ParseScriptText(const wchar_t* scriptName, const char* utf8, size_t size);

    // The description called name in a kind's list, or null.
    ResDesc* Find(int kind, const wchar_t* name) const;
    // The first description of a kind's list (the rest follow through next).
    const ResDesc* First(int kind) const { return kind >= 0 && kind < RESOURCE_KIND_COUNT ? lists_[kind] : nullptr; }

private:
    void LoadScript(const wchar_t* scriptName, ScriptLexer* parent);
    void ParseScript(const wchar_t* scriptName, const char* utf8, size_t size);
    void ParseStatements(ScriptLexer& lexer);
    void ParseBlock(ScriptLexer& lexer, ResDesc* desc);
    void Add(int kind, ResDesc* desc);
    void RemoveScriptMarkers();
    // Looks a declared name up and returns its object; logs when it is not declared.
    uintptr_t GetDeclared(int kind, const wchar_t* name);
    // The direct-load fallback of an undeclared name: remembers the loaded object.
    ResDesc* AddLoaded(int kind, const wchar_t* name, int group, uintptr_t object);

    ResDesc* lists_[RESOURCE_KIND_COUNT] = {};
    Engine* engine_;
    int includeDepth_ = 0;
};
