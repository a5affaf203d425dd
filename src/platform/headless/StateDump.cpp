/*
 * Keeps one process-wide table of named providers and calls them at the moment a dump is
 * collected. The table is a sorted map, so sections are visited in name order.
 */
#include "platform/headless/StateDump.h"

#include <map>

namespace plat {

namespace {
std::map<std::string, StateDump::Provider>& sections() {
  static std::map<std::string, StateDump::Provider> s;
  return s;
}
unsigned long gRemovals = 0;
}  // namespace

void StateDump::registerSection(const std::string& name, Provider provider) {
  sections()[name] = std::move(provider);
}

void StateDump::unregisterSection(const std::string& name) {
  sections().erase(name);
  ++gRemovals;
}

nlohmann::json StateDump::collect() {
  nlohmann::json j = nlohmann::json::object();
  for (auto& [name, p] : sections()) j[name] = p();
  return j;
}

nlohmann::json StateDump::collectSafely() {
  nlohmann::json j = nlohmann::json::object();
  for (auto& [name, p] : sections()) {
    try {
      j[name] = p();
    } catch (const std::exception& e) {
      j[name] = {{"error", e.what()}};
    } catch (...) {
      j[name] = {{"error", "unknown exception"}};
    }
  }
  return j;
}

void StateDump::clear() {
  sections().clear();
  ++gRemovals;
}

// With gRemovals at 3, an empty record becomes 3 and the answer is false, meaning register now;
// later calls give true until a removal makes the count 4. Registering does not raise the count,
// so a replaced section goes unnoticed.
bool StateDump::standing(std::optional<unsigned long>& since) {
  if (since == gRemovals) return true;
  since = gRemovals;
  return false;
}

}  // namespace plat
