// atomic_file.h — replacing a file's contents so that a crash or a power loss
// during the write leaves either the old or the new contents on disk, never a
// cut-off mix: the new contents go into a file beside it, are flushed to the
// disk, and that file is then renamed over the old one.
#pragma once

#include <string>

// Writes contents to nativePath (a UTF-8 path with "/" separators) through
// "<nativePath>.tmp". False when any step fails; the old file is then untouched
// and the temporary file removed.
bool ReplaceFileAtomically(const std::string& nativePath, const std::string& contents);
