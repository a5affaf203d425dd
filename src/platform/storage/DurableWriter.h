#pragma once
// Runs the file work of saves in order. Making, syncing and renaming the files costs the kernel
// most of a millisecond of processor time (and the disk several more of waiting), so during play
// it goes on a thread of its own while the frame goes on; what is saved is taken beforehand.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace plat {

class DurableWriter {
 public:
  // The file work of one save: empty when it worked, else what failed ("x: No space left").
  using Job = std::function<std::string()>;

  // What the saves that ended since the last look came to.
  struct Outcome {
    int ended = 0;
    int failed = 0;
    bool lastFailed = false;
    std::string firstProblem;  // of the first that failed
  };

  static DurableWriter& instance();
  // Off (the default): write() runs the job before it returns. Turning it off waits for the
  // queued jobs.
  void setInBackground(bool on);
  bool inBackground() const { return background_; }

  // Runs the job now, or queues it during play. False only when it ran here and failed; either
  // way its outcome is told by takeOutcome. The first failure after a save that worked (or the
  // first of the run) is written to stderr as soon as it is known, on whichever thread.
  bool write(Job job);
  // Until every queued job is done: before a file is read or its folder changed.
  void wait();
  // The outcome of the saves ended since the last call.
  Outcome takeOutcome();
  // Whether the last save to end failed: said at exit, the progress since is not on disk.
  bool lastFailed();

  ~DurableWriter();

 private:
  void run();
  // Under the lock.
  void record(const std::string& problem);

  bool background_ = false;
  std::mutex mutex_;
  std::condition_variable work_, idle_;
  std::deque<Job> queue_;
  bool busy_ = false, stop_ = false, failing_ = false;
  Outcome outcome_;
  std::thread thread_;
};

}  // namespace plat
