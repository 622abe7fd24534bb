// module_check.cpp — the size each tracker format must have, from its own
// header fields. Every read goes through Bytes, which checks the bounds; all
// offsets are 64-bit, so no sum of 32-bit fields can wrap.
#include "module_check.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform::audio {

namespace {

// The input seen as bytes; a read outside gives false.
class Bytes {
public:
    // Holds only a pointer and a length, so the data must outlive this object.
    Bytes(const void* data, size_t size) : data_(static_cast<const uint8_t*>(data)), size_(size) {}

    uint64_t Size() const { return size_; }
    // The second test subtracts instead of adding, so offset + count is never formed and a huge
    // count cannot wrap past the check. With 100 bytes, offset 96 passes with count 4 and fails
    // with count 5.
    bool Has(uint64_t offset, uint64_t count) const { return offset <= size_ && count <= size_ - offset; }
    bool Matches(uint64_t offset, const char* text) const {
        size_t count = std::strlen(text);
        return Has(offset, count) && std::memcmp(data_ + offset, text, count) == 0;
    }
    // Like the other readers, this leaves *out untouched on failure. Callers that ignore the
    // result rely on having set their variable to 0 first.
    bool U8(uint64_t offset, uint32_t* out) const {
        if (!Has(offset, 1)) return false;
        *out = data_[offset];
        return true;
    }
    bool U16LE(uint64_t offset, uint32_t* out) const {
        if (!Has(offset, 2)) return false;
        *out = data_[offset] | (data_[offset + 1] << 8);
        return true;
    }
    bool U16BE(uint64_t offset, uint32_t* out) const {
        if (!Has(offset, 2)) return false;
        *out = (data_[offset] << 8) | data_[offset + 1];
        return true;
    }
    // The top byte is widened to unsigned before its shift, because a byte promoted to int and
    // moved up by 24 could land in the sign bit.
    bool U32LE(uint64_t offset, uint32_t* out) const {
        if (!Has(offset, 4)) return false;
        *out = data_[offset] | (data_[offset + 1] << 8) | (data_[offset + 2] << 16) |
               (static_cast<uint32_t>(data_[offset + 3]) << 24);
        return true;
    }

private:
    const uint8_t* data_;
    uint64_t size_;
};

bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }

// ---- MOD ---------------------------------------------------------------------

constexpr uint64_t kModHeaderBytes = 1084;
constexpr uint64_t kModSamples = 31;
constexpr uint64_t kModSampleHeaderBytes = 30;
constexpr uint64_t kModFirstSampleHeader = 20;
constexpr uint64_t kModSampleLengthField = 22;  // big-endian, in 16-bit words
constexpr uint64_t kModOrderTable = 952;
constexpr uint64_t kModOrderEntries = 128;
constexpr uint64_t kModTag = 1080;
constexpr uint64_t kModRows = 64;
constexpr uint64_t kModCellBytes = 4;

// Channels named by the tag at 1080, 0 when it is no tag we know.
int ModChannels(const Bytes& b) {
    // Passing this proves that all 1084 header bytes are present, which is why the reads below and
    // those in ModComplete can ignore their results.
    if (!b.Has(kModTag, 4)) return 0;
    for (const char* tag : {"M.K.", "M!K!", "FLT4", "4CHN"})
        if (b.Matches(kModTag, tag)) return 4;
    if (b.Matches(kModTag, "6CHN")) return 6;
    for (const char* tag : {"8CHN", "FLT8", "OCTA", "CD81"})
        if (b.Matches(kModTag, tag)) return 8;
    // Two digits followed by CH or CN give the count directly: "12CH" is 1 * 10 + 2 = 12. "00CH"
    // gives 0, which the caller treats like an unknown tag.
    uint32_t c0 = 0, c1 = 0;
    b.U8(kModTag, &c0);
    b.U8(kModTag + 1, &c1);
    if (IsDigit(static_cast<uint8_t>(c0)) && IsDigit(static_cast<uint8_t>(c1)) &&
        (b.Matches(kModTag + 2, "CH") || b.Matches(kModTag + 2, "CN")))
        return static_cast<int>((c0 - '0') * 10 + (c1 - '0'));
    return 0;
}

