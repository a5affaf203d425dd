/*
 * Takes an exclusive lock per save file and remembers the answer by path. The browser is asked
 * first; where it gives no answer, native builds use flock on a file created if needed.
 */
#include "platform/storage/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "platform/web/Browser.h"

namespace plat {

namespace {

// Open lock files by path: a second open of the same file would be refused by our own lock.
std::map<std::filesystem::path, SaveLock::Result>& taken() {
  static std::map<std::filesystem::path, SaveLock::Result> locks;
  return locks;
}

std::map<std::filesystem::path, int>& descriptors() {
  static std::map<std::filesystem::path, int> fds;
  return fds;
}

SaveLock::Result lockFile(const std::filesystem::path& file) {
  if (auto page = browserHoldsSaveLock()) {
    if (*page) return {SaveLock::State::Held, ""};
    return {SaveLock::State::InUse, "another page of this site holds the save"};
  }
#ifdef __EMSCRIPTEN__
  (void)file;
  return {SaveLock::State::Unlocked, "this browser has no Web Locks"};
#else
  // A symbolic link as the last path component is refused, and programs started from here do not
  // inherit the descriptor.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return {SaveLock::State::Unlocked, std::strerror(errno)};
  int rc;
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Kept because close may overwrite errno.
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return {SaveLock::State::InUse, "another copy of the game holds " + file.string()};
    return {SaveLock::State::Unlocked, std::strerror(err)};
  }
  // The lock lasts while this descriptor stays open.
  descriptors()[file] = fd;
  return {SaveLock::State::Held, ""};
#endif
}

}  // namespace

SaveLock::Result SaveLock::take(const std::filesystem::path& file) {
  auto it = taken().find(file);
  // Refusals are remembered too, so a path is tried again only after releaseAll.
  if (it != taken().end()) return it->second;
  return taken()[file] = lockFile(file);
}

void SaveLock::releaseAll() {
  for (auto& [file, fd] : descriptors()) ::close(fd);
  descriptors().clear();
  taken().clear();
}

}  // namespace plat
