// engine_resource.cpp — resource files: named files read from attached zip
// packs or from the disk, paths relative to the program folder, the pack list
// and file enumeration.
//
// The search order. A relative name is looked up in every attached pack,
// newest first, under a key that ignores case (and, for wide names, the kind
// of slash). The first entry with that name is the answer: when it cannot be
// read (damaged data, a wrong password) the load fails right there, so an
// older pack or a loose file never silently stands in for a broken entry.
// Only when no pack holds the name, when the name is absolute or when no pack
// is attached is the file read from the disk, relative to the program folder.
// Each load re-opens the packs and walks their directories from the start:
// packs may be attached and removed at any moment and no archive stays open.
//
// Relative names never leave the program folder: a name whose ".." parts
// climb above it is refused, so a name built from data cannot reach other
// files. Names whose full path does not fit the 260-character path buffer are
// refused rather than cut, since a cut path names another file.
#include "engine_impl.h"

#include "../platform/files.h"
#include "../platform/text.h"
#include "../platform/zip_pack.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

const wchar_t* const CANT_LOAD = L"Can't load resource: %s";

bool IsAbsoluteName(const wchar_t* name) {
    return name[0] == L'\\' || name[0] == L'/' || (name[0] && name[1] == L':');
}

bool IsAbsoluteNameUtf8(const char* name) {
    return name[0] == '\\' || name[0] == '/' || (name[0] && name[1] == ':');
}

// True when the ".." parts of a relative name climb above its folder.
bool LeavesFolder(const std::wstring& name) {
    int depth = 0;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of(L"\\/", start);
        if (end == std::wstring::npos) end = name.size();
        std::wstring part = name.substr(start, end - start);
        if (part == L"..") {
            if (--depth < 0) return true;
        } else if (!part.empty() && part != L".") {
            ++depth;
        }
        start = end + 1;
    }
    return false;
}

// The full path of a name as Resource_MakePath builds it; false when it does
// not fit the path buffer.
bool FullPath(const wchar_t* appPath, const wchar_t* name, std::wstring& path) {
    if (!name) path = appPath;
    else if (IsAbsoluteName(name)) path = name;
    else path = std::wstring(appPath) + name;
    for (wchar_t& c : path)
        if (c == L'/') c = L'\\';
    return path.size() < RESOURCE_PATH_CHARS;
}

// The key of a wide name inside packs: upper-cased, "/" replaced by "\".
std::wstring PackKey(const std::wstring& name) {
    std::wstring key = platform::ToUpperWide(name);
    for (wchar_t& c : key)
        if (c == L'/') c = L'\\';
    return key;
}

// The key of a UTF-8 name inside packs: upper-cased byte by byte (ASCII letters only).
std::string PackKeyUtf8(const char* name) {
    std::string key(name);
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}

enum class PackResult { NotFound, Loaded, Failed };

// Looks for the first entry, in the packs newest first, whose stored name
// matches; reads it when found.
template <class Matches>
PackResult SearchPacks(const ResourcePack* packs, Matches matches, void** data, uint32_t* size) {
    for (const ResourcePack* pack = packs; pack; pack = pack->next) {
        platform::ZipPack zip;
        if (!zip.Open(pack->nativePath)) continue;
        for (bool more = zip.GoToFirst(); more; more = zip.GoToNext()) {
            if (!matches(zip.EntryName())) continue;
            *data = zip.ReadEntry(pack->password, size);
            return *data ? PackResult::Loaded : PackResult::Failed;
        }
    }
    return PackResult::NotFound;
}

}  // namespace

// Reads a file from the disk: relative names from the program folder.
static void* LoadFromDisk(const wchar_t* appPath, const wchar_t* name, uint32_t* size) {
    if (!IsAbsoluteName(name) && LeavesFolder(name)) return nullptr;
    std::wstring path;
    if (!FullPath(appPath, name, path)) return nullptr;
    return platform::ReadWholeFile(path, size);
}

const wchar_t* Engine_Impl::Resource_MakePath(const wchar_t* filename) {
    std::wstring path;
    FullPath(appPath, filename, path);
    platform::CopyWide(files.pathBuffer, RESOURCE_PATH_CHARS, path.c_str());
    return files.pathBuffer;
}

void* Engine_Impl::Resource_Load(const wchar_t* filename, uint32_t* size) {
    if (!filename) return nullptr;
    void* data = nullptr;
    uint32_t length = 0;
    if (files.packs && !IsAbsoluteName(filename)) {
        const std::wstring key = PackKey(filename);
        auto matches = [&key](const char* entry) { return PackKey(platform::Utf8ToWide(entry)) == key; };
        PackResult result = SearchPacks(files.packs, matches, &data, &length);
        if (result == PackResult::Failed) {
            PostErrorFormat(CANT_LOAD, filename);
            return nullptr;
        }
        if (result == PackResult::Loaded) {
            if (size) *size = length;
            return data;
        }
    }
    data = LoadFromDisk(appPath, filename, &length);
    if (!data) {
        PostErrorFormat(CANT_LOAD, filename);
        return nullptr;
    }
    if (size) *size = length;
    return data;
}