// Old 15-sample modules carry no tag and are taken as they are.
bool ModComplete(const Bytes& b, int channels) {
    uint32_t highest = 0;
    // All 128 order entries are scanned, whatever the song's length, so the highest number
    // anywhere in the table sets how many patterns must be stored.
    for (uint64_t i = 0; i < kModOrderEntries; ++i) {
        uint32_t pattern = 0;
        b.U8(kModOrderTable + i, &pattern);
        highest = std::max(highest, pattern);
    }
    // Patterns count from 0, hence the + 1. With 4 channels a pattern takes 64 * 4 * 4 = 1024
    // bytes, so a highest number of 9 needs 1084 + 10 * 1024 = 11324 bytes before any sample data.
    uint64_t need = kModHeaderBytes + (highest + 1ull) * kModRows * static_cast<uint64_t>(channels) * kModCellBytes;
    for (uint64_t s = 0; s < kModSamples; ++s) {
        uint32_t words = 0;
        b.U16BE(kModFirstSampleHeader + s * kModSampleHeaderBytes + kModSampleLengthField, &words);
        need += words * 2ull;
    }
    // Only a shortfall fails; extra bytes after the last sample are accepted.
    return need <= b.Size();
}

// ---- S3M ---------------------------------------------------------------------

constexpr uint64_t kS3mOrderCount = 0x20;
constexpr uint64_t kS3mOrderTable = 0x60;
constexpr uint64_t kS3mInstrumentBytes = 0x50;
constexpr uint32_t kS3mPcmInstrument = 1;
constexpr uint64_t kS3mMemSegHigh = 0x0D;
constexpr uint64_t kS3mMemSegLow = 0x0E;
constexpr uint64_t kS3mLength = 0x10;
constexpr uint64_t kS3mPack = 0x1E;
constexpr uint64_t kS3mFlags = 0x1F;
constexpr uint32_t kS3mStereo = 2;
constexpr uint32_t kS3mSixteenBit = 4;
constexpr uint64_t kParagraph = 16;
constexpr uint32_t kS3mPatternLengthBytes = 2;

// The first check covers the whole 80-byte header, so the field reads after it cannot fail. Types
// other than PCM are complete once that header is present.
bool S3mInstrumentComplete(const Bytes& b, uint64_t offset) {
    if (!b.Has(offset, kS3mInstrumentBytes)) return false;
    uint32_t type = 0, high = 0, low = 0, length = 0, pack = 0, flags = 0;
    b.U8(offset, &type);
    if (type != kS3mPcmInstrument) return true;
    b.U8(offset + kS3mMemSegHigh, &high);
    b.U16LE(offset + kS3mMemSegLow, &low);
    b.U32LE(offset + kS3mLength, &length);
    b.U8(offset + kS3mPack, &pack);
    b.U8(offset + kS3mFlags, &flags);
    // A packed sample's stored size does not follow from its length.
    if (length == 0 || pack != 0) return true;
    // The length counts sample points per channel, not bytes: 1000 in 16-bit stereo takes 4000
    // bytes.
    uint64_t bytes = length;
    if (flags & kS3mSixteenBit) bytes *= 2;
    if (flags & kS3mStereo) bytes *= 2;
    // The data's position is a 24-bit count of 16-byte paragraphs, split into a high byte and a
    // low word. High 1 and low 0x0200 make 0x10200, which is byte 0x102000.
    uint64_t start = ((static_cast<uint64_t>(high) << 16) | low) * kParagraph;
    return b.Has(start, bytes);
}

bool S3mComplete(const Bytes& b) {
    uint32_t orders = 0, instruments = 0, patterns = 0;
    if (!b.U16LE(kS3mOrderCount, &orders) || !b.U16LE(kS3mOrderCount + 2, &instruments) ||
        !b.U16LE(kS3mOrderCount + 4, &patterns))
        return false;
    // The tables follow each other without gaps: one byte per order, then two per instrument, then
    // two per pattern. With 10 orders and 5 instruments they start at 0x6A and 0x74.
    uint64_t instrumentTable = kS3mOrderTable + orders;
    uint64_t patternTable = instrumentTable + instruments * 2ull;
    // The two pointer tables are adjacent, so one check covers both and the pointer reads in the
    // loops cannot fail.
    if (!b.Has(instrumentTable, (instruments + patterns) * 2ull)) return false;
    for (uint32_t i = 0; i < instruments; ++i) {
        uint32_t para = 0;
        b.U16LE(instrumentTable + i * 2ull, &para);
        // A zero pointer marks an unused slot and is skipped; following it would take the file's
        // own header for an instrument.
        if (para != 0 && !S3mInstrumentComplete(b, para * kParagraph)) return false;
    }
    for (uint32_t p = 0; p < patterns; ++p) {
        uint32_t para = 0, packed = 0;
        b.U16LE(patternTable + p * 2ull, &para);
        if (para == 0) continue;  // an empty pattern
        uint64_t offset = para * kParagraph;
        // The packed length counts its own two bytes.
        if (!b.U16LE(offset, &packed) || !b.Has(offset, std::max(packed, kS3mPatternLengthBytes))) return false;
    }
    return true;
}

