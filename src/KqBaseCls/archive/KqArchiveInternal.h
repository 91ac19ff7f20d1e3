// Shared by the archive's source files.
#pragma once

namespace KqArchive
{
/// The memory register's source-file tag of every allocation of the archive.
inline constexpr const char* kTag = ".\\KqBaseCls\\KqArchiveBase";
} // namespace KqArchive
