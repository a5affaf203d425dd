#pragma once
// Runs the game's binary as a player would, for tests of exit statuses and messages.
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace prueba {

inline std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct RunResult {
  int status;  // exit status, -1 when killed by a signal
  std::string err;
};

// `env` goes before the binary ("NAME=value", "env -u NAME"); stderr is kept in `errFile`.
inline RunResult runBinary(const std::string& env, const std::string& args,
                           const std::filesystem::path& errFile) {
  std::string cmd = env + " " + BRAKMOOR_BINARY + " " + args + " >/dev/null 2>" + errFile.string();
  int rc = std::system(cmd.c_str());
  return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, readAll(errFile)};
}

}  // namespace prueba
