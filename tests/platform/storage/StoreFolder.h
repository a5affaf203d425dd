#pragma once
// What the store's tests share: a fresh storage folder per test, files read and written whole,
// and a restart that leaves only what is on disk.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/storage/SharedObject.h"

namespace plat::prueba {

inline std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeAll(const std::filesystem::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

// The names in the folder, sorted; the lock files stay beside their saves for the whole run, so
// most tests leave them out.
inline std::vector<std::string> filesIn(const std::filesystem::path& dir, bool withLocks = false) {
  std::vector<std::string> names;
  for (auto& e : std::filesystem::directory_iterator(dir))
    if (withLocks || e.path().extension() != ".lock") names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// root_ is a fresh temporary folder, dir_ = root_/save the storage folder (made only when asked).
class StoreFolderTest : public ::testing::Test {
 protected:
  void makeFolder(const char* prefix, bool create) {
    std::string tmpl = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    dir_ = root_ / "save";
    if (create) std::filesystem::create_directories(dir_);
    SharedObject::setFolder(dir_);
  }
  void TearDown() override {
    SharedObject::setFolder({});
    std::filesystem::remove_all(root_);
  }
  // A fresh run: what is on disk is all that is left.
  static std::shared_ptr<SharedObject> reopen(const std::string& name) {
    SharedObject::closeAll();
    return SharedObject::getLocal(name);
  }
  std::filesystem::path root_, dir_;
};

}  // namespace plat::prueba
