// pcm_decoder.cpp — picks the decoder by the file's signature.
#include "pcm_decoder.h"

#include "vorbis_decoder.h"
#include "wav_decoder.h"

#include <cstring>

namespace platform::audio {

std::unique_ptr<PcmDecoder> OpenPcmDecoder(const void* data, size_t size) {
    // Both signatures are four bytes long, so shorter data is refused before a compare could read
    // past its end. The chosen decoder's Open result is returned unchanged, null included.
    if (!data || size < 4) return nullptr;
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (std::memcmp(bytes, "RIFF", 4) == 0) return WavDecoder::Open(bytes, size);
    if (std::memcmp(bytes, "OggS", 4) == 0) return VorbisDecoder::Open(bytes, size);
    return nullptr;
}

}  // namespace platform::audio
