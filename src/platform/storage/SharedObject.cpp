#include "platform/storage/SharedObject.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <mutex>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

#include "platform/storage/DurableWriter.h"
#include "platform/storage/SaveLock.h"
#include "platform/storage/WriteFully.h"
#include "platform/web/Browser.h"

namespace plat {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Far above any real save; a bigger file is treated as damaged rather than read into memory.
constexpr uintmax_t kMaxFileBytes = 64u << 20;
// Long names are cut and given a hash, so that every temporary and aside name fits in 255 bytes.
constexpr size_t kMaxStem = 150;
constexpr size_t kKeptStem = 130;
constexpr int kMaxDepth = 32;
// Room for the keys one save sets, so that its list of changes is not moved as it grows.
constexpr size_t kChangesAtOnce = 48;

struct Registry {
  Registry() {
#ifdef SIGXFSZ
    // A file-size limit makes a write fail with EFBIG, a failed save like any other, instead of
    // killing the game with a temporary file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
  }
  std::optional<fs::path> folder;
  std::map<std::string, std::shared_ptr<SharedObject>> open;
  std::map<std::string, SharedObject::Merge> merges;
  bool failNextFlush = false;
  bool frozen = false;
};

Registry& registry() {
  static Registry r;
  return r;
}

// Orders a save's letting go of the data it shared with the frame before the frame's look at
// whether it shares it still, in a way the thread checkers see.
std::mutex& handOff() {
  static std::mutex m;
  return m;
}

fs::path defaultFolder() {
  char* pref = SDL_GetPrefPath("brakmoor", "brakmoor");
  if (!pref) {
    std::cerr << "brakmoor: storage: no user data folder (" << SDL_GetError()
              << "); using the current folder\n";
    return fs::current_path();
  }
  fs::path p(pref);
  SDL_free(pref);
  return p;
}

bool safeAsIs(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '.';
}

uint64_t fnv1a(const std::string& s) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::optional<int64_t> asInt(const json& v) {
  if (v.is_number_integer() && !v.is_number_unsigned()) return v.get<int64_t>();
  if (v.is_number_unsigned()) {
    auto u = v.get<uint64_t>();
    if (u <= uint64_t(std::numeric_limits<int64_t>::max())) return int64_t(u);
  }
  return std::nullopt;
}

// Whether a stored value is already that map, entry for entry.
bool holds(const json& stored, const SharedObject::IntMap& m) {
  if (!stored.is_object() || stored.size() != m.size()) return false;
  char digits[24];
  for (auto [k, n] : m) {
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, k);
    auto it = stored.find(std::string_view(digits, size_t(end - digits)));
    if (it == stored.end() || asInt(*it) != n) return false;
  }
  return true;
}

// Sets a key without copying its name when it is already there.
void put(json& data, std::string_view key, json&& value) {
  if (auto it = data.find(key); it != data.end()) *it = std::move(value);
  else data.emplace(std::string(key), std::move(value));
}

void apply(json& data, std::string_view key, const SharedObject::Value& value) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, SharedObject::IntMap>) {
          // A save rewrites every map it keeps; most have not changed since the last one.
          if (auto it = data.find(key); it != data.end() && holds(*it, v)) return;
          json m = json::object();
          for (auto& [k, n] : v) m[std::to_string(k)] = n;
          put(data, key, std::move(m));
        } else if constexpr (std::is_same_v<T, double>) {
          // JSON has no NaN or infinity; such a value is stored as holding nothing.
          put(data, key, std::isfinite(v) ? json(v) : json(nullptr));
        } else {
          put(data, key, json(v));
        }
      },
      value);
}

// The object behind p, first copied when a save still being written shares it.
template <class T>
T& ownCopy(std::shared_ptr<T>& p) {
  std::lock_guard lock(handOff());
  if (p.use_count() > 1) p = std::make_shared<T>(*p);
  return *p;
}

std::optional<int64_t> parseWhole(const std::string& s) {
  int64_t n = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return n;
}

