#pragma once
// Sound files that are not there at start but can be brought on demand: the browser page fetches
// its music when a track is first played instead of before the first frame. The audio layer asks
// for a file when a playback needs it and polls once a frame until it has come or failed.
#include <memory>
#include <string>

namespace plat {

class SoundFetch {
 public:
  enum class State { Fetching, Arrived, Failed };

  virtual ~SoundFetch() = default;
  // Whether this missing file can be brought.
  virtual bool offers(const std::string& path) const = 0;
  // Starts bringing the file to its path; again after a failure tries anew.
  virtual void fetch(const std::string& path) = 0;
  virtual State state(const std::string& path) const = 0;
  // A playback waiting for the file now plays it.
  virtual void started(const std::string& path) { (void)path; }
};

// The page's fetch of its music in the browser build; none elsewhere.
std::unique_ptr<SoundFetch> browserSoundFetch();

}  // namespace plat
