// zip_pack.cpp — zip archives through minizip.
//
// Encrypted entries: Debian builds minizip without its decryption code, so
// an entry protected by the traditional zip password is read raw through
// minizip and decrypted here (the cipher of the zip format's application
// note: three keys driven by CRC-32), then inflated with zlib. The twelfth
// byte of the encryption header rejects most wrong passwords at once; the
// CRC-32 of the result, checked for every entry, rejects the rest.
#include "zip_pack.h"

#include <minizip/unzip.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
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
    zip_ = unzOpen64(nativePath.c_str());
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
