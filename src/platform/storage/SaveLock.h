#pragma once
// The advisory lock that lets one copy of the game at a time write a save: `flock` on a lock file
// beside it, or in a browser the page's Web Lock, taken before the game starts.
#include <filesystem>
#include <string>

namespace plat {

class SaveLock {
 public:
  enum class State {
    Held,       // this copy may write
    InUse,      // another copy holds it
    Unlocked,   // no lock could be had (no lock file, no lock support): writes go on unguarded
  };
  struct Result {
    State state;
    std::string problem;  // why, when not held
  };

  // Takes the lock of that file for the rest of the run; a second call for it answers at once.
  static Result take(const std::filesystem::path& lockFile);
  // Lets every lock go (a new save folder).
  static void releaseAll();
};

}  // namespace plat