// Reads the whole file; 0, or the errno of the failure.
int readWhole(const fs::path& path, std::string& out) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int err = errno;
      ::close(fd);
      return err;
    }
    if (n == 0) break;
    out.append(buf, size_t(n));
  }
  ::close(fd);
  return 0;
}

// Makes a finished rename durable; failure here does not undo the rename, so it is not reported.
void syncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The file a save is written to: a save that is a link is written through to the file it names,
// never replaced by a file. None for a link to no file.
std::optional<fs::path> writtenFile(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
  fs::path target = fs::canonical(path, ec);
  if (ec) return std::nullopt;
  return target;
}

std::string failure(const fs::path& file, const char* step, int err) {
  return "could not be saved in " + file.parent_path().string() + " (" + step + " " +
         file.filename().string() + ": " + std::strerror(err) + ")";
}

// The save's files: a temporary beside the target, fsync, rename over it, fsync of the folder.
// Empty when it worked, else what failed.
std::string writeSave(const fs::path& path, const std::string& text, bool injectFailure) {
  auto found = writtenFile(path);
  if (!found) return "could not be saved: " + path.string() + " is a link to no file";
  const fs::path target = *found;
  fs::path dir = target.parent_path();
  std::error_code ec;
  fs::create_directories(dir, ec);

  std::string tmpl = target.string() + ".tmp-XXXXXX";
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  int fd = ::mkstemp(buf.data());
  if (fd < 0) return failure(target, "making a temporary file for", errno);
  std::string tmp(buf.data());

  if (injectFailure) {
    writeFully(fd, text.data(), text.size() / 2);
    ::close(fd);
    return failure(target, "writing", EIO);
  }
  const char* step = "writing";
  bool ok = writeFully(fd, text.data(), text.size());
  if (ok) ok = (step = "syncing", ::fsync(fd) == 0);
  int err = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
    step = "closing";
  }
  if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) {
    ok = false;
    err = errno;
    step = "renaming over";
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return failure(target, step, err);
  }
  syncFolder(dir);
  keepSaveInBrowser();  // a browser keeps the folder in memory until it is copied to its storage
  return "";
}

// The file as it is now, when it holds an object.
std::optional<json> readBack(const fs::path& path) {
  auto file = writtenFile(path);
  std::string text;
  std::error_code ec;
  if (!file || !fs::is_regular_file(*file, ec) || fs::file_size(*file, ec) > kMaxFileBytes || ec ||
      readWhole(*file, text) != 0)
    return std::nullopt;
  json parsed = json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  return parsed;
}

}  // namespace

std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name) {
  auto& r = registry();
  auto it = r.open.find(name);
  if (it != r.open.end()) return it->second;
  // A save still being written is read back as it will be.
  DurableWriter::instance().wait();
  auto object = std::make_shared<SharedObject>(Key{}, name, folder() / fileNameFor(name));
  object->load();
  r.open.emplace(name, object);
  return object;
}

void SharedObject::setFolder(const fs::path& f) {
  DurableWriter::instance().wait();
  auto& r = registry();
  r.open.clear();
  SaveLock::releaseAll();
  if (f.empty())
    r.folder.reset();
  else
    r.folder = f;
}

fs::path SharedObject::folder() {
  auto& r = registry();
  if (!r.folder) r.folder = defaultFolder();
  return *r.folder;
}

void SharedObject::closeAll() {
  DurableWriter::instance().wait();
  registry().open.clear();
}

