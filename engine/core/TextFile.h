#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rv {

/// Size caps of the files the game reads from outside, in bytes. Far above anything the game
/// writes or ships; they keep a wrong file (a device, a log, a disk image) from filling memory.
inline constexpr size_t kMaxScriptBytes = 16u << 20;
inline constexpr size_t kMaxResourceBytes = 16u << 20;
inline constexpr size_t kMaxPackageListBytes = 4u << 20;

/// The whole contents of `file`, which must be a regular file (a link to one is followed) of at
/// most `maxBytes`. Anything else gives nothing and `error` (when given) one line naming the
/// file and what was wrong: "… is not a regular file", "… is larger than 16 MiB", "… cannot be
/// read: <reason>". Never blocks on a FIFO or a device, and never reads more than maxBytes + 1
/// bytes, even from a file that grows while it is read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, size_t maxBytes, std::string* error);

/// Writes `bytes` as the whole of `file` (created with mode 0644 less the umask, or truncated),
/// checking every write and the close. A symbolic link or a hard link in the file's place is
/// refused, never written through. On failure returns false with `error` "cannot write
/// <file>: <reason>" and removes what was written of a regular file.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string* error);

}  // namespace rv
