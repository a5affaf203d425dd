#pragma once
// Named persistent key-value objects (the game's shared-object store). Each object is one JSON
// file in the storage folder; a flush replaces that file atomically.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/SmallBlocks.h"

namespace plat {

class SharedObject {
 public:
  // A map from whole number to whole number (stars per level, spells won, tutorials seen).
  using IntMap = std::map<int64_t, int64_t>;
  using Value = std::variant<std::string, int64_t, double, bool, IntMap>;

  // The object of that name. Within a run every call with the same name gives the same object,
  // so unflushed writes are seen by later opens.
  static std::shared_ptr<SharedObject> getLocal(const std::string& name);

  // The folder of the objects. Empty: the user's data folder (SDL_GetPrefPath). Changing it
  // forgets the open objects.
  static void setFolder(const std::filesystem::path& folder);
  static std::filesystem::path folder();
  // Forgets every open object, so the next getLocal reads its file again (a restart, in tests).
  static void closeAll();

  // The file name (inside the folder) that holds the object of that name. Never a path: any
  // name, "/", "..", "\\" and absolute paths included, stays inside the folder.
  static std::string fileNameFor(const std::string& name);

  // After a failure in the middle of a frame the objects may hold half-made changes: from then
  // on no flush writes anything, so the files stay as they were.
  static void freezeWrites(bool frozen = true);
  static bool writesFrozen();

  // Brings a write in line with what another copy of the game put in the file since this one last
  // read or wrote it: `next` is about to be written, `onDisk` is the file as it is now and `known`
  // is what this copy last read or meant to write, before any merge (null when nothing). Runs
  // with the file work.
  using Merge = std::function<void(nlohmann::json& next, const nlohmann::json& onDisk, const nlohmann::json& known)>;
  // The merge of every write of the object of that name, for the rest of the run.
  static void setMerge(const std::string& name, Merge merge);

  // Test hook: the next flush stops after writing part of its temporary file, before the rename,
  // as a crash there would, and returns false.
  static void failNextFlush();

  // Why the saves of this object are not written, or will fail, as found when it was opened.
  enum class Refusal {
    None,
    Unreadable,  // a file we may not read or could not move aside: never written over
    InUse,       // another copy of the game holds the lock: nothing is written
    Unwritable,  // the folder takes no new file: saves are tried and fail
  };
  Refusal refusal() const { return refusal_; }

  // Whether a typed read found a value of another kind than it asked for (or a caller said a
  // value was dropped): the reader replaced it with a default.
  bool droppedValues() const { return dropped_; }
  void noteDropped() const { dropped_ = true; }
  // Once per load that dropped values: the file as it was read is copied aside (".corrupt-N"),
  // unless the last copy aside is the same, and stderr says so.
  void keepAsideWhenDropped();

  const std::string& name() const { return name_; }
  std::filesystem::path path() const { return path_; }

  // The stored value, or none when the key is absent or holds nothing.
  std::optional<Value> get(const std::string& key) const;
  bool has(const std::string& key) const { return get(key).has_value(); }
  bool isMap(const std::string& key) const;
  // Typed reads: none when absent or of another kind. A real also reads an integer.
  std::optional<std::string> getString(const std::string& key) const;
  std::optional<int64_t> getInt(const std::string& key) const;
  std::optional<double> getReal(const std::string& key) const;
  std::optional<bool> getBool(const std::string& key) const;
  // Entries whose key and value are not whole numbers are left out.
  std::optional<IntMap> getMap(const std::string& key) const;
  std::vector<std::string> keys() const;

  // The name is taken as a view: a save sets its keys from literals, each would be a copy.
  void set(std::string_view key, Value value);
  // One overload per kind, so that a literal never converts to another kind (0.6 to an integer,
  // a text to a Boolean).
  void set(std::string_view key, const std::string& text) { set(key, Value(text)); }
  void set(std::string_view key, const char* text) { set(key, Value(std::string(text))); }
  void set(std::string_view key, int number) { set(key, Value(int64_t(number))); }
  void set(std::string_view key, int64_t number) { set(key, Value(number)); }
  void set(std::string_view key, double number) { set(key, Value(number)); }
  void set(std::string_view key, bool flag) { set(key, Value(flag)); }
  void set(std::string_view key, const IntMap& map) { set(key, Value(map)); }
  void set(std::string_view key, IntMap&& map) { set(key, Value(std::move(map))); }
  // Makes the key absent.
  void remove(const std::string& key);

  // Writes the object to its file: temporary file, fsync, rename over the old one. What is saved
  // is taken when it is called; during a run the text, the fsyncs and the rename are made on
  // DurableWriter's thread, whose outcome tells how it went. False when it was not written: the
  // object refuses saves, or the write failed here and now.
  bool flush();

  // Only getLocal makes objects, so that one name has one object.
  class Key {
    friend class SharedObject;
    Key() = default;
  };
  SharedObject(Key, std::string name, std::filesystem::path path);

 private:
  void load();
  void removeStaleTemporaries() const;
  void takeLock();
  // The value of that key, or null when absent or holding nothing.
  const nlohmann::json* stored(const std::string& key) const;
  std::optional<std::filesystem::path> moveAside() const;
  std::optional<std::filesystem::path> freeAsideName(int& n) const;
  // The data to change: a copy of its own while a save still being written shares it.
  nlohmann::json& edit() const;
  // Applies the values set since the data was last read or changed in place.
  void settle() const;

  std::string name_;
  std::filesystem::path path_;
  // Shared with the saves not yet written, which read them on the writer's thread. A save sets
  // a few dozen keys at once in the middle of a frame: they wait in `changes_`, one entry per key,
  // until the data is read, and a save's text applies them to a copy on the writer's thread.
  // Keys are names of twenty-odd characters: small blocks rather than the general heap.
  using Clave = std::basic_string<char, std::char_traits<char>, SmallListAllocator<char>>;
  using Changes = std::vector<std::pair<Clave, Value>>;
  mutable std::shared_ptr<nlohmann::json> data_ = std::make_shared<nlohmann::json>(nlohmann::json::object());
  mutable std::shared_ptr<Changes> changes_;
  Refusal refusal_ = Refusal::None;
  mutable bool dropped_ = false;
  std::string loadedText_;  // the file as read, for a copy aside
  // What this copy last knew the file to hold: set by the load, then by each write that worked
  // (on the writer's thread, one save at a time).
  std::shared_ptr<nlohmann::json> known_ = std::make_shared<nlohmann::json>();
};

}  // namespace plat
