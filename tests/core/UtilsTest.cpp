// Randomness, list and distance helpers, display order, identifiers and integer coercions.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>

#include "core/Enteros.h"
#include "core/EnumID.h"
#include "core/Utils.h"
#include "platform/display/DisplayObjectContainer.h"

using namespace brakmoor;

namespace {

TEST(Utils, AleatorioStaysInItsBoundsAndCoversThemEvenly) {
  // The fixed seed makes the counts below the same on every run, so the tolerance cannot fail by
  // chance now and then.
  Utils::sembrar(42);
  std::map<int, int> cuenta;
  for (int i = 0; i < 30000; ++i) ++cuenta[Utils::aleatorio(1, 3)];
  ASSERT_EQ(cuenta.size(), 3u);
  for (auto [v, n] : cuenta) {
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 3);
    // 30000 draws over three values give 10000 each, with a standard deviation near 82. A margin
    // of 600 is over seven of those, yet still catches a generator that favours one end.
    EXPECT_NEAR(n, 10000, 600) << v;
  }
}

TEST(Utils, AleatorioEdgeRanges) {
  Utils::sembrar(7);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(Utils::aleatorio(5, 5), 5);
    EXPECT_EQ(Utils::aleatorio(1, 0), 1);  // empty range
    // This range holds 2^32 values, one more than a 32-bit unsigned width can express.
    int32_t w = Utils::aleatorio(INT32_MIN, INT32_MAX);
    (void)w;  // the whole range must not overflow
  }
}

TEST(Utils, TheSameSeedGivesTheSameDraws) {
  Utils::sembrar(123);
  std::vector<int> a, b;
  for (int i = 0; i < 20; ++i) a.push_back(Utils::aleatorio(0, 1000));
  Utils::sembrar(123);
  for (int i = 0; i < 20; ++i) b.push_back(Utils::aleatorio(0, 1000));
  EXPECT_EQ(a, b);
}

TEST(Utils, ShuffleAndPick) {
  Utils::sembrar(9);
  const std::vector<int> cuatro{1, 2, 3, 4};
  EXPECT_TRUE(Utils::shuffleAndPick(std::vector<int>{}).empty());
  // Asking for 0 means the whole list, and asking for more than there is gives the whole list too.
  // The result is sorted because its order is random.
  for (uint32_t pedir : {0u, 10u}) {
    auto r = Utils::shuffleAndPick(cuatro, pedir);
    std::sort(r.begin(), r.end());
    EXPECT_EQ(r, cuatro) << pedir;
  }
  auto dos = Utils::shuffleAndPick(cuatro, 2);
  ASSERT_EQ(dos.size(), 2u);
  EXPECT_NE(dos[0], dos[1]);
  EXPECT_EQ(cuatro, (std::vector<int>{1, 2, 3, 4}));  // input untouched
  // Every order of three elements shows up.
  std::set<std::vector<int>> ordenes;
  // With six possible orders, the chance that 300 fair shuffles miss one is negligible.
  for (int i = 0; i < 300; ++i) ordenes.insert(Utils::shuffleAndPick(std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ordenes.size(), 6u);
}

TEST(Utils, GetStringList) {
  using V = std::vector<std::string>;
  // A separator at the end closes the last piece without opening another, so a%b% gives two
  // pieces. Two in a row keep an empty piece between them, so a%%b gives three.
  const std::vector<std::pair<std::string, V>> tabla = {
      {"", {}},
      {"abc", {"abc"}},
      {"a%b%", {"a", "b"}},
      {"%a", {"", "a"}},
      {"a%%b", {"a", "", "b"}},
      {"%", {""}},
      {"uno%dos%tres", {"uno", "dos", "tres"}},
  };
  for (auto& [texto, piezas] : tabla) EXPECT_EQ(Utils::getStringList(texto, '%'), piezas) << texto;
}

TEST(Utils, ObtenerDistanciaUsesMagnitudes) {
  // Each axis uses the difference of the absolute values, so -3 and 3 count as the same place.
  EXPECT_DOUBLE_EQ(Utils::obtenerDistancia(-3, 0, 3, 0), 0);
  EXPECT_DOUBLE_EQ(Utils::obtenerDistancia(0, 0, 3, 4), 5);
  // The magnitude of INT32_MIN is 2^31, which does not fit in an int32_t, so it has to be taken in
  // a wider type.
  EXPECT_DOUBLE_EQ(Utils::obtenerDistancia(INT32_MIN, 0, 0, 0), 2147483648.0);
}

TEST(Utils, DisplayOrderHelpers) {
  auto padre = std::make_shared<plat::Sprite>();
  auto a = std::make_shared<plat::Sprite>(), b = std::make_shared<plat::Sprite>(),
       c = std::make_shared<plat::Sprite>();
  padre->addChild(a);
  padre->addChild(b);
  padre->addChild(c);
  Utils::toFront(*a);
  EXPECT_EQ(padre->getChildIndex(a.get()), 2);
  Utils::toBack(*a);
  EXPECT_EQ(padre->getChildIndex(a.get()), 0);
  Utils::removeMe(*b);
  EXPECT_EQ(b->parent(), nullptr);
  Utils::toFront(*b);  // no parent: nothing
  Utils::removeMe(*b);
  EXPECT_EQ(padre->numChildren(), 2);
}

TEST(Enteros, TruncationTowardZeroAndUnsignedWrap) {
  EXPECT_EQ(enteros::aInt(2.9), 2);
  EXPECT_EQ(enteros::aInt(-2.9), -2);
  EXPECT_EQ(enteros::aInt(0.5), 0);
  EXPECT_EQ(enteros::aInt(4294967297.0), 1);  // wraps modulo 2^32
  EXPECT_EQ(enteros::aInt(std::nan("")), 0);
  EXPECT_EQ(enteros::aUint(-1), 4294967295u);
  // The fraction is cut first, giving -1, and only then does the value wrap to 2^32 - 1.
  EXPECT_EQ(enteros::aUint(-1.5), 4294967295u);
  EXPECT_EQ(enteros::aUint(10.99), 10u);
  // 3 - 5 is -2, which wraps to 2^32 - 2.
  EXPECT_EQ(enteros::restaSinSigno(3, 5), 4294967294u);
}

TEST(EnumID, MagicIdentifiersAreNegative) {
  // The sign alone tells magic impacts from the physical hit, which is 0, so a new spell needs a
  // negative value.
  for (int32_t id : {EnumID::PROYECTIL_MAGICO_HECHIZO, EnumID::RAYO_HECHIZO, EnumID::HIELO_HECHIZO,
                     EnumID::FUEGO_HECHIZO, EnumID::INVOCAR_BOLA_EXTRA_HECHIZO,
                     EnumID::METAL_HECHIZO, EnumID::ELECTRICIDAD_ENVIADA})
    EXPECT_LT(id, 0);
  EXPECT_EQ(EnumID::GOLPE_FISICO, 0);
  EXPECT_EQ(EnumID::EXPLOSION, 13);
  EXPECT_EQ(EnumID::NINGUNO, 99);
}

}  // namespace
