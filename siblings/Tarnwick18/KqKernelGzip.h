// gzip (RFC 1952) compression of one memory block into another.
#pragma once

#include "Tarnwick18Api.h"

namespace KqKernel
{
namespace Fun
{
// Both take the source block and its length, the target buffer and, in *targetLength, the target's
// capacity. They return 0 on success with the produced size in *targetLength, and otherwise a non-zero
// zlib status (Z_BUF_ERROR when the result does not fit, Z_DATA_ERROR for a damaged stream,
// Z_STREAM_ERROR for a null argument), leaving *targetLength unchanged.

/// Compresses the source into one gzip member with the default level.
TARNWICK_API int gzcompress(const unsigned char* source, unsigned long sourceLength, unsigned char* target,
                            unsigned long* targetLength);
/// Decompresses a gzip stream of one or more members, or a zlib stream. The whole source must be
/// consumed: bytes after the last member make it fail.
TARNWICK_API int gzdecompress(const unsigned char* source, unsigned long sourceLength, unsigned char* target,
                              unsigned long* targetLength);
} // namespace Fun
} // namespace KqKernel
