#include "platform/storage/DurableWriter.h"

#include <iostream>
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
    const std::string problem = job();
    std::lock_guard lock(mutex_);
    record(problem);
    return problem.empty();
  }
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(job));
  work_.notify_one();
  return true;
}

void DurableWriter::record(const std::string& problem) {
  ++outcome_.ended;
  outcome_.lastFailed = !problem.empty();
  if (problem.empty()) {
    failing_ = false;
    return;
  }
  if (outcome_.failed++ == 0) outcome_.firstProblem = problem;
  // Once per failing stretch: a save a click would otherwise repeat the same line.
  if (!std::exchange(failing_, true))
    std::cerr << "brakmoor: storage: " << problem << "; progress is not kept until a save works\n";
}

DurableWriter::Outcome DurableWriter::takeOutcome() {
  std::lock_guard lock(mutex_);
  Outcome o = std::move(outcome_);
  outcome_ = Outcome{};
  return o;
}

bool DurableWriter::lastFailed() {
  std::lock_guard lock(mutex_);
  return failing_;
}

void DurableWriter::wait() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void DurableWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    // Stopping still finishes what was queued: each job is a save the game was told was taken.
    if (queue_.empty()) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    const std::string problem = job();
    job = nullptr;  // its text goes here, not under the lock
    lock.lock();
    busy_ = false;
    record(problem);
    if (queue_.empty()) idle_.notify_all();
  }
}

}  // namespace plat