std::string SharedObject::fileNameFor(const std::string& name) {
  // Percent-encoding is one-to-one, so different names never share a file; a leading dot is
  // encoded too, which rules out ".", ".." and hidden files.
  std::string stem;
  static const char* hex = "0123456789ABCDEF";
  for (size_t i = 0; i < name.size(); ++i) {
    auto c = static_cast<unsigned char>(name[i]);
    if (safeAsIs(c) && !(i == 0 && c == '.')) {
      stem += char(c);
    } else {
      stem += '%';
      stem += hex[c >> 4];
      stem += hex[c & 15];
    }
  }
  if (name.empty()) stem = "%";  // a lone "%" is no encoding of any other name
  if (stem.size() > kMaxStem) {
    size_t cut = kKeptStem;
    // Do not split a %XX triple.
    if (stem[cut - 1] == '%') cut -= 1;
    else if (stem[cut - 2] == '%') cut -= 2;
    char tail[20];
    std::snprintf(tail, sizeof tail, "~%016llx", static_cast<unsigned long long>(fnv1a(name)));
    stem = stem.substr(0, cut) + tail;  // "~" is always encoded, so no short name looks like this
  }
  return stem + ".json";
}

void SharedObject::freezeWrites(bool frozen) { registry().frozen = frozen; }
bool SharedObject::writesFrozen() { return registry().frozen; }

void SharedObject::failNextFlush() { registry().failNextFlush = true; }

void SharedObject::setMerge(const std::string& name, Merge merge) { registry().merges[name] = std::move(merge); }

SharedObject::SharedObject(Key, std::string name, fs::path path)
    : name_(std::move(name)), path_(std::move(path)) {}

void SharedObject::removeStaleTemporaries() const {
  // Left by a run killed in the middle of a flush; a temporary is never read back. A save that
  // is a link has its temporaries beside the file it names.
  std::vector<fs::path> files{path_};
  if (auto target = writtenFile(path_); target && *target != path_) files.push_back(*target);
  for (const fs::path& file : files) {
    const std::string prefix = file.filename().string() + ".tmp-";
    std::error_code ec;
    for (auto it = fs::directory_iterator(file.parent_path(), ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
      const std::string name = it->path().filename().string();
      std::error_code ignored;
      if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
          fs::is_regular_file(it->symlink_status(ignored)))
        fs::remove(it->path(), ignored);
    }
  }
}

void SharedObject::takeLock() {
  const fs::path file = writtenFile(path_).value_or(path_);
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  fs::path lockFile = file;
  lockFile += ".lock";
  auto lock = SaveLock::take(lockFile);
  if (lock.state == SaveLock::State::InUse) {
    refusal_ = Refusal::InUse;
    std::cerr << "brakmoor: storage: " << path_.string() << " is in use (" << lock.problem
              << "); this copy plays on without saving\n";
  } else if (lock.state == SaveLock::State::Unlocked) {
    if (::access(file.parent_path().c_str(), W_OK | X_OK) != 0) {
      refusal_ = Refusal::Unwritable;
      // Once a run for a folder, though its objects are opened again.
      static std::set<fs::path> told;
      if (told.insert(file.parent_path()).second)
        std::cerr << "brakmoor: storage: " << file.parent_path().string() << " cannot be written ("
                << std::strerror(errno) << "); progress is not kept\n";
    } else {
      std::cerr << "brakmoor: storage: no lock on " << lockFile.string() << " (" << lock.problem
                << "); saves still never lower the progress in the file\n";
    }
  }
}

