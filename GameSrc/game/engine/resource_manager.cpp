// resource_manager.cpp — parsing resource scripts and handing out resources.
//
// A script is a sequence of statements:
//     Include scriptname
//     Command name [: basename] { parameter = value ... }
// Problems are logged with the script's name and line and parsing goes on:
// after a bad statement the parser skips to the next command keyword, and a
// block that runs into a command keyword without its "}" ends there, so the
// command is still parsed.
#include "resource_manager.h"

#include "animation.h"
#include "bitmap_font.h"
#include "distortion_mesh.h"
#include "particle_system.h"
#include "script_lexer.h"
#include "sprite.h"
#include "string_table.h"

#include "../platform/text.h"

#include <cstring>
#include <cwchar>
#include <string>

namespace {

// Script names handed to the file service keep at most this many UTF-8 bytes.
constexpr size_t SCRIPT_PATH_BYTES = 260;
// Includes nest at most this deep; a chain of scripts deeper than this is
// almost certainly a mistake and would only use up the stack.
constexpr int MAX_INCLUDE_DEPTH = 64;

// The %s takes the requested name, so the lookups that log this pass an empty text in place of a
// null name.
const wchar_t* const CANT_FIND = L"Can't find resource: %s";

// Reads tokens up to the next command keyword or the end; returns it.
int SkipToCommand(ScriptLexer& lexer) {
    // Reads at least one token, so the token current at the call is dropped without being tested.
    // Calling this at the end of the script is harmless: Next stays on the terminating NUL and
    // returns TOKEN_END again.
    int token;
    do {
        token = lexer.Next();
    } while (token != TOKEN_END && !IsScriptCommand(token));
    return token;
}

// The UTF-8 text up to size bytes or its first NUL, as wide text.
std::wstring DecodeScript(const char* utf8, size_t size) {
    // A null buffer counts as an empty script, and strnlen keeps the scan inside size when the
    // bytes hold no NUL.
    size_t length = utf8 ? strnlen(utf8, size) : 0;
    return platform::Utf8ToWide(std::string(utf8 ? utf8 : "", length));
}

// Cuts a UTF-8 text to at most limit bytes without splitting a character.
std::string CutUtf8(std::string text, size_t limit) {
    if (text.size() <= limit) return text;
    // text[end] is the first byte to be dropped. While it is a continuation byte (10xxxxxx) the
    // cut would fall inside a character, so end moves back to that character's lead byte. For
    // "ab€" (5 bytes) and limit 4, end goes from 4 to 3 to 2 and "ab" remains.
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

// Pointers travel through the descriptions as uintptr_t. T has to be the type the kind's Get
// stored, since nothing checks it here; effects, music and streams are cast as plain handle values
// instead.
template <class T>
T* ObjectOf(uintptr_t handle) { return reinterpret_cast<T*>(handle); }

}  // namespace

// The engine is obtained before the body runs because SetScript loads the script file and logs
// through it.
ResourceManager::ResourceManager(const wchar_t* scriptName) : engine_(engineCreate(ENGINE_VERSION)) {
    SetScript(scriptName);
}

ResourceManager::~ResourceManager() {
    // The objects go first, while the manager still holds its engine reference.
    RemoveAll();
    if (engine_) engine_->Release();
}

// ---- Scripts ---------------------------------------------------------------------

void ResourceManager::SetScript(const wchar_t* scriptName) {
    if (!scriptName) return;
    LoadScript(scriptName, nullptr);
    // Markers live for one top-level parse. Within it a script included twice is parsed once,
    // while a later SetScript can parse the same script again.
    RemoveScriptMarkers();
}

void ResourceManager::ParseScriptText(const wchar_t* scriptName, const char* utf8, size_t size) {
    ParseScript(scriptName ? scriptName : L"", utf8, size);
    RemoveScriptMarkers();
}

// Loads and parses one script file. parent is the lexer that met the Include, or null for a
// top-level script. A script that cannot be used is logged and skipped, and the including script
// goes on with its next statement.
void ResourceManager::LoadScript(const wchar_t* scriptName, ScriptLexer* parent) {
    if (Find(RES_SCRIPT, scriptName)) {
        // The parent's current token is still the script name, so Report quotes it together with
        // the line of the Include.
        if (parent) parent->Report(L"Script ", L" already has been parsed.");
        return;
    }
    // A top-level file runs with includeDepth_ at 1, so at most 64 files are open at once, that
    // file included. Text passed to ParseScriptText does not count as a level.
    if (parent && includeDepth_ >= MAX_INCLUDE_DEPTH) {
        parent->Report(L"Script ", L" is included too deeply.");
        return;
    }
    std::string path = CutUtf8(platform::WideToUtf8(scriptName), SCRIPT_PATH_BYTES);
    uint32_t size = 0;
    char* data = static_cast<char*>(engine_->Resource_LoadUtf8(path.c_str(), &size));
    if (!data) {
        if (parent) parent->Report(L"Script ", L" not found.");
        else engine_->System_Log(L"Script '%s' not found.", scriptName);
        return;
    }
    // The parse works on this copy, which ends at the first NUL, so the engine's buffer can be
    // released before any nested include loads its own.
    std::string text(data, strnlen(data, size));
    engine_->Resource_Free(data);
    ++includeDepth_;
    ParseScript(scriptName, text.data(), text.size());
    --includeDepth_;
}

void ResourceManager::ParseScript(const wchar_t* scriptName, const char* utf8, size_t size) {
    std::wstring text = DecodeScript(utf8, size);
    ResDesc* marker = CreateResDesc(RES_SCRIPT);
    marker->SetName(scriptName);
    // The marker must be listed before the statements run: a script that includes itself, directly
    // or through others, is then found by LoadScript and reported instead of recursing.
    Add(RES_SCRIPT, marker);

    // The lexer points into text without copying it, so text has to outlive the lexer.
    ScriptLexer lexer(engine_, scriptName, text.c_str());
    ParseStatements(lexer);
}

// On entering the loop body, token is the first unhandled token. Each branch must leave it that
// way, either with Next or with the result of SkipToCommand.
void ResourceManager::ParseStatements(ScriptLexer& lexer) {
    int token = lexer.Next();
    while (token != TOKEN_END) {
        if (token == CMD_INCLUDE) {
            lexer.Next();
            std::wstring included = lexer.Text();  // the lexer's buffer changes while the include runs
            LoadScript(included.c_str(), &lexer);
            token = lexer.Next();
            continue;
        }
        if (!IsScriptCommand(token)) {
            lexer.Report(L"Unrecognized resource specificator ", L".");
            token = SkipToCommand(lexer);
            continue;
        }

        // The subtraction works only while the CMD_ tokens follow the order of ResourceKind,
        // starting with Include at 0. A new kind has to take the same position in both.
        const int kind = token - CMD_INCLUDE;
        lexer.Next();
        // The first definition wins. Names are compared within one kind, so a texture and a sprite
        // may share a name.
        if (Find(kind, lexer.Text())) {
            lexer.Report(L"Resource ", L" of the same type already has been defined.");
            token = SkipToCommand(lexer);
            continue;
        }
        ResDesc* desc = CreateResDesc(kind);
        desc->SetName(lexer.Text());

        token = lexer.Next();
        if (token == TOKEN_COLON) {
            lexer.Next();
            // Copying before the block is parsed lets the block's own parameters override the
            // inherited ones. The new description is not listed yet, so it cannot be its own base.
            // With an unknown base it keeps its defaults and parsing continues.
            if (ResDesc* base = Find(kind, lexer.Text())) desc->CopyFrom(*base);
            else lexer.Report(L"Base resource ", L" is not defined.");
            token = lexer.Next();
        }
        if (token != TOKEN_OPEN_BLOCK) {
            lexer.Report(L"Illegal resource syntax, ", L" found; '{' expected.");
            // The description is not in a list yet, so nothing else would delete it.
            delete desc;
            token = SkipToCommand(lexer);
            continue;
        }
        ParseBlock(lexer, desc);
        // A block cut short is added too, with the parameters read so far. ParseBlock has then put
        // the command keyword back, and the following Next reads it as a new statement.
        Add(kind, desc);
        token = lexer.Next();
    }
}

// Fills desc up to the closing brace. An accepted parameter has its values consumed by
// ReadParameter; a refused one is reported and its values are passed over up to the next
// parameter, command, brace or end.
void ResourceManager::ParseBlock(ScriptLexer& lexer, ResDesc* desc) {
    int token = lexer.Next();
    for (;;) {
        if (token == TOKEN_CLOSE_BLOCK) return;
        if (token == TOKEN_END || IsScriptCommand(token)) {
            lexer.Report(L"'}' missed, ", L" encountered.");
            lexer.PutBack();
            return;
        }
        if (IsScriptParameter(token) && desc->ReadParameter(lexer, token)) {
            token = lexer.Next();
            continue;
        }
        lexer.Report(L"Unsupported resource parameter ", L".");
        do {
            token = lexer.Next();
        } while (token != TOKEN_END && token != TOKEN_CLOSE_BLOCK && !IsScriptCommand(token) &&
                 !IsScriptParameter(token));
    }
}

void ResourceManager::Add(int kind, ResDesc* desc) {
    // New descriptions go to the front, so walking a list meets the latest first.
    desc->next = lists_[kind];
    lists_[kind] = desc;
}

void ResourceManager::RemoveScriptMarkers() {
    while (ResDesc* marker = lists_[RES_SCRIPT]) {
        lists_[RES_SCRIPT] = marker->next;
        delete marker;
    }
}

// ---- Lists ---------------------------------------------------------------------------

ResDesc* ResourceManager::Find(int kind, const wchar_t* name) const {
    // A null name or a kind out of range finds nothing, so callers can pass a requested name
    // straight in. The comparison is case-sensitive.
    if (kind < 0 || kind >= RESOURCE_KIND_COUNT || !name) return nullptr;
    for (ResDesc* desc = lists_[kind]; desc; desc = desc->next)
        if (std::wcscmp(desc->name, name) == 0) return desc;
    return nullptr;
}

void ResourceManager::RemoveAll() {
    // The reference makes each step advance the head stored in lists_, so a description is
    // unlinked before it is freed and deleted.
    for (ResDesc*& list : lists_) {
        while (ResDesc* desc = list) {
            list = desc->next;
            desc->Free();
            delete desc;
        }
    }
}

// Descriptions left at the default resgroup 0 are freed only by group 0: PurgeGroup(2) touches
// those with resgroup 2 and no others.
void ResourceManager::PurgeGroup(int group) {
    for (ResDesc* list : lists_)
        for (ResDesc* desc = list; desc; desc = desc->next)
            if (group == 0 || desc->resgroup == group) desc->Free();
}

// ---- Requests ------------------------------------------------------------------------

uintptr_t ResourceManager::GetDeclared(int kind, const wchar_t* name) {
    // The manager is passed along for kinds that refer to other resources by name. A declared
    // resource whose object cannot be made returns 0 without the "Can't find" message.
    if (ResDesc* desc = Find(kind, name)) return desc->Get(this);
    engine_->System_Log(CANT_FIND, name ? name : L"");
    return 0;
}

ResDesc* ResourceManager::AddLoaded(int kind, const wchar_t* name, int group, uintptr_t object) {
    // The cast holds for kinds derived from RFileDesc, as the four callers' kinds are; RES_TARGET
    // or RES_SPRITE would make it invalid.
    auto* desc = static_cast<RFileDesc*>(CreateResDesc(kind));
    desc->SetName(name);
    desc->SetFileName(name);
    desc->resgroup = group;
    // Storing the object here makes the description its owner. After a purge clears the handle,
    // the file name set above lets the next request load it again.
    desc->handle = object;
    Add(kind, desc);
    return desc;
}

// The undeclared-name fallback is only taken for names that fit a description,
// so the remembered name and file name are the requested ones.
static bool FitsDescription(const wchar_t* name) {
    // 127 characters pass and 128 fail, since the array also holds the terminator. A shortened
    // name would not match the next request, which would load the file once more.
    return name && std::wcslen(name) < RESOURCE_NAME_CHARS;
}

void* ResourceManager::GetFileData(const wchar_t* name, int group) {
    // A declared name never falls through to the file load below, even when its Get returns 0.
    if (ResDesc* desc = Find(RES_RESOURCE, name)) return ObjectOf<void>(desc->Get(this));
    void* data = FitsDescription(name) ? engine_->Resource_Load(name, nullptr) : nullptr;
    if (!data) {
        engine_->System_Log(CANT_FIND, name ? name : L"");
        return nullptr;
    }
    AddLoaded(RES_RESOURCE, name, group, reinterpret_cast<uintptr_t>(data));
    return data;
}

TexHandle ResourceManager::GetTexture(const wchar_t* name, int group) {
    if (ResDesc* desc = Find(RES_TEXTURE, name)) return ObjectOf<TextureObject>(desc->Get(this));
    TexHandle tex = FitsDescription(name) ? engine_->Texture_Load(name, 0, false) : nullptr;
    if (!tex) {
        engine_->System_Log(CANT_FIND, name ? name : L"");
        return nullptr;
    }
    AddLoaded(RES_TEXTURE, name, group, reinterpret_cast<uintptr_t>(tex));
    return tex;
}

EffectHandle ResourceManager::GetSoundEffect(const wchar_t* name, int group) {
    if (ResDesc* desc = Find(RES_EFFECT, name)) return static_cast<EffectHandle>(desc->Get(this));
    EffectHandle effect = FitsDescription(name) ? engine_->Effect_Load(name, 0) : 0;
    if (!effect) {
        engine_->System_Log(CANT_FIND, name ? name : L"");
        return 0;
    }
    AddLoaded(RES_EFFECT, name, group, effect);
    return effect;
}

StreamHandle ResourceManager::GetStream(const wchar_t* name, int group) {
    if (ResDesc* desc = Find(RES_STREAM, name)) return static_cast<StreamHandle>(desc->Get(this));
    StreamHandle stream = FitsDescription(name) ? engine_->Stream_Load(name, 0) : 0;
    if (!stream) {
        engine_->System_Log(CANT_FIND, name ? name : L"");
        return 0;
    }
    AddLoaded(RES_STREAM, name, group, stream);
    return stream;
}

Sprite* ResourceManager::GetSprite(const wchar_t* name) { return ObjectOf<Sprite>(GetDeclared(RES_SPRITE, name)); }

BitmapFont* ResourceManager::GetFont(const wchar_t* name) { return ObjectOf<BitmapFont>(GetDeclared(RES_FONT, name)); }

ParticleSystem* ResourceManager::GetParticles(const wchar_t* name) {
    return ObjectOf<ParticleSystem>(GetDeclared(RES_PARTICLE, name));
}

Animation* ResourceManager::GetAnimation(const wchar_t* name) {
    return ObjectOf<Animation>(GetDeclared(RES_ANIMATION, name));
}

MusicHandle ResourceManager::GetMusic(const wchar_t* name) {
    return static_cast<MusicHandle>(GetDeclared(RES_MUSIC, name));
}

TargetHandle ResourceManager::GetTarget(const wchar_t* name) {
    return ObjectOf<TargetRecord>(GetDeclared(RES_TARGET, name));
}

DistortionMesh* ResourceManager::GetDistortion(const wchar_t* name) {
    return ObjectOf<DistortionMesh>(GetDeclared(RES_DISTORTION, name));
}

StringTable* ResourceManager::GetStringTable(const wchar_t* name) {
    return ObjectOf<StringTable>(GetDeclared(RES_STRINGTABLE, name));
}
