/*
 * Saves a surface as a PNG in two stages: encode fills a memory buffer through a custom SDL
 * stream, then writePngFile puts the bytes on disk. Encoding comes first, so a failure there
 * leaves the disk untouched. When a write fails, its errno is kept before cleanup runs, and fail
 * turns that code into the exception.
 */
#include "platform/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/storage/WriteFully.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

// An SDL stream that grows a byte buffer.
struct MemoryOut {
  std::string bytes;
  size_t pos = 0;
};

Sint64 memSize(SDL_RWops* rw) {
  return Sint64(static_cast<MemoryOut*>(rw->hidden.unknown.data1)->bytes.size());
}

Sint64 memSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  auto* m = static_cast<MemoryOut*>(rw->hidden.unknown.data1);
  Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(m->pos) : Sint64(m->bytes.size());
  Sint64 to = base + offset;
  if (to < 0) return -1;
  m->pos = size_t(to);
  return to;
}

size_t memRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t memWrite(SDL_RWops* rw, const void* p, size_t size, size_t n) {
  auto* m = static_cast<MemoryOut*>(rw->hidden.unknown.data1);
  size_t len = size * n;
  // Only a write past the end grows the buffer: with 10 bytes, position 8 and 4 new bytes it
  // becomes 12, and the bytes at 8 and 9 are overwritten.
  if (m->bytes.size() < m->pos + len) m->bytes.resize(m->pos + len);
  std::memcpy(m->bytes.data() + m->pos, p, len);
  m->pos += len;
  return n;
}

int memClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

std::string encode(SDL_Surface* surface, const std::string& path) {
  MemoryOut out;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) throw std::runtime_error("Cannot write screenshot '" + path + "': out of memory");
  rw->size = memSize;
  rw->seek = memSeek;
  rw->read = memRead;
  rw->write = memWrite;
  rw->close = memClose;
  rw->hidden.unknown.data1 = &out;
  // The 1 makes SDL_image close the stream, which frees rw through memClose; the bytes stay in
  // out.
  if (IMG_SavePNG_RW(surface, rw, 1) != 0)
    throw std::runtime_error("Cannot write screenshot '" + path + "': " + IMG_GetError());
  return std::move(out.bytes);
}

void fail(const std::string& path, int err) {
  throw std::runtime_error("Cannot write screenshot '" + path + "': " + std::strerror(err));
}

}  // namespace

void writePngFile(SDL_Surface* surface, const std::string& path) {
  const std::string bytes = encode(surface, path);
  std::error_code ec;
  fs::path target = path;
  // The link is followed first, since a rename would replace the link itself, not the file it
  // points to.
  if (fs::is_symlink(fs::symlink_status(target, ec))) target = fs::canonical(target, ec);
  auto st = fs::status(target, ec);
  if (fs::exists(st) && !fs::is_regular_file(st)) {
    // A device or a pipe: no temporary file can be renamed over it.
    int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) fail(path, errno);
    bool ok = writeFully(fd, bytes.data(), bytes.size());
    // Saved before close, which can change errno.
    int err = errno;
    if (::close(fd) != 0 && ok) fail(path, errno);
    if (!ok) fail(path, err);
    return;
  }
  // The temporary file sits in the target's directory because rename can't cross file systems.
  std::string tmpl = target.string() + ".tmp-XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) fail(path, errno);
  // fsync comes before the rename, so that the final name does not point at data that has not
  // reached the disk.
  bool ok = writeFully(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  // mkstemp makes the file private; a screenshot is an ordinary file.
  if (ok) ::chmod(name.data(), 0644);
  if (ok && ::rename(name.data(), target.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  // Failures after mkstemp meet here so that the temporary file is removed; err already holds the
  // cause.
  if (!ok) {
    ::unlink(name.data());
    fail(path, err);
  }
}

}  // namespace plat
