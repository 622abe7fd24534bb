// engine_resource.cpp — resource files: names relative to the program folder,
// read from disk. (Zip packs are not attached yet: the pack operations refuse.)
#include "engine_impl.h"

#include "../platform/files.h"
#include "../platform/text.h"

#include <cstdio>
#include <cstdlib>

static bool IsAbsoluteName(const wchar_t* name) {
    return name[0] == L'\\' || name[0] == L'/' || (name[0] && name[1] == L':');
}

const wchar_t* Engine_Impl::Resource_MakePath(const wchar_t* filename) {
    if (!filename) {
        platform::CopyWide(files.pathBuffer, ENGINE_PATH_CHARS, appPath);
    } else if (IsAbsoluteName(filename)) {
        platform::CopyWide(files.pathBuffer, ENGINE_PATH_CHARS, filename);
    } else {
        std::wstring joined = std::wstring(appPath) + filename;
        platform::CopyWide(files.pathBuffer, ENGINE_PATH_CHARS, joined.c_str());
    }
    for (wchar_t* p = files.pathBuffer; *p; ++p)
        if (*p == L'/') *p = L'\\';
    return files.pathBuffer;
}

void* Engine_Impl::Resource_Load(const wchar_t* filename, uint32_t* size) {
    if (!filename) return nullptr;
    std::string path = platform::NativePath(Resource_MakePath(filename));
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        PostErrorFormat(L"Can't load resource: %s", filename);
        return nullptr;
    }
    std::fseek(f, 0, SEEK_END);
    long length = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    // One zero byte follows the data, so text documents can be parsed in place.
    char* data = length >= 0 ? static_cast<char*>(std::malloc(static_cast<size_t>(length) + 1)) : nullptr;
    if (!data || std::fread(data, 1, length, f) != static_cast<size_t>(length)) {
        std::fclose(f);
        std::free(data);
        PostErrorFormat(L"Can't load resource: %s", filename);
        return nullptr;
    }
    std::fclose(f);
    data[length] = 0;
    if (size) *size = static_cast<uint32_t>(length);
    return data;
}

void* Engine_Impl::Resource_LoadUtf8(const char* filename, uint32_t* size) {
    if (!filename) return nullptr;
    return Resource_Load(platform::Utf8ToWide(filename).c_str(), size);
}

void Engine_Impl::Resource_Free(void* data) { std::free(data); }

bool Engine_Impl::Resource_AttachPack(const wchar_t*, const wchar_t*) { return false; }
void Engine_Impl::Resource_RemovePack(const wchar_t*) {}
void Engine_Impl::Resource_RemoveAllPacks() {}

const wchar_t* Engine_Impl::Resource_EnumFiles(const wchar_t* wildcard) {
    if (wildcard) {
        if (!files.search.Start(Resource_MakePath(wildcard))) return nullptr;
        if (!files.search.IsFolder()) {
            platform::CopyWide(files.searchName, ENGINE_PATH_CHARS, files.search.Name().c_str());
            return files.searchName;
        }
    }
    if (!files.search.IsOpen()) return nullptr;
    while (files.search.Next()) {
        if (files.search.IsFolder()) continue;
        platform::CopyWide(files.searchName, ENGINE_PATH_CHARS, files.search.Name().c_str());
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
            platform::CopyWide(files.searchName, ENGINE_PATH_CHARS, files.search.Name().c_str());
            return files.searchName;
        }
    }
    if (!files.search.IsOpen()) return nullptr;
    while (files.search.Next()) {
        if (!files.search.IsFolder() || isDotName(files.search.Name())) continue;
        platform::CopyWide(files.searchName, ENGINE_PATH_CHARS, files.search.Name().c_str());
        return files.searchName;
    }
    files.search.Close();
    return nullptr;
}

void Engine_Impl::ResourceCloseSearch() { files.search.Close(); }
