/*
 * Collects what is known about a failed frame into one JSON object and stores it as a pair of
 * files, the report and a script that replays the input. The context callback lives in a
 * process-wide slot, set and cleared from outside and read while the report is gathered. Gathering
 * touches no files; writing takes the finished JSON, picks a name free for both files and hands
 * back errors as text.
 */
#include "platform/CrashReport.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

#include "platform/headless/StateDump.h"
#include "platform/storage/WriteFully.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

// A function-local static is built on first use, so setting the context works even during static
// initialisation.
std::function<std::string()>& contextProvider() {
  static std::function<std::string()> provider;
  return provider;
}

nlohmann::json describe(const RunOptions& o) {
  nlohmann::json j = {{"headless", o.headless}, {"system", o.system},   {"level", o.level},
                      {"frameRate", o.frameRate}, {"autoplay", o.autoplay},
                      {"autoplayCampaign", o.autoplayCampaign},
                      {"stage", {{"width", o.stageWidth}, {"height", o.stageHeight}}}};
  // Optional settings get a key only when chosen, so a missing key means the default. An empty
  // device language that was set explicitly is still recorded.
  if (o.challenge > 0) j["challenge"] = o.challenge;
  if (o.seed) j["seed"] = *o.seed;
  if (o.deviceLanguage) j["deviceLanguage"] = *o.deviceLanguage;
  if (o.os) j["os"] = *o.os;
  if (!o.script.empty()) j["script"] = o.script;
  return j;
}

// Creates `path` (never over an existing file) holding `text`.
bool writeNew(const fs::path& path, const std::string& text, std::string& problem) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    problem = path.string() + ": " + std::strerror(errno);
    return false;
  }
  if (!writeFully(fd, text.data(), text.size())) {
    // The message is built before close, which may overwrite errno.
    problem = path.string() + ": " + std::strerror(errno);
    ::close(fd);
    return false;
  }
  // Some write errors surface only at close, so the file counts as written only once this
  // succeeds.
  if (::close(fd) != 0) {
    problem = path.string() + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

std::string timeStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &utc);
  return buf;
}

}  // namespace

void CrashReport::setContext(std::function<std::string()> context) {
  contextProvider() = std::move(context);
}

void CrashReport::clearContext() { contextProvider() = nullptr; }

std::string CrashReport::context() {
  if (!contextProvider()) return "no game context";
  // This runs while a failure is already being handled; an exception escaping from here would lose
  // the report.
  try {
    return contextProvider()();
  } catch (const std::exception& e) {
    return std::string("game context unreadable: ") + e.what();
  } catch (...) {
    return "game context unreadable";
  }
}

nlohmann::json CrashReport::gather(const std::string& error, uint64_t frame, const RunOptions& o,
                                   const std::string& script) {
  return {{"error", error},  {"frame", frame},  {"context", context()},
          {"run", describe(o)}, {"dump", StateDump::collectSafely()}, {"script", script}};
}

std::optional<fs::path> CrashReport::write(const fs::path& folder, const nlohmann::json& report,
                                           std::string& problem) {
  std::error_code ec;
  // The error code is not checked here: if the folder is unusable, opening the report fails below
  // and fills in the problem.
  fs::create_directories(folder, ec);
  // A second failure in the same second (another run) gets the next number.
  std::string stem = "crash-" + timeStamp() + "-" + std::to_string(::getpid());
  for (int n = 0; n < 100; ++n) {
    std::string name = n == 0 ? stem : stem + "-" + std::to_string(n);
    fs::path path = folder / (name + ".json"), script = folder / (name + ".script");
    // symlink_status does not follow links, so a dangling link also counts as a taken name, just
    // as O_EXCL would refuse it.
    if (fs::exists(fs::symlink_status(path, ec)) || fs::exists(fs::symlink_status(script, ec)))
      continue;
    // Texts from a broken state may hold broken UTF-8; that must not lose the report.
    std::string text = report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!writeNew(path, text, problem)) return std::nullopt;
    std::string replay = "# input up to the failure; replay with --script\n" +
                         report.value("script", std::string());
    if (!writeNew(script, replay, problem)) return std::nullopt;
    return path;
  }
  problem = "no free report name in " + folder.string();
  return std::nullopt;
}

}  // namespace plat
