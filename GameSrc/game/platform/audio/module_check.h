// module_check.h — whether tracker module data (MOD, S3M, XM, IT) holds
// everything its own header says it does. libopenmpt plays a cut-off module
// with silence for the missing part; the sound layer refuses it instead.
#pragma once

#include <cstddef>

namespace platform::audio {

// False when the data is a MOD, S3M, XM or IT module that ends before the
// patterns and samples its header describes; true for complete modules and
// for anything else (libopenmpt decides about those). Safe on any bytes.
bool ModuleDataComplete(const void* data, size_t size);

}  // namespace platform::audio
