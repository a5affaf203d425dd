#pragma once
// Runs the file work of saves in order. Making, syncing and renaming the files costs the kernel
// most of a millisecond of processor time (and the disk several more of waiting), so during play
// it goes on a thread of its own while the frame goes on; what is saved is taken beforehand.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace plat {

class DurableWriter {
 public:
  // The file work of one save; false when it failed.
  using Job = std::function<bool()>;

  static DurableWriter& instance();
  // Off (the default): write() runs the job before it returns. Turning it off waits for the
  // queued jobs.
  void setInBackground(bool on);
  bool inBackground() const { return background_; }

  // False when the job failed here and now, or when one in the background failed since the last
  // call: such a failure is reported by the next save.
  bool write(Job job);
  // Until every queued job is done: before a file is read or its folder changed.
  void wait();

  ~DurableWriter();

 private:
  void run();

  bool background_ = false;
  std::mutex mutex_;
  std::condition_variable work_, idle_;
  std::deque<Job> queue_;
  bool busy_ = false, stop_ = false, failed_ = false;
  std::thread thread_;
};

}  // namespace plat
