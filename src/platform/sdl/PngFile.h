#pragma once
// Screenshots on disk: written whole or not at all, and any failure is an error.
#include <string>

struct SDL_Surface;

namespace plat {

// Encodes the surface as a PNG in memory, then writes it to a temporary file beside `path`,
// flushes, closes and renames it over `path`. A path that is not a regular file (a device, a
// pipe) is written in place. Throws std::runtime_error naming the path on any failure.
void writePngFile(SDL_Surface* surface, const std::string& path);

}  // namespace plat
