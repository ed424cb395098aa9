#include "engine/core/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace rv {
namespace {

std::string SizeText(size_t bytes) {
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return fmt::format("{} MiB", bytes >> 20);
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return fmt::format("{} KiB", bytes >> 10);
  return fmt::format("{} bytes", bytes);
}

// Closes the descriptor on every way out.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, size_t maxBytes, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<std::string> {
    if (error) *error = file.string() + ": " + why;
    return std::nullopt;
  };
  // O_NONBLOCK: opening a FIFO with no writer would wait for one forever.
  Fd f{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
  if (f.fd < 0) return fail(std::string("cannot be read: ") + std::strerror(errno));
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) return fail(std::string("cannot be read: ") + std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return fail("is not a regular file");
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) return fail("is larger than " + SizeText(maxBytes));
  std::string text;
  text.resize(static_cast<size_t>(st.st_size));
  size_t got = 0;
  for (;;) {
    // One byte more than the cap tells a file that grew past it from one that ends there.
    if (got == text.size()) text.resize(std::min(maxBytes + 1, std::max<size_t>(text.size() * 2, 4096)));
    const ssize_t n = ::read(f.fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(std::string("cannot be read: ") + std::strerror(errno));
    if (n == 0) break;
    got += static_cast<size_t>(n);
    if (got > maxBytes) return fail("is larger than " + SizeText(maxBytes));
  }
  text.resize(got);
  return text;
}

bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
  auto fail = [&](int err) {
    if (error) *error = "cannot write " + file.string() + ": " + std::strerror(err);
    return false;
  };
  // Never through a link: one planted where the game writes would have it write elsewhere. The
  // file is emptied only once it is known to be no other file's name as well (a hard link).
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0 && errno == ELOOP) {
    if (error) *error = "cannot write " + file.string() + ": it is a symbolic link, which is never written through";
    return false;
  }
  if (fd < 0) return fail(errno);
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (regular && st.st_nlink > 1) {
    ::close(fd);
    if (error) *error = "cannot write " + file.string() + ": it has other names (a hard link), which are never written through";
    return false;
  }
  if (regular && ::ftruncate(fd, 0) != 0) {
    const int err = errno;
    ::close(fd);
    return fail(err);
  }
  int err = 0;
  for (size_t done = 0; done < bytes.size() && !err;) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      err = n < 0 ? errno : EIO;
    else
      done += static_cast<size_t>(n);
  }
  // A network or full file system may report a failed write only at close.
  if (::close(fd) != 0 && !err) err = errno;
  if (!err) return true;
  if (regular) ::unlink(file.c_str());
  return fail(err);
}

}  // namespace rv
