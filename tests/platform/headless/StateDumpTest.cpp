// Sections registered once by callers whose providers never change: they stand until a removal.
#include <gtest/gtest.h>

#include <optional>

#include "platform/headless/StateDump.h"

namespace {

TEST(StateDumpTest, ARegistrationStandsUntilASectionIsRemovedOrTheDumpCleared) {
  plat::StateDump::clear();
  std::optional<unsigned long> desde;
  int registros = 0;
  auto registrar = [&] {
    if (plat::StateDump::standing(desde)) return;
    ++registros;
    plat::StateDump::registerSection("fijo", [] { return nlohmann::json(1); });
  };
  registrar();
  registrar();
  EXPECT_EQ(registros, 1);
  EXPECT_EQ(plat::StateDump::collect()["fijo"], 1);

  plat::StateDump::registerSection("otro", [] { return nlohmann::json(2); });
  registrar();  // an addition elsewhere removes nothing
  EXPECT_EQ(registros, 1);

  plat::StateDump::unregisterSection("otro");
  registrar();
  EXPECT_EQ(registros, 2);
  plat::StateDump::clear();
  registrar();
  EXPECT_EQ(registros, 3);
  EXPECT_EQ(plat::StateDump::collect()["fijo"], 1);
  plat::StateDump::clear();
}

}  // namespace
