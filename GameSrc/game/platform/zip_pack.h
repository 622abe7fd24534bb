// zip_pack.h — reading whole entries of a zip archive (minizip), including
// entries protected by the traditional zip password. The engine walks the
// entries itself and compares their names; this class only opens, walks and
// reads.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Entry names keep at most 259 bytes.
constexpr int ZIP_ENTRY_NAME_BYTES = 260;
// No resource is anywhere near this big; an entry claiming more is refused
// rather than allocated.
constexpr uint64_t ZIP_MAX_ENTRY_BYTES = 256ull * 1024 * 1024;

class ZipPack {
public:
    ZipPack() = default;
    ~ZipPack();
    ZipPack(const ZipPack&) = delete;
    ZipPack& operator=(const ZipPack&) = delete;

    // Opens the archive at a native (UTF-8) path; false when it is not a
    // readable zip archive.
    bool Open(const std::string& nativePath);
    void Close();

    // Walks the entries: the first, then the next one; false when there is no
    // (further) entry or the directory is damaged.
    bool GoToFirst();
    bool GoToNext();

    // The current entry's name as stored (UTF-8 by convention), cut to 259 bytes.
    const char* EntryName() const { return entryName_; }

    // Reads the current entry into a new malloc block followed by one zero
    // byte; size receives the entry's length. Null (and nothing allocated)
    // when the entry cannot be opened, is encrypted and no password is given,
    // fails to read, or fails its checksum (as with a wrong password).
    void* ReadEntry(const char* password, uint32_t* size);

private:
    bool ReadEntryInfo();
    bool ReadPlain(char* out);
    bool ReadEncrypted(const char* password, char* out);

    void* zip_ = nullptr;  // unzFile
    char entryName_[ZIP_ENTRY_NAME_BYTES] = {};
    uint64_t entrySize_ = 0;
    uint64_t entryPackedSize_ = 0;
    unsigned long entryMethod_ = 0;
    bool entryEncrypted_ = false;
    uint32_t entryCrc_ = 0;
    uint8_t entryCheckByte_ = 0;  // last byte of a correctly decrypted encryption header
};

}  // namespace platform