// ---- XM ----------------------------------------------------------------------

constexpr uint64_t kXmVersion = 58;
constexpr uint32_t kXmWalkableVersion = 0x0104;  // older files store the parts in another order
constexpr uint64_t kXmHeaderSize = 60;           // counted from this field
constexpr uint64_t kXmPatternCount = 70;
constexpr uint64_t kXmInstrumentCount = 72;
constexpr uint64_t kXmPatternPackedSize = 7;
constexpr uint64_t kXmInstrumentSamples = 27;
constexpr uint64_t kXmSampleHeaderSize = 29;
constexpr uint32_t kXmDefaultSampleHeaderBytes = 40;
constexpr uint64_t kXmSampleCompression = 17;
constexpr uint32_t kXmAdpcm = 0xAD;  // 4-bit deltas after a 16-byte table
constexpr uint64_t kXmAdpcmTable = 16;

// There is no table of offsets here, so the parts are walked in file order. Each header gives the
// distance to the next part, and at holds the start of the part being read.
bool XmComplete(const Bytes& b) {
    uint32_t version = 0, headerSize = 0, patterns = 0, instruments = 0;
    if (!b.U16LE(kXmVersion, &version) || !b.U32LE(kXmHeaderSize, &headerSize) ||
        !b.U16LE(kXmPatternCount, &patterns) || !b.U16LE(kXmInstrumentCount, &instruments))
        return false;
    if (version < kXmWalkableVersion) return true;
    // A header size of 276 puts the first pattern at 60 + 276 = 336.
    uint64_t at = kXmHeaderSize + headerSize;
    for (uint32_t p = 0; p < patterns; ++p) {
        uint32_t length = 0, packed = 0;
        if (!b.U32LE(at, &length) || !b.U16LE(at + kXmPatternPackedSize, &packed)) return false;
        // Steps over the pattern's header and its packed cells: length 9 and packed 100 move on by
        // 109 bytes.
        at += static_cast<uint64_t>(length) + packed;
        // Ending exactly at the end of the data is allowed, since this may be the last part.
        // Stopping at the first overrun also ends the walk early when the counts are false.
        if (at > b.Size()) return false;
    }
    for (uint32_t i = 0; i < instruments; ++i) {
        uint32_t instrumentSize = 0, samples = 0, sampleHeaderSize = 0;
        if (!b.U32LE(at, &instrumentSize)) return false;
        // A header of 27 bytes or less ends before the sample count; samples then stays 0 and the
        // walk just steps over the header.
        if (instrumentSize > kXmInstrumentSamples && !b.U16LE(at + kXmInstrumentSamples, &samples)) return false;
        if (samples > 0 && !b.U32LE(at + kXmSampleHeaderSize, &sampleHeaderSize)) return false;
        // Without a default, a stored size of 0 would put every sample header of the instrument on
        // top of the first.
        if (sampleHeaderSize == 0) sampleHeaderSize = kXmDefaultSampleHeaderBytes;
        uint64_t header = at + instrumentSize;
        // An instrument's sample headers stand together, followed by the data of all its samples.
        // Two headers of 40 bytes put the first data at header + 80.
        uint64_t data = header + static_cast<uint64_t>(samples) * sampleHeaderSize;
        for (uint32_t s = 0; s < samples; ++s) {
            uint64_t sample = header + static_cast<uint64_t>(s) * sampleHeaderSize;
            uint32_t length = 0, compression = 0;
            if (!b.U32LE(sample, &length) || !b.U8(sample + kXmSampleCompression, &compression)) return false;
            // An ADPCM length of 1001 takes 1002 / 2 + 16 = 517 bytes, the odd last value being
            // rounded up to a whole byte. Otherwise the length is already in bytes.
            data += compression == kXmAdpcm ? (length + 1ull) / 2 + kXmAdpcmTable : length;
        }
        at = data;
        if (at > b.Size()) return false;
    }
    return true;
}

