// zip_pack.cpp — zip archives through minizip.
//
// Encrypted entries: Debian builds minizip without its decryption code, so
// an entry protected by the traditional zip password is read raw through
// minizip and decrypted here (the cipher of the zip format's application
// note: three keys driven by CRC-32), then inflated with zlib. The twelfth
// byte of the encryption header rejects most wrong passwords at once; the
// CRC-32 of the result, checked for every entry, rejects the rest.
//
// File access: minizip reads the central directory a few bytes at a time and
// seeks before every entry, which through stdio costs system calls per entry.
// The archive is read here through a window of READ_WINDOW_BYTES kept in
// memory (pread), so walking a directory mostly copies from memory.
#include "zip_pack.h"

#include <minizip/unzip.h>
#include <zlib.h>

#ifdef _WIN32
#include "text.h"
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {

namespace {

constexpr unsigned long ZIP_FLAG_ENCRYPTED = 1;
constexpr unsigned long ZIP_FLAG_DATA_DESCRIPTOR = 8;  // the check byte then comes from the time
constexpr unsigned long ZIP_METHOD_STORED = 0;
constexpr unsigned long ZIP_METHOD_DEFLATED = 8;
constexpr size_t CRYPT_HEADER_BYTES = 12;
// Deflate cannot compress better than about 1032:1.
constexpr uint64_t DEFLATE_MAX_RATIO = 1032;
constexpr uint64_t DEFLATE_SLACK_BYTES = 1024;
constexpr unsigned READ_CHUNK_BYTES = 1u << 20;

unzFile Zip(void* handle) { return static_cast<unzFile>(handle); }

// ---- File access for minizip: reads through a window kept in memory ----

constexpr size_t READ_WINDOW_BYTES = 64 * 1024;

// The pack's file, opened by its UTF-8 name: a descriptor on POSIX, a handle
// opened by the UTF-16 name on Windows. ReadAt reads at an offset without
// moving a shared position; it returns the bytes read, 0 at the end, -1 on error.
#ifdef _WIN32
using NativeFile = HANDLE;
const NativeFile NO_FILE = INVALID_HANDLE_VALUE;

NativeFile OpenForReading(const char* utf8Name, uint64_t* size) {
    const std::wstring name = platform::Utf8ToWide(utf8Name);
    HANDLE h = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    LARGE_INTEGER length = {};
    if (h != INVALID_HANDLE_VALUE && (GetFileType(h) != FILE_TYPE_DISK || !GetFileSizeEx(h, &length))) {
        CloseHandle(h);
        h = INVALID_HANDLE_VALUE;
    }
    *size = static_cast<uint64_t>(length.QuadPart);
    return h;
}

int64_t ReadAt(NativeFile file, void* out, size_t length, uint64_t offset) {
    OVERLAPPED at = {};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD got = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(length, 1u << 30));
    if (ReadFile(file, out, chunk, &got, &at)) return got;
    return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
}

void CloseFile(NativeFile file) { CloseHandle(file); }
#else
using NativeFile = int;
const NativeFile NO_FILE = -1;

NativeFile OpenForReading(const char* utf8Name, uint64_t* size) {
    int fd = ::open(utf8Name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return NO_FILE;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return NO_FILE;
    }
    *size = static_cast<uint64_t>(st.st_size);
    return fd;
}

int64_t ReadAt(NativeFile fd, void* out, size_t length, uint64_t offset) {
    for (;;) {
        ssize_t got = ::pread(fd, out, length, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        return got;
    }
}

void CloseFile(NativeFile fd) { ::close(fd); }
#endif

struct PackFile {
    NativeFile fd = NO_FILE;
    uint64_t size = 0;
    uint64_t pos = 0;
    uint64_t windowStart = 0;
    size_t windowLength = 0;
    bool failed = false;
    std::vector<uint8_t> window = std::vector<uint8_t>(READ_WINDOW_BYTES);
};

voidpf ZCALLBACK PackOpen(voidpf, const void* filename, int mode) {
    if (!filename || (mode & ZLIB_FILEFUNC_MODE_WRITE)) return nullptr;
    uint64_t size = 0;
    NativeFile fd = OpenForReading(static_cast<const char*>(filename), &size);
    if (fd == NO_FILE) return nullptr;
    auto* file = new PackFile;
    file->fd = fd;
    file->size = size;
    return file;
}

uLong ZCALLBACK PackRead(voidpf, voidpf stream, void* buffer, uLong length) {
    auto* file = static_cast<PackFile*>(stream);
    auto* out = static_cast<uint8_t*>(buffer);
    uLong done = 0;
    while (done < length && file->pos < file->size) {
        const uint64_t end = file->windowStart + file->windowLength;
        if (file->pos >= file->windowStart && file->pos < end) {
            size_t n = static_cast<size_t>(std::min<uint64_t>(end - file->pos, length - done));
            std::memcpy(out + done, file->window.data() + (file->pos - file->windowStart), n);
            file->pos += n;
            done += n;
            continue;
        }
        if (length - done >= READ_WINDOW_BYTES) {  // large reads go straight to the caller
            int64_t got = ReadAt(file->fd, out + done, length - done, file->pos);
            if (got <= 0) break;
            file->pos += static_cast<uint64_t>(got);
            done += static_cast<uLong>(got);
            continue;
        }
        // The directory search walks backwards from the end of the file: a
        // window placed before the current one, or over the tail, serves it
        // in one read. Either placement still covers pos.
        uint64_t start = file->pos;
        if (file->windowLength && start < file->windowStart && file->windowStart - start < READ_WINDOW_BYTES)
            start = file->windowStart >= READ_WINDOW_BYTES ? file->windowStart - READ_WINDOW_BYTES : 0;
        const uint64_t tail = file->size > READ_WINDOW_BYTES ? file->size - READ_WINDOW_BYTES : 0;
        start = std::min(start, tail);
        int64_t got = ReadAt(file->fd, file->window.data(), READ_WINDOW_BYTES, start);
        if (got <= 0 || start + static_cast<uint64_t>(got) <= file->pos) break;
        file->windowStart = start;
        file->windowLength = static_cast<size_t>(got);
    }
    if (done < length && file->pos < file->size) file->failed = true;
    return done;
}

uLong ZCALLBACK PackWrite(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZCALLBACK PackTell(voidpf, voidpf stream) { return static_cast<PackFile*>(stream)->pos; }

long ZCALLBACK PackSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* file = static_cast<PackFile*>(stream);
    uint64_t base = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = file->pos; break;
    case ZLIB_FILEFUNC_SEEK_END: base = file->size; break;
    default: return -1;
    }
    if (offset > UINT64_MAX - base) return -1;
    file->pos = base + offset;
    return 0;
}

int ZCALLBACK PackClose(voidpf, voidpf stream) {
    auto* file = static_cast<PackFile*>(stream);
    CloseFile(file->fd);
    delete file;
    return 0;
}

int ZCALLBACK PackError(voidpf, voidpf stream) { return static_cast<PackFile*>(stream)->failed ? 1 : 0; }

// The traditional zip cipher.
class ZipCipher {
public:
    explicit ZipCipher(const char* password) : crc_(get_crc_table()) {
        for (const char* p = password; *p; ++p) Update(static_cast<uint8_t>(*p));
    }

    uint8_t Decrypt(uint8_t c) {
        const uint32_t temp = (keys_[2] & 0xFFFF) | 2;
        const uint8_t plain = c ^ static_cast<uint8_t>((temp * (temp ^ 1)) >> 8);
        Update(plain);
        return plain;
    }

private:
    uint32_t Crc(uint32_t crc, uint8_t b) const { return static_cast<uint32_t>(crc_[(crc ^ b) & 0xFF]) ^ (crc >> 8); }

    void Update(uint8_t plain) {
        keys_[0] = Crc(keys_[0], plain);
        keys_[1] = (keys_[1] + (keys_[0] & 0xFF)) * 134775813u + 1;
        keys_[2] = Crc(keys_[2], static_cast<uint8_t>(keys_[1] >> 24));
    }

    const z_crc_t* crc_;
    uint32_t keys_[3] = {305419896u, 591751049u, 878082192u};
};

// Reads exactly size bytes of the open entry.
bool ReadExactly(unzFile zip, char* out, uint64_t size) {
    uint64_t done = 0;
    while (done < size) {
        unsigned chunk = static_cast<unsigned>(std::min<uint64_t>(size - done, READ_CHUNK_BYTES));
        int got = unzReadCurrentFile(zip, out + done, chunk);
        if (got <= 0) return false;
        done += static_cast<uint64_t>(got);
    }
    return true;
}

// Inflates raw deflate data into exactly size bytes.
bool Inflate(const std::vector<uint8_t>& packed, size_t offset, char* out, uint64_t size) {
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
    stream.next_in = const_cast<Bytef*>(packed.data() + offset);
    stream.avail_in = static_cast<uInt>(packed.size() - offset);
    stream.next_out = reinterpret_cast<Bytef*>(out);
    stream.avail_out = static_cast<uInt>(size);
    int result = inflate(&stream, Z_FINISH);
    bool ok = (result == Z_STREAM_END || (result == Z_BUF_ERROR && size == 0)) && stream.total_out == size;
    inflateEnd(&stream);
    return ok;
}

}  // namespace

