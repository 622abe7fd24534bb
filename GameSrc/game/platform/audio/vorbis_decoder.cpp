// vorbis_decoder.cpp — libvorbisfile over a memory block.
#include "vorbis_decoder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace platform::audio {

namespace {

// Reads Ogg Vorbis data from a block of memory through libvorbisfile. Open first walks the page
// structure, then hands the library three callbacks that work on one shared OggMemoryReader, and
// rejects unsuitable formats before returning a decoder. Read and Seek then drive the library and
// keep position_, failed_ and atEnd_ in step with it. The bytes are not copied, so the caller's
// block must outlive the decoder.
constexpr size_t kPageHeaderBytes = 27;
constexpr uint8_t kPageEndOfStream = 4;
// Damaged pages are skipped by the library; give up after this many in a row.
constexpr int kMaxHolesInARow = 64;

size_t ReadMemory(void* ptr, size_t size, size_t count, void* source) {
    auto* r = static_cast<OggMemoryReader*>(source);
    if (size == 0 || count == 0) return 0;
    size_t wanted = size * count;
    // The division undoes the product, so a size times count that wrapped around is refused.
    if (wanted / size != count) return 0;
    // The subtraction cannot wrap because SeekMemory never lets pos go beyond size.
    size_t n = std::min(wanted, r->size - r->pos);
    std::memcpy(ptr, r->data + r->pos, n);
    r->pos += n;
    return n / size;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* r = static_cast<OggMemoryReader*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(r->pos);
    else if (whence == SEEK_END) base = static_cast<ogg_int64_t>(r->size);
    else if (whence != SEEK_SET) return -1;
    ogg_int64_t target = base + offset;
    // A target equal to size is allowed: the library seeks to the end to learn how long the file
    // is.
    if (target < 0 || target > static_cast<ogg_int64_t>(r->size)) return -1;
    r->pos = static_cast<size_t>(target);
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<OggMemoryReader*>(source)->pos);
}

}  // namespace

bool VorbisDecoder::PagesComplete(const uint8_t* data, size_t size) {
    size_t pos = 0;
    bool endOfStream = false;
    while (pos < size) {
        const uint8_t* page = data + pos;
        size_t left = size - pos;
        if (left < kPageHeaderBytes || std::memcmp(page, "OggS", 4) != 0 || page[4] != 0) return false;
        size_t segments = page[26];
        if (left < kPageHeaderBytes + segments) return false;
        size_t body = 0;
        // The segment table holds one length byte per segment and the body is their sum: 3
        // segments of 255, 255 and 10 make 520 bytes, so the page takes 27 + 3 + 520 = 550.
        for (size_t i = 0; i < segments; ++i) body += page[kPageHeaderBytes + i];
        size_t pageBytes = kPageHeaderBytes + segments + body;
        if (left < pageBytes) return false;
        // Overwritten by each page, so only the last one decides. Chained files with several end
        // pages therefore pass.
        endOfStream = (page[5] & kPageEndOfStream) != 0;
        pos += pageBytes;
    }
    return pos > 0 && endOfStream;
}

std::unique_ptr<VorbisDecoder> VorbisDecoder::Open(const uint8_t* data, size_t size) {
    if (!data || !PagesComplete(data, size)) return nullptr;
    std::unique_ptr<VorbisDecoder> decoder(new VorbisDecoder());
    // The library keeps this address. The decoder lives on the heap, so moving the unique_ptr does
    // not move the reader.
    decoder->reader_ = {data, size, 0};
    ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    if (ov_open_callbacks(&decoder->reader_, &decoder->file_, nullptr, 0, callbacks) != 0) return nullptr;
    // Set only after a successful open, so the destructor clears the library's state just when
    // there is some. The early returns below rely on this too.
    decoder->fileOpen_ = true;

    vorbis_info* info = ov_info(&decoder->file_, -1);
    ogg_int64_t total = ov_pcm_total(&decoder->file_, -1);
    if (!info || info->channels < 1 || info->channels > 2) return nullptr;
    if (info->rate < kMinFileRate || info->rate > kMaxFileRate || total <= 0) return nullptr;
    // Every link of a chained file must have the first link's layout.
    for (int link = 1; link < ov_streams(&decoder->file_); ++link) {
        vorbis_info* other = ov_info(&decoder->file_, link);
        if (!other || other->channels != info->channels || other->rate != info->rate) return nullptr;
    }
    decoder->rate_ = static_cast<int>(info->rate);
    decoder->channels_ = info->channels;
    decoder->lengthFrames_ = static_cast<uint64_t>(total);
    return decoder;
}

VorbisDecoder::~VorbisDecoder() {
    if (fileOpen_) ov_clear(&file_);
}

int VorbisDecoder::Read(int16_t* out, int frames) {
    if (failed_ || atEnd_ || frames <= 0) return 0;
    const int frameBytes = channels_ * static_cast<int>(sizeof(int16_t));
    int done = 0;
    int holes = 0;
    while (done < frames) {
        int link = 0;
        // Asks for little-endian, 2-byte, signed samples. One call may deliver less than
        // requested, hence the loop.
        long got = ov_read(&file_, reinterpret_cast<char*>(out + done * channels_),
                           (frames - done) * frameBytes, 0, 2, 1, &link);
        if (got == 0) break;  // end of the file
        // The 65th hole in a row falls through to the error branch below; any decoded data resets
        // the count.
        if (got == OV_HOLE && ++holes <= kMaxHolesInARow) continue;
        if (got < 0) {
            // Frames decoded before the error are still returned by this call; later calls give 0
            // until a Seek succeeds.
            failed_ = true;
            break;
        }
        holes = 0;
        done += static_cast<int>(got / frameBytes);
    }
    position_ += static_cast<uint64_t>(done);
    return done;
}

bool VorbisDecoder::Seek(uint64_t frame) {
    frame = std::min(frame, lengthFrames_);
    if (frame == lengthFrames_) {
        // The end itself is not a seekable point in every file.
        atEnd_ = true;
    } else {
        // A failed seek returns before the flags and position_ are touched.
        if (ov_pcm_seek(&file_, static_cast<ogg_int64_t>(frame)) != 0) return false;
        atEnd_ = false;
    }
    failed_ = false;
    position_ = frame;
    return true;
}

}  // namespace platform::audio