void* Engine_Impl::Resource_LoadUtf8(const char* filename, uint32_t* size) {
    if (!filename) return nullptr;
    const std::wstring wideName = platform::Utf8ToWide(filename);
    void* data = nullptr;
    uint32_t length = 0;
    if (files.packs && !IsAbsoluteNameUtf8(filename)) {
        const std::string key = PackKeyUtf8(filename);
        auto matches = [&key](const char* entry) { return PackKeyUtf8(entry) == key; };
        PackResult result = SearchPacks(files.packs, matches, &data, &length);
        if (result == PackResult::Failed) {
            PostErrorFormat(CANT_LOAD, wideName.c_str());
            return nullptr;
        }
        if (result == PackResult::Loaded) {
            if (size) *size = length;
            return data;
        }
    }
    if (wideName.size() < RESOURCE_PATH_CHARS) data = LoadFromDisk(appPath, wideName.c_str(), &length);
    if (!data) {
        PostErrorFormat(CANT_LOAD, wideName.c_str());
        return nullptr;
    }
    if (size) *size = length;
    return data;
}

void Engine_Impl::Resource_Free(void* data) { std::free(data); }

// ---- Packs ---------------------------------------------------------------------------

// The key of a pack in the list: its full path, upper-cased. Empty when too long.
static std::wstring PackListPath(const wchar_t* appPath, const wchar_t* filename) {
    std::wstring path;
    if (!filename || !FullPath(appPath, filename, path)) return {};
    return platform::ToUpperWide(path);
}

bool Engine_Impl::Resource_AttachPack(const wchar_t* filename, const wchar_t* password) {
    std::wstring listPath = PackListPath(appPath, filename);
    if (listPath.empty()) return false;
    for (ResourcePack* pack = files.packs; pack; pack = pack->next)
        if (listPath == pack->path) return false;

    std::string secret = password ? platform::WideToUtf8(password) : std::string();
    if (secret.size() >= RESOURCE_PASSWORD_BYTES) return false;  // a cut password could never match

    std::wstring fullPath;
    FullPath(appPath, filename, fullPath);
    std::string nativePath = platform::NativePath(fullPath);
    platform::ZipPack zip;
    if (!zip.Open(nativePath)) return false;
    zip.Close();

    auto* pack = new ResourcePack;
    platform::CopyWide(pack->path, RESOURCE_PATH_CHARS, listPath.c_str());
    pack->nativePath = nativePath;
    std::memcpy(pack->password, secret.c_str(), secret.size() + 1);
    pack->next = files.packs;
    files.packs = pack;
    return true;
}

void Engine_Impl::Resource_RemovePack(const wchar_t* filename) {
    std::wstring listPath = PackListPath(appPath, filename);
    if (listPath.empty()) return;
    for (ResourcePack** link = &files.packs; *link; link = &(*link)->next) {
        if (listPath == (*link)->path) {
            ResourcePack* pack = *link;
            *link = pack->next;
            delete pack;
            return;
        }
    }
}

void Engine_Impl::Resource_RemoveAllPacks() {
    while (ResourcePack* pack = files.packs) {
        files.packs = pack->next;
        delete pack;
    }
}

// ---- Enumeration -----------------------------------------------------------------------

const wchar_t* Engine_Impl::Resource_EnumFiles(const wchar_t* wildcard) {
    if (wildcard) {
        if (!files.search.Start(Resource_MakePath(wildcard))) return nullptr;
        if (!files.search.IsFolder()) {
            platform::CopyWide(files.searchName, RESOURCE_PATH_CHARS, files.search.Name().c_str());
            return files.searchName;
        }
    }
    if (!files.search.IsOpen()) return nullptr;
    while (files.search.Next()) {
        if (files.search.IsFolder()) continue;
        platform::CopyWide(files.searchName, RESOURCE_PATH_CHARS, files.search.Name().c_str());
        return files.searchName;
    }
    files.search.Close();
    return nullptr;
}

const wchar_t* Engine_Impl::Resource_EnumFolders(const wchar_t* wildcard) {
    auto isDotName = [](const std::wstring& n) { return n == L"." || n == L".."; };
    if (wildcard) {
        if (!files.search.Start(Resource_MakePath(wildcard))) return nullptr;
        if (files.search.IsFolder() && !isDotName(files.search.Name())) {
            platform::CopyWide(files.searchName, RESOURCE_PATH_CHARS, files.search.Name().c_str());
            return files.searchName;
        }
    }
    if (!files.search.IsOpen()) return nullptr;
    while (files.search.Next()) {
        if (!files.search.IsFolder() || isDotName(files.search.Name())) continue;
        platform::CopyWide(files.searchName, RESOURCE_PATH_CHARS, files.search.Name().c_str());
        return files.searchName;
    }
    files.search.Close();
    return nullptr;
}

void Engine_Impl::ResourceCloseSearch() { files.search.Close(); }