ZipPack::~ZipPack() { Close(); }

bool ZipPack::Open(const std::string& nativePath) {
    Close();
    zlib_filefunc64_def access = {PackOpen, PackRead, PackWrite, PackTell, PackSeek, PackClose, PackError, nullptr};
    zip_ = unzOpen2_64(nativePath.c_str(), &access);
    return zip_ != nullptr;
}

void ZipPack::Close() {
    if (zip_) unzClose(Zip(zip_));
    zip_ = nullptr;
}

bool ZipPack::GoToFirst() { return zip_ && unzGoToFirstFile(Zip(zip_)) == UNZ_OK && ReadEntryInfo(); }

bool ZipPack::GoToNext() { return zip_ && unzGoToNextFile(Zip(zip_)) == UNZ_OK && ReadEntryInfo(); }

bool ZipPack::ReadEntryInfo() {
    unz_file_info64 info{};
    entryName_[0] = 0;
    // One byte less than the buffer: minizip does not terminate a cut name.
    if (unzGetCurrentFileInfo64(Zip(zip_), &info, entryName_, ZIP_ENTRY_NAME_BYTES - 1, nullptr, 0, nullptr, 0) !=
        UNZ_OK)
        return false;
    entryName_[std::min<unsigned long>(info.size_filename, ZIP_ENTRY_NAME_BYTES - 1)] = 0;
    entrySize_ = info.uncompressed_size;
    entryPackedSize_ = info.compressed_size;
    entryMethod_ = info.compression_method;
    entryEncrypted_ = (info.flag & ZIP_FLAG_ENCRYPTED) != 0;
    entryCrc_ = static_cast<uint32_t>(info.crc);
    entryCheckByte_ = (info.flag & ZIP_FLAG_DATA_DESCRIPTOR) ? static_cast<uint8_t>(info.dosDate >> 8)
                                                             : static_cast<uint8_t>(info.crc >> 24);
    return true;
}