void SharedObject::load() {
  takeLock();
  // Another copy's temporaries may be saves it is writing now.
  if (refusal_ != Refusal::InUse) removeStaleTemporaries();
  std::error_code ec;
  auto st = fs::status(path_, ec);
  if (!fs::exists(st)) return;  // a new object

  std::string problem;
  if (!fs::is_regular_file(st)) {
    problem = "not a regular file";
  } else if (fs::file_size(path_, ec) > kMaxFileBytes || ec) {
    problem = ec ? ec.message() : "too large";
  } else {
    std::string text;
    if (int err = readWhole(path_, text)) {
      // Permissions or I/O: the file may be fine, so it is neither moved nor overwritten.
      if (refusal_ != Refusal::InUse) refusal_ = Refusal::Unreadable;
      std::cerr << "brakmoor: storage: " << path_.string() << " cannot be read ("
                << std::strerror(err) << "); it is left as it is and nothing is saved over it\n";
      return;
    }
    {
      try {
        // Deep nesting would overflow the stack when written back; the store never makes it.
        bool tooDeep = false;
        json parsed = json::parse(text, [&](int depth, json::parse_event_t event, json&) {
          if (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start)
            tooDeep = tooDeep || depth > kMaxDepth;
          return !tooDeep;
        });
        if (tooDeep)
          problem = "nested too deeply";
        else if (parsed.is_object()) {
          *known_ = parsed;
          edit() = std::move(parsed);
          loadedText_ = std::move(text);
        }
        else
          problem = "not a JSON object";
      } catch (const json::exception& e) {
        problem = e.what();
      }
    }
  }
  if (problem.empty()) return;

  edit() = json::object();
  std::cerr << "brakmoor: storage: " << path_.string() << " is unreadable (" << problem << "); ";
  if (auto aside = moveAside()) {
    std::cerr << "kept as " << aside->filename().string() << ", starting empty\n";
  } else {
    if (refusal_ != Refusal::InUse) refusal_ = Refusal::Unreadable;
    std::cerr << "it could not be moved aside, so it will not be overwritten\n";
  }
}

std::optional<fs::path> SharedObject::freeAsideName(int& n) const {
  for (n = 1; n < 10000; ++n) {
    fs::path aside = path_;
    aside += ".corrupt-" + std::to_string(n);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(aside, ec))) return aside;
  }
  return std::nullopt;
}

std::optional<fs::path> SharedObject::moveAside() const {
  int n = 0;
  auto aside = freeAsideName(n);
  std::error_code ec;
  if (aside) fs::rename(path_, *aside, ec);
  if (!aside || ec) return std::nullopt;
  return aside;
}

