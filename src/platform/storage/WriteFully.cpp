/*
 * Repeats the write on the unsent remainder until nothing is left or a call fails.
 */
#include "platform/storage/WriteFully.h"

#include <unistd.h>

#include <cerrno>

namespace plat {

bool writeFully(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t w = ::write(fd, p, size);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      // A zero return sets no errno, so the caller is given a definite one.
      if (w == 0) errno = ENOSPC;
      return false;
    }
    p += w;
    size -= size_t(w);
  }
  return true;
}

}  // namespace plat