void* ZipPack::ReadEntry(const char* password, uint32_t* size) {
    if (!zip_) return nullptr;
    const bool hasPassword = password && password[0];
    if (entryEncrypted_ && !hasPassword) return nullptr;
    // Refuse sizes the stored data cannot hold, before allocating them.
    const uint64_t limit = entryMethod_ == ZIP_METHOD_STORED
                               ? entryPackedSize_
                               : entryPackedSize_ * DEFLATE_MAX_RATIO + DEFLATE_SLACK_BYTES;
    if (entrySize_ > limit || entrySize_ > ZIP_MAX_ENTRY_BYTES) return nullptr;

    char* data = static_cast<char*>(std::malloc(static_cast<size_t>(entrySize_) + 1));
    if (!data) return nullptr;
    bool ok = entryEncrypted_ ? ReadEncrypted(password, data) : ReadPlain(data);
    if (!ok) {
        std::free(data);
        return nullptr;
    }
    data[entrySize_] = 0;
    if (size) *size = static_cast<uint32_t>(entrySize_);
    return data;
}

bool ZipPack::ReadPlain(char* out) {
    if (unzOpenCurrentFile(Zip(zip_)) != UNZ_OK) return false;
    bool ok = ReadExactly(Zip(zip_), out, entrySize_);
    // Closing checks the CRC-32 of a completely read entry.
    if (unzCloseCurrentFile(Zip(zip_)) != UNZ_OK) ok = false;
    return ok;
}

bool ZipPack::ReadEncrypted(const char* password, char* out) {
    if (entryMethod_ != ZIP_METHOD_STORED && entryMethod_ != ZIP_METHOD_DEFLATED) return false;
    if (entryPackedSize_ < CRYPT_HEADER_BYTES || entryPackedSize_ > ZIP_MAX_ENTRY_BYTES) return false;
    if (entryMethod_ == ZIP_METHOD_STORED && entryPackedSize_ - CRYPT_HEADER_BYTES != entrySize_) return false;

    int method = 0, level = 0;
    if (unzOpenCurrentFile2(Zip(zip_), &method, &level, 1) != UNZ_OK) return false;  // raw: no inflating
    std::vector<uint8_t> packed(static_cast<size_t>(entryPackedSize_));
    bool ok = ReadExactly(Zip(zip_), reinterpret_cast<char*>(packed.data()), packed.size());
    unzCloseCurrentFile(Zip(zip_));
    if (!ok) return false;

    ZipCipher cipher(password);
    for (uint8_t& b : packed) b = cipher.Decrypt(b);
    if (packed[CRYPT_HEADER_BYTES - 1] != entryCheckByte_) return false;  // wrong password

    if (entryMethod_ == ZIP_METHOD_STORED) {
        std::copy(packed.begin() + CRYPT_HEADER_BYTES, packed.end(), out);
    } else if (!Inflate(packed, CRYPT_HEADER_BYTES, out, entrySize_)) {
        return false;
    }
    uLong crc = crc32(0L, Z_NULL, 0);
    for (uint64_t done = 0; done < entrySize_;) {
        uInt chunk = static_cast<uInt>(std::min<uint64_t>(entrySize_ - done, UINT_MAX));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(out + done), chunk);
        done += chunk;
    }
    return static_cast<uint32_t>(crc) == entryCrc_;
}

}  // namespace platform
