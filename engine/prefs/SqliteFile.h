#pragma once
#include <filesystem>
#include <string>

// File-level care for the game's SQLite stores (preferences, game services, outbox):
// checks made before SQLite sees a file, and moving a damaged file aside without ever
// replacing anything.
namespace rv::sqlitefile {

/// How long a store waits for another process's commit (milliseconds): long enough to ride
/// one out, short enough not to stall a frame for long when another instance holds the file.
inline constexpr int kBusyTimeoutMs = 500;

/// The companions SQLite keeps next to a database file.
inline constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

/// Whether anything (a file, a link, even a broken one) stands at `p`.
bool Exists(const std::filesystem::path& p);
/// `p` with `suffix` appended to its file name.
std::filesystem::path WithSuffix(const std::filesystem::path& p, const char* suffix);
/// Why `file` must not be handed to SQLite (it silently discards a journal or log it cannot
/// match, and takes garbage for an empty database); empty when it may open it.
std::string PreCheck(const std::filesystem::path& file);
/// Renames `file` and its companions to a free `<file>.corrupt-<UTC time>[-n]` name, which
/// is returned in `aside`. Never replaces an existing file. false with `err` set on failure.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& aside, std::string& err);

}  // namespace rv::sqlitefile
