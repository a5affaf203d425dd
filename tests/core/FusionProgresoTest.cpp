// The rule that keeps a write from lowering progress another copy of the game put in the file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/FusionProgreso.h"

using nlohmann::json;

TEST(FusionProgreso, AWriteKeepsWhatAnotherCopyRaisedAndWhatThisCopyLoweredOnPurpose) {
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
    fusion(nuevo, c.enDisco, c.conocido);
    EXPECT_EQ(nuevo, c.esperado);
  }
}
