// The storage store. An odd first byte: the rest is an object name, whose file name must stay a
// plain name inside the folder. An even one: the rest is a stored file; loading it never fails
// or crashes, and load, save, load is stable.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/storage/SharedObject.h"

namespace fs = std::filesystem;
using plat::SharedObject;

namespace {

const fs::path& folder() {
  static const fs::path dir = [] {
    std::string tmpl = (fs::temp_directory_path() / "brakmoor-fuzz-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) __builtin_trap();
    std::cerr.rdbuf(nullptr);  // the store reports every damaged file; thousands a second here
    return fs::path(tmpl);
  }();
  return dir;
}

std::map<std::string, SharedObject::Value> everything(const SharedObject& so) {
  std::map<std::string, SharedObject::Value> all;
  for (const auto& k : so.keys()) {
    (void)so.getString(k), (void)so.getInt(k), (void)so.getReal(k), (void)so.getBool(k),
        (void)so.getMap(k);
    if (auto v = so.get(k)) all[k] = *v;
  }
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 1) {
    const std::string file = SharedObject::fileNameFor(rest);
    if (file.size() > 255 || file.find('/') != std::string::npos || file.find('\0') != std::string::npos ||
        file[0] == '.' || file.size() < 6 || file.substr(file.size() - 5) != ".json")
      __builtin_trap();
    return 0;
  }
  const fs::path dir = folder();
  SharedObject::setFolder(dir);
  std::ofstream(dir / SharedObject::fileNameFor("o"), std::ios::binary) << rest;
  auto first = SharedObject::getLocal("o");
  const auto loaded = everything(*first);
  first->flush();
  SharedObject::closeAll();
  auto second = SharedObject::getLocal("o");
  const auto reloaded = everything(*second);
  second->flush();
  SharedObject::closeAll();
  const auto third = everything(*SharedObject::getLocal("o"));
  if (loaded.size() != reloaded.size() || reloaded != third) __builtin_trap();
  SharedObject::closeAll();
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) fs::remove(e.path(), ec);
  return 0;
}
