// audio_out.h — writing synthesised sound: 16-bit PCM WAV files and Ogg Vorbis
// files (libvorbis encoder, fixed stream serial so the bytes never change).
#pragma once

#include <string>
#include <vector>

namespace tools {

// Interleaved samples in -1..1; values outside are clipped.
void WriteWav(const std::string& path, const std::vector<float>& samples, int rate, int channels);
void WriteOgg(const std::string& path, const std::vector<float>& samples, int rate, int channels,
              float quality);

}  // namespace tools