void SharedObject::keepAsideWhenDropped() {
  const std::string text = std::exchange(loadedText_, std::string());
  if (!std::exchange(dropped_, false) || text.empty()) return;
  int n = 0;
  auto aside = freeAsideName(n);
  if (!aside) return;
  // A start that finds the same damage again keeps no second copy of it.
  fs::path last = path_;
  last += ".corrupt-" + std::to_string(n - 1);
  std::string before;
  if (n > 1 && readWhole(last, before) == 0 && before == text) return;
  std::cerr << "brakmoor: storage: " << path_.string()
            << " holds values of the wrong kind, which start from their defaults; ";
  int fd = ::open(aside->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  bool ok = fd >= 0 && writeFully(fd, text.data(), text.size()) && ::fsync(fd) == 0;
  if (fd >= 0) ok = ::close(fd) == 0 && ok;
  if (ok) {
    std::cerr << "the file as it was is kept as " << aside->filename().string() << "\n";
  } else {
    std::error_code ec;
    fs::remove(*aside, ec);
    std::cerr << "no copy of it could be kept\n";
  }
}

std::optional<SharedObject::Value> SharedObject::get(const std::string& key) const {
  settle();
  auto it = data_->find(key);
  if (it == data_->end()) return std::nullopt;
  const json& v = *it;
  if (v.is_string()) return Value(v.get<std::string>());
  if (v.is_boolean()) return Value(v.get<bool>());
  if (auto n = asInt(v)) return Value(*n);
  if (v.is_number()) {
    double d = v.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return Value(d);
  }
  if (v.is_object()) return Value(*getMap(key));
  return std::nullopt;  // null and kinds this store never writes hold nothing
}

bool SharedObject::isMap(const std::string& key) const {
  settle();
  auto it = data_->find(key);
  return it != data_->end() && it->is_object();
}

const json* SharedObject::stored(const std::string& key) const {
  settle();
  auto it = data_->find(key);
  if (it == data_->end() || it->is_null()) return nullptr;  // null holds nothing
  return &*it;
}

std::optional<std::string> SharedObject::getString(const std::string& key) const {
  const json* v = stored(key);
  if (v && !v->is_string()) dropped_ = true;
  if (!v || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

std::optional<int64_t> SharedObject::getInt(const std::string& key) const {
  const json* v = stored(key);
  if (!v) return std::nullopt;
  auto n = asInt(*v);
  if (!n) dropped_ = true;
  return n;
}

std::optional<double> SharedObject::getReal(const std::string& key) const {
  const json* v = stored(key);
  if (!v) return std::nullopt;
  if (!v->is_number() || !std::isfinite(v->get<double>())) {
    dropped_ = true;
    return std::nullopt;
  }
  return v->get<double>();
}

std::optional<bool> SharedObject::getBool(const std::string& key) const {
  const json* v = stored(key);
  if (v && !v->is_boolean()) dropped_ = true;
  if (!v || !v->is_boolean()) return std::nullopt;
  return v->get<bool>();
}

std::optional<SharedObject::IntMap> SharedObject::getMap(const std::string& key) const {
  const json* v = stored(key);
  if (v && !v->is_object()) dropped_ = true;
  if (!v || !v->is_object()) return std::nullopt;
  IntMap m;
  for (auto& [k, value] : v->items()) {
    auto whole = parseWhole(k);
    auto n = asInt(value);
    if (whole && n) m[*whole] = *n;
    else dropped_ = true;
  }
  return m;
}

std::vector<std::string> SharedObject::keys() const {
  settle();
  std::vector<std::string> out;
  for (auto& [k, v] : data_->items()) out.push_back(k);
  return out;
}

void SharedObject::set(std::string_view key, Value value) {
  if (!changes_) {
    changes_ = std::make_shared<Changes>();
    changes_->reserve(kChangesAtOnce);
  }
  // Looked for before any copy: a key set again unchanged leaves a save being written alone.
  for (size_t i = 0; i < changes_->size(); ++i)
    if (std::string_view((*changes_)[i].first) == key) {
      if (!((*changes_)[i].second == value)) ownCopy(changes_)[i].second = std::move(value);
      return;
    }
  ownCopy(changes_).emplace_back(key, std::move(value));
}

void SharedObject::remove(const std::string& key) {
  settle();
  if (data_->contains(key)) edit().erase(key);
}

json& SharedObject::edit() const { return ownCopy(data_); }

void SharedObject::settle() const {
  if (!changes_) return;
  json& data = edit();
  for (auto& [key, value] : *changes_) apply(data, key, value);
  changes_.reset();
}

bool SharedObject::flush() {
  auto& r = registry();
  if (refusal_ == Refusal::Unreadable || refusal_ == Refusal::InUse || r.frozen) return false;
  const bool injectFailure = std::exchange(r.failNextFlush, false);
  auto merge = r.merges.find(name_);
  // The data as it is now, shared until the next change copies it: the text is made with the
  // files, on the writer's thread during a run. Texts with broken UTF-8 are written with
  // replacement characters instead of failing.
  return DurableWriter::instance().write(
      [path = path_, saved = std::shared_ptr<const json>(data_), changes = std::shared_ptr<const Changes>(changes_),
       merge = merge == r.merges.end() ? Merge() : merge->second, known = known_, injectFailure]() mutable {
        const json* data = saved.get();
        json next, own;
        if (changes || merge) {
          next = *saved;
          if (changes)
            for (auto& [key, value] : *changes) apply(next, key, value);
          // Another copy of the game may have written since this one last read or wrote the file.
          // What this copy meant to write is kept apart from what the merge adds: its own state
          // never learns another copy's values, so they must count as the other copy's again
          // at the next write, not as values this copy lowered.
          if (merge) {
            own = next;
            if (auto onDisk = readBack(path)) merge(next, *onDisk, *known);
          }
          data = &next;
        }
        const std::string text = data->dump(2, ' ', false, json::error_handler_t::replace) + "\n";
        std::string problem = writeSave(path, text, injectFailure);
        if (problem.empty() && merge) *known = std::move(own);
        std::lock_guard lock(handOff());
        saved.reset();
        changes.reset();
        return problem;
      });
}

}  // namespace plat
