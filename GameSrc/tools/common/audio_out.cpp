/*
 * Turns float samples into complete WAV or Ogg Vorbis files. Both writers refuse an empty sound,
 * build the whole file in a string and hand it to WriteWholeFile at the end, so an encoder failure
 * leaves no partial file. The Ogg path runs samples through the Vorbis analysis, packets and then
 * pages, and must send the three header packets before any audio.
 */
#include "audio_out.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vorbis/vorbisenc.h>

#include "tool_error.h"

namespace tools {

namespace {

// Lowest byte first, as RIFF needs on any machine: 0x11223344 goes out as 44 33 22 11.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

// The same serial for every file keeps the output reproducible.
constexpr int kOggSerial = 0x46726F77;

}  // namespace

void WriteWav(const std::string& path, const std::vector<float>& samples, int rate, int channels) {
    if (samples.empty()) Fail("sound '%s' has no samples", path.c_str());
    // Two bytes per sample; samples.size() already counts every channel.
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out;
    out += "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36.
    PutU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, static_cast<uint16_t>(channels));
    PutU32(out, static_cast<uint32_t>(rate));
    PutU32(out, static_cast<uint32_t>(rate * channels * 2));
    PutU16(out, static_cast<uint16_t>(channels * 2));
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataBytes);
    for (float s : samples) {
        // Clamping comes first so the result fits 16 bits: 0.5 becomes 16384, and -1 becomes
        // -32767, never -32768.
        int v = static_cast<int>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    WriteWholeFile(path, out);
}

void WriteOgg(const std::string& path, const std::vector<float>& samples, int rate, int channels,
              float quality) {
    if (samples.empty()) Fail("sound '%s' has no samples", path.c_str());
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0)
        Fail("the Vorbis encoder refuses %d channels at %d Hz for '%s'", channels, rate, path.c_str());
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "furrowly content tools");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kOggSerial);

    std::string out;
    // Without force, libogg gives out a page once enough data has gathered; with force it also
    // gives out a partly filled one.
    auto flushPages = [&](bool force) {
        ogg_page page;
        while (force ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            out.append(reinterpret_cast<const char*>(page.header), page.header_len);
            out.append(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    };

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Vorbis audio must begin on a fresh page, so the headers are forced out here.
    flushPages(true);

    // A trailing incomplete frame is dropped by the division.
    const size_t frames = samples.size() / channels;
    constexpr size_t kChunk = 4096;
    size_t position = 0;
    bool finished = false;
    // For 10000 frames the passes take 4096, 4096, 1808 and then 0; the zero tells the encoder
    // that the input has ended, so it releases its last blocks.
    while (!finished) {
        size_t count = std::min(kChunk, frames - position);
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (size_t i = 0; i < count; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = std::clamp(samples[(position + i) * channels + c], -1.0f, 1.0f);
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            position += count;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is taken here because the bitrate manager hands packets out below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                flushPages(false);
                if (packet.e_o_s) finished = true;
            }
        }
        // Ends the loop even if no packet carried the end-of-stream mark.
        if (count == 0) finished = true;
    }
    flushPages(true);

    // The info goes last because the encoder state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    WriteWholeFile(path, out);
}

}  // namespace tools