// ---- IT ----------------------------------------------------------------------

constexpr uint64_t kItOrderCount = 0x20;
constexpr uint64_t kItOrderTable = 0xC0;
constexpr uint64_t kItSampleHeaderBytes = 0x50;
constexpr uint64_t kItSampleFlags = 0x12;
constexpr uint64_t kItSampleLength = 0x30;
constexpr uint64_t kItSamplePointer = 0x48;
constexpr uint32_t kItHasData = 1;
constexpr uint32_t kItSixteenBit = 2;
constexpr uint32_t kItStereo = 4;
constexpr uint32_t kItCompressed = 8;
constexpr uint64_t kItPatternHeaderBytes = 8;

bool ItSampleComplete(const Bytes& b, uint64_t offset) {
    if (!b.Has(offset, kItSampleHeaderBytes)) return false;
    uint32_t flags = 0, length = 0, pointer = 0;
    b.U8(offset + kItSampleFlags, &flags);
    b.U32LE(offset + kItSampleLength, &length);
    b.U32LE(offset + kItSamplePointer, &pointer);
    // Without the data flag, or with length 0, the pointer means nothing and is not checked.
    if (!(flags & kItHasData) || length == 0) return true;
    // A compressed sample's stored size is only known by decoding it.
    if (flags & kItCompressed) return pointer < b.Size();
    // As in S3M, the length is per channel and in sample points: 500 in 16-bit stereo takes 2000
    // bytes.
    uint64_t bytes = length;
    if (flags & kItSixteenBit) bytes *= 2;
    if (flags & kItStereo) bytes *= 2;
    return b.Has(pointer, bytes);
}

bool ItComplete(const Bytes& b) {
    uint32_t orders = 0, instruments = 0, samples = 0, patterns = 0;
    if (!b.U16LE(kItOrderCount, &orders) || !b.U16LE(kItOrderCount + 2, &instruments) ||
        !b.U16LE(kItOrderCount + 4, &samples) || !b.U16LE(kItOrderCount + 6, &patterns))
        return false;
    // The instrument pointers are stepped over, not followed. With 10 orders, 2 instruments and 3
    // samples, the sample table starts at 192 + 10 + 8 = 210 and the pattern table at 222.
    uint64_t sampleTable = kItOrderTable + orders + instruments * 4ull;
    uint64_t patternTable = sampleTable + samples * 4ull;
    if (!b.Has(sampleTable, (samples + patterns) * 4ull)) return false;
    for (uint32_t s = 0; s < samples; ++s) {
        uint32_t offset = 0;
        b.U32LE(sampleTable + s * 4ull, &offset);
        if (offset != 0 && !ItSampleComplete(b, offset)) return false;
    }
    for (uint32_t p = 0; p < patterns; ++p) {
        uint32_t offset = 0, packed = 0;
        b.U32LE(patternTable + p * 4ull, &offset);
        if (offset == 0) continue;  // an empty pattern
        // Unlike in S3M, the packed length leaves out the pattern's own header: a value of 100
        // needs 108 bytes from offset.
        if (!b.U16LE(offset, &packed) || !b.Has(offset + kItPatternHeaderBytes, packed)) return false;
    }
    return true;
}

}  // namespace

bool ModuleDataComplete(const void* data, size_t size) {
    if (!data) return true;
    Bytes b(data, size);
    // The MOD tag is tried last, so data with one of the other signatures is never measured as a
    // MOD, whatever its bytes at 1080 hold.
    if (b.Matches(0, "Extended Module: ")) return XmComplete(b);
    if (b.Matches(0, "IMPM")) return ItComplete(b);
    if (b.Matches(44, "SCRM")) return S3mComplete(b);
    if (int channels = ModChannels(b)) return ModComplete(b, channels);
    return true;
}

}  // namespace platform::audio
