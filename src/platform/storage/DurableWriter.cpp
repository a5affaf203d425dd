#include "platform/storage/DurableWriter.h"

#include <utility>

namespace plat {

DurableWriter& DurableWriter::instance() {
  static DurableWriter w;
  return w;
}

DurableWriter::~DurableWriter() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  work_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void DurableWriter::setInBackground(bool on) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  on = false;  // a browser build without threads cannot start one: its saves stay in the frame
#endif
  if (!on) wait();
  std::lock_guard lock(mutex_);
  background_ = on;
  // Started here, before play: making a thread costs a frame's time.
  if (on && !thread_.joinable()) thread_ = std::thread([this] { run(); });
}

bool DurableWriter::write(Job job) {
  if (!background_) {
    wait();
    const bool ok = job();
    std::lock_guard lock(mutex_);
    return !std::exchange(failed_, false) && ok;
  }
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(job));
  work_.notify_one();
  return !std::exchange(failed_, false);
}

void DurableWriter::wait() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void DurableWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    // Stopping still finishes what was queued: each job is a save the game was told had worked.
    if (queue_.empty()) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    const bool ok = job();
    job = nullptr;  // its text goes here, not under the lock
    lock.lock();
    busy_ = false;
    if (!ok) failed_ = true;
    if (queue_.empty()) idle_.notify_all();
  }
}

}  // namespace plat
