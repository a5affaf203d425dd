// At the end of the test binary, the temporary folders its hubs made go.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

class Limpieza : public ::testing::Environment {
 public:
  void TearDown() override {
    namespace fs = std::filesystem;
    const std::string prefijo = "brakmoor_hub_" + std::to_string(::getpid()) + "_";
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::temp_directory_path(), ec))
      if (e.path().filename().string().rfind(prefijo, 0) == 0) fs::remove_all(e.path(), ec);
  }
};

const auto* const kLimpieza = ::testing::AddGlobalTestEnvironment(new Limpieza);

}  // namespace
