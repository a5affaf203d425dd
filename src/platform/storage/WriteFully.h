#pragma once
// Writing a whole buffer to a file descriptor, across short writes and interruptions.
#include <cstddef>

namespace plat {

// True when every byte went out; otherwise false with errno set (ENOSPC for a write of nothing).
bool writeFully(int fd, const void* data, size_t size);

}  // namespace plat
