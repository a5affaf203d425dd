#pragma once
// The frame loop of a whole run: backend, stage, scripted input, screenshots and dumps.
#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/RunOptions.h"

namespace plat {

class Stage;

// A run that cannot go on: bad script, unwritable output. Exit status 2.
struct RunError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The exit status of a run whose frame failed with an exception (a broken invariant).
constexpr int kInternalErrorStatus = 3;

using StartGame = std::function<void(const std::shared_ptr<Stage>&, const RunOptions&)>;

// Runs the game until the user quits (window) or the frames or the script end (headless).
// Returns the process exit status: 0, or kInternalErrorStatus when a frame threw (the message is
// on stderr, the save left as it was, a crash report beside it).
int runGame(const RunOptions& options, const StartGame& start);

// The asset folder this run reads: the option, else the build's.
std::string assetFolder(const RunOptions& options);

// Per-frame work outside the display list (the audio clock and its end events), run at the start
// of each frame with the frame's time, before the stage's frame.
void addFrameHook(std::function<void(double seconds)> hook);
// Run once when the loop ends, before the platform shuts down (newest first).
void addShutdownHook(std::function<void()> hook);
void clearFrameHooks();

}  // namespace plat
