// The rule that keeps a write from lowering progress another copy of the game put in the file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/FusionProgreso.h"
#include "platform/storage/SharedObject.h"
#include "platform/storage/StoreFolder.h"

using nlohmann::json;

// Tests the merge first as a plain function on JSON values and then as the rule a SharedObject
// applies when it flushes. It weighs three states: what this copy is about to write, what the file
// holds and what this copy last knew to be there. The third tells a deliberate reset from progress
// that this copy has never seen.
TEST(FusionProgreso, AWriteKeepsWhatAnotherCopyRaisedAndWhatThisCopyLoweredOnPurpose) {
  // The first list names keys holding one number, the second keys holding a map of numbers, which
  // is merged entry by entry.
  const brakmoor::FusionProgreso fusion{{"marca"}, {"estrellas"}};
  struct Caso {
    const char* que;
    json nuevo, enDisco, conocido, esperado;
  } casos[] = {
      {"another copy raised a mark", {{"marca", 101}}, {{"marca", 305}}, {{"marca", 101}}, {{"marca", 305}}},
      {"this copy's mark is higher", {{"marca", 412}}, {{"marca", 305}}, {{"marca", 101}}, {{"marca", 412}}},
      {"this copy cleared a mark it knew (a reset)", json::object(), {{"marca", 305}}, {{"marca", 305}},
       json::object()},
      {"another copy wrote a mark this copy never knew", json::object(), {{"marca", 305}}, json(), {{"marca", 305}}},
      {"another copy won stars on a new level",
       {{"estrellas", {{"101", 3}}}}, {{"estrellas", {{"102", 2}}}}, json::object(),
       {{"estrellas", {{"101", 3}, {"102", 2}}}}},
      {"another copy's better stars win, this copy's better stars win",
       {{"estrellas", {{"101", 1}, {"102", 3}}}}, {{"estrellas", {{"101", 3}, {"102", 2}}}}, json::object(),
       {{"estrellas", {{"101", 3}, {"102", 3}}}}},
      {"this copy cleared the map; another copy added an entry since",
       json::object(), {{"estrellas", {{"101", 3}, {"102", 2}}}}, {{"estrellas", {{"101", 3}}}},
       {{"estrellas", {{"102", 2}}}}},
      {"the file's values of another kind are left out",
       {{"marca", 101}}, {{"marca", "615"}, {"estrellas", {{"101", "3"}}}}, json::object(), {{"marca", 101}}},
      {"keys of no progress are the writer's (options)",
       {{"opcion", false}}, {{"opcion", true}, {"otra", 1}}, json::object(), {{"opcion", false}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    json nuevo = c.nuevo;
    // Changes nuevo in place. With 305 in the file and no mark in nuevo, a known 305 means it was
    // cleared here and stays out, while an unknown one is put back.
    fusion(nuevo, c.enDisco, c.conocido);
    EXPECT_EQ(nuevo, c.esperado);
  }
}

// Through the store: once a write has kept another copy's higher stars, this copy's next writes
// keep them too, though its own idea of its stars never learned them.
class FusionEnElAlmacen : public plat::prueba::StoreFolderTest {
 protected:
  void SetUp() override {
    makeFolder("brakmoor-fusion", true);
    plat::SharedObject::setMerge("p", brakmoor::FusionProgreso{{}, {"estrellas"}});
  }
  void TearDown() override {
    // setMerge is static, so without this the rule would outlive the fixture and apply to "p" in
    // later tests.
    plat::SharedObject::setMerge("p", {});
    StoreFolderTest::TearDown();
  }
  // Reads the file itself, not the shared object, whose own values still have one star for 101.
  json enDisco() { return json::parse(plat::prueba::readAll(dir_ / "p.json")); }
};

TEST_F(FusionEnElAlmacen, AnotherCopysStarsStayThroughEveryLaterWrite) {
  auto so = plat::SharedObject::getLocal("p");
  so->set("estrellas", plat::SharedObject::IntMap{{101, 1}});
  ASSERT_TRUE(so->flush());
  json otro = enDisco();
  otro["estrellas"]["101"] = 3;  // another copy won 1-1 with three stars
  plat::prueba::writeAll(dir_ / "p.json", otro.dump());
  for (int guardado = 1; guardado <= 3; ++guardado) {
    // Each round writes 1 for level 101 again, so the 3 can come from nowhere but the file, while
    // 102 must follow this copy's new value.
    so->set("estrellas", plat::SharedObject::IntMap{{101, 1}, {102, guardado}});
    ASSERT_TRUE(so->flush());
    EXPECT_EQ(enDisco()["estrellas"]["101"], 3) << "save " << guardado;
    EXPECT_EQ(enDisco()["estrellas"]["102"], guardado) << "save " << guardado;
  }
}
