// Random troops: the draw of one troop code by difficulty, leaning on the board's drummers,
// ghosts, ballistas and bomb orcs so that no kind piles up; the draw from a counted pool; and
// the random initial grids built from five templates and cleaned up.
#include <array>
#include <string_view>

#include "core/Utils.h"
#include "levels/NivelMapas.h"

namespace brakmoor {

namespace {

// Pool codes in the order of the proportional draw.
constexpr std::array<int, 11> kCodigosTropas{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13};

// Template cells: "0" empty; "r" a draw with no wish; "r3", "r7" a draw that wishes for that
// code; "uA-B" a draw that wishes for a code drawn from A to B; "aA-B" one that wishes for what
// ale gives for difficulties A to B.
using Plantilla = std::vector<std::string_view>;

// The type must be 1 to 5, which formacion checks before calling. Template 1 has eight rows and
// the other four have nine, so code that works on a template takes the row count from its size.
const Plantilla& plantilla(int tipo) {
  static const std::array<Plantilla, 5> plantillas{{
      {"0", "0", "u8-10", "r", "r", "r", "u8-10", "0", "0",
       "0", "0", "u8-10", "r", "r", "r", "u8-10", "0", "0",
       "0", "u8-10", "a3-4", "a1-2", "a1-2", "a1-2", "a3-4", "u8-10", "0",
       "0", "u8-10", "a3-4", "a1-2", "a1-2", "a1-2", "a3-4", "u8-10", "0",
       "u8-10", "u6-10", "u6-10", "u6-10", "u6-10", "u6-10", "u6-10", "u6-10", "u8-10",
       "u8-10", "u6-10", "u6-10", "u6-10", "u6-10", "u6-10", "u6-10", "u6-10", "u8-10",
       "r3", "r3", "r3", "r3", "r7", "r3", "r3", "r3", "r3",
       "a3-4", "a3-4", "a3-4", "a3-4", "a3-4", "a3-4", "a3-4", "a3-4", "a3-4"},
      {"u8-10", "u8-10", "u8-10", "u4-6", "r", "u4-6", "u4-6", "u8-10", "u8-10",
       "u8-10", "u8-10", "u8-10", "r", "u6-10", "r", "u8-10", "u8-10", "u8-10",
       "u8-10", "u8-10", "u4-8", "u4-8", "u4-8", "u4-8", "u4-8", "u8-10", "u8-10",
       "u8-10", "r", "r", "a1-2", "u6-10", "a1-2", "r", "r", "u8-10",
       "r3", "u6-10", "u6-10", "u6-10", "u6-10", "u6-10", "u6-10", "u6-10", "r3",
       "0", "r3", "u6-10", "a1-2", "u6-10", "a1-2", "u6-10", "r3", "0",
       "0", "0", "r3", "u6-10", "r7", "u6-10", "r3", "0", "0",
       "0", "0", "0", "r3", "a3-4", "r3", "0", "0", "0",
       "0", "0", "0", "0", "r3", "0", "0", "0", "0"},
      {"0", "0", "0", "0", "0", "0", "0", "0", "0",
       "a1-2", "u4-6", "u4-6", "u6-10", "u6-10", "u6-10", "u4-6", "u4-6", "a1-2",
       "a1-2", "r", "r", "u6-10", "u6-10", "u6-10", "r", "r", "a1-2",
       "a1-2", "u4-6", "u4-6", "u6-10", "u6-10", "u6-10", "u4-6", "u4-6", "a1-2",
       "r3", "r3", "r3", "u8-10", "u8-10", "u8-10", "r3", "r3", "r3",
       "a1-2", "a3-4", "a3-4", "u8-10", "u8-10", "u8-10", "a3-4", "a3-4", "a1-2",
       "a1-2", "r", "r", "r", "r7", "r", "r", "r", "a1-2",
       "r3", "u1-3", "u1-3", "u1-3", "u1-3", "u1-3", "u1-3", "u1-3", "r3",
       "0", "0", "0", "0", "0", "0", "0", "0", "0"},
      {"0", "0", "0", "a1-2", "a1-2", "a1-2", "0", "0", "0",
       "0", "0", "a1-2", "a1-2", "a1-2", "a1-2", "a1-2", "0", "0",
       "0", "a1-2", "a1-2", "a1-2", "a1-2", "a1-2", "a1-2", "a1-2", "0",
       "r", "r", "r", "u6-8", "u6-8", "u6-8", "r", "r", "r",
       "r3", "r3", "r3", "r3", "r3", "r3", "r3", "r3", "r3",
       "r", "r", "r", "u6-8", "u6-8", "u6-8", "r", "r", "r",
       "0", "r", "u6-8", "u6-8", "r7", "u6-8", "u6-8", "r", "0",
       "0", "0", "r", "u6-8", "u6-8", "u6-8", "r", "0", "0",
       "0", "0", "0", "u4-6", "u4-6", "u4-6", "0", "0", "0"},
      {"a1-2", "a1-2", "a1-2", "a1-3", "a1-3", "a1-3", "a1-2", "a1-2", "a1-2",
       "a1-5", "0", "0", "a3-5", "a3-5", "a3-5", "0", "0", "a1-5",
       "a1-5", "0", "0", "a3-5", "a3-5", "a3-5", "0", "0", "a1-5",
       "a1-5", "a1-5", "a3-5", "u6-8", "u6-8", "u6-8", "a3-5", "a1-5", "a1-5",
       "a1-5", "a1-5", "a3-5", "u6-8", "u6-8", "u6-8", "a3-5", "a1-5", "a1-5",
       "u1-5", "r3", "r3", "u6-8", "u6-8", "u6-8", "r3", "r3", "u1-5",
       "a1-5", "0", "0", "a4-5", "a4-5", "a4-5", "0", "0", "a1-5",
       "a1-5", "0", "0", "a1-5", "r7", "a1-5", "0", "0", "a1-5",
       "u8-10", "u8-10", "u8-10", "u8-10", "u8-10", "u8-10", "u8-10", "u8-10", "u8-10"},
  }};
  return plantillas[static_cast<size_t>(tipo - 1)];
}

// The two numbers of "A-B" after the cell's letter.
std::pair<int, int> rango(std::string_view celda) {
  // Needs a dash, which the "u" and "a" cells have: "u8-10" splits at index 2 into "8" and "10".
  const auto guion = celda.find('-');
  auto numero = [](std::string_view t) {
    int n = 0;
    for (char c : t) n = n * 10 + (c - '0');
    return n;
  };
  return {numero(celda.substr(1, guion - 1)), numero(celda.substr(guion + 1))};
}

// The four neighbours of a cell inside a grid of `filas` rows: up, down, left, right; -1 where
// the grid ends.
std::array<int, 4> vecinos(int i, int filas) {
  // The column tests stop a row from running into the next one: cell 17 is column 8 of row 1, so
  // its right neighbour is -1 and not 18.
  const int c = i % 9, f = i / 9;
  return {f > 0 ? i - 9 : -1, f + 1 < filas ? i + 9 : -1, c > 0 ? i - 1 : -1, c < 8 ? i + 1 : -1};
}

// Writes into the grid being scanned, so a cell turned to 8 spreads in its turn if the caller's
// loop has yet to reach it.
void extenderFantasma(std::vector<int>& g, int i, int filas) {
  if (g[i] != 8) return;
  for (int v : vecinos(i, filas))
    if (v >= 0 && g[v] == 1) g[v] = 8;
}

// The bounds are those of a nine-row grid. In an eight-row one row 7 is the last, so its cells
// count as interior although they have no neighbour below.
bool enInterior(int i) {
  const int c = i % 9, f = i / 9;
  return f >= 1 && f <= 7 && c >= 1 && c <= 7;
}

// Every cell of one row holding `de` becomes `a`; a row the grid does not have holds nothing.
void cambiarFila(std::vector<int>& g, int fila, int de, int a) {
  for (int i = fila * 9; i < fila * 9 + 9 && i < static_cast<int>(g.size()); ++i)
    if (g[i] == de) g[i] = a;
}

}  // namespace

// Returns a pointer into the pool itself, so that ref can lower the count through it.
int* Tropas::cuenta(int codigo) {
  switch (codigo) {
    case 1: return &t1;
    case 2: return &t2;
    case 3: return &t3;
    case 4: return &t4;
    case 5: return &t5;
    case 6: return &t6;
    case 7: return &t7;
    case 8: return &t8;
    case 9: return &t9;
    case 10: return &t10;
    case 13: return &t13;
    default: return nullptr;
  }
}

int Tropas::total() const {
  return t1 + t2 + t3 + t4 + t5 + t6 + t7 + t8 + t9 + t10 + t13;
}

int NivelMapas::ale(uint32_t use_min, uint32_t use_max) {
  const auto d = Utils::aleatorio(static_cast<int32_t>(use_min), static_cast<int32_t>(use_max));
  const TropasEnTablero tablero = tropasEnTablero();
  const size_t tambores = tablero.tambores;
  // The first condition that holds wins, so the order matters. An empty board gives 6, and 13
  // needs more than 6 ballistas: with no drummer, 7 ballistas, 4 bomb orcs and use_max 4 the
  // result is 13.
  int especial = 2;
  if (tambores == 1) especial = 2;
  else if (use_max == 5 && tablero.fantasmas > 4) especial = 8;
  else if (tablero.balistas <= 6) especial = 6;
  else if (use_max >= 4 && tablero.orcosBomba <= 4) especial = 13;
  switch (d) {
    case 1: return Utils::aleatorio(1, 2) == 1 ? especial : 2;
    case 2: return Utils::aleatorio(1, 3) == 1 ? 6 : 4;
    case 3:
      // The one-in-four draw is made whatever use_max is. The nested call starts at difficulty 4
      // and so cannot come back to this case, which keeps the recursion one level deep.
      if (Utils::aleatorio(1, 4) == 1 && use_max >= 4) return tambores <= 1 ? 2 : ale(4, use_max);
      return 5;
    case 4: return Utils::aleatorio(1, 5) == 1 ? 13 : 1;
    case 5: return Utils::aleatorio(1, 6) == 1 ? 10 : 8;
    default: return 0;
  }
}

}  // namespace brakmoor

namespace brakmoor {

int NivelMapas::ref(Tropas& obj, int tryToPutTroop) {
  // An open wish stops at difficulty 4, so it is never 8 or 10; those codes can still come out of
  // the proportional draw below. A wish of 11 or 12 becomes 8 or 10.
  int deseo = tryToPutTroop;
  if (deseo == 0) deseo = ale(1, 4);
  else if (deseo == 11 || deseo == 12) deseo = ale(5, 5);
  if (int* n = obj.cuenta(deseo); n && *n >= 1) {
    *n -= 1;
    return deseo;
  }
  const int total = obj.total();
  if (total <= 0) return 0;
  // Each code owns a stretch of 1 to total as long as its count. With two of code 1 and three of
  // code 4, a draw of 1 or 2 gives code 1 and 3 to 5 gives code 4: a 3 drops to 1 after code 1,
  // then to -2 at code 4.
  int resto = Utils::aleatorio(1, total);
  for (int codigo : kCodigosTropas) {
    // Not tested for null, so every code in kCodigosTropas must have a case in cuenta. It must
    // also be summed in total, or the stretches no longer match the range drawn from.
    int* n = obj.cuenta(codigo);
    resto -= *n;
    if (*n >= 1 && resto <= 0) {
      *n -= 1;
      return codigo;
    }
  }
  return 0;
}

// Edits the grid in place, and each pass works on what the earlier ones left, so changing their
// order changes the result. Passes 3, 4 and 8 alter one cell at most.
void NivelMapas::pasadaFormacion(std::vector<int>& g, int pasada) {
  const int n = static_cast<int>(g.size());
  const int filas = n / 9;
  auto primero = [&](auto&& cumple) {
    for (int i = 0; i < n; ++i)
      if (cumple(i)) return i;
    return -1;
  };
  switch (pasada) {
    // Going forward carries an 8 right and down through a whole run of 1s, but only one cell left
    // or up. From 1 1 1 8 this pass makes 1 1 8 8, and the backward pass 2 finishes the run.
    case 1:
      for (int i = 0; i < n; ++i) extenderFantasma(g, i, filas);
      break;
    case 2:
      for (int i = n - 1; i >= 0; --i) extenderFantasma(g, i, filas);
      break;
    // Only the first interior 10 with no other 10 beside it changes; a missing neighbour does not
    // count against it.
    case 3: {
      const int i = primero([&](int i) {
        if (g[i] != 10 || !enInterior(i)) return false;
        for (int v : vecinos(i, filas))
          if (v >= 0 && g[v] == 10) return false;
        return true;
      });
      if (i >= 0) g[i] = 13;
      break;
    }
    case 4:
      for (int i = 7 * 9; i < 8 * 9 && i < n; ++i)
        if (g[i] == 13) {
          g[i] = 3;
          break;
        }
      break;
    // The 1s made from here on come after the spreading of passes 1 and 2, so they stay 1 even
    // beside an 8.
    case 5: cambiarFila(g, 8, 13, 1); break;
    case 6: cambiarFila(g, 8, 4, 1); break;
    case 7: cambiarFila(g, 7, 4, 1); break;
    // Must run before passes 9 and 10, which turn the 3s of rows 0 and 8 into 1s: a cell in row 1
    // or 7 needs those 3s to count as surrounded. Here a missing neighbour rules the cell out.
    case 8: {
      const int i = primero([&](int i) {
        if (g[i] != 1 || !enInterior(i)) return false;
        for (int v : vecinos(i, filas))
          if (v < 0 || g[v] != 3) return false;
        return true;
      });
      if (i >= 0) g[i] = 3;
      break;
    }
    case 9: cambiarFila(g, 0, 3, 1); break;
    case 10: cambiarFila(g, 8, 3, 1); break;
    default: break;
  }
}

void NivelMapas::formacion(Tropas& troops, int formacion_type) {
  if (formacion_type < 1 || formacion_type > 5) {
    formacionInicial_array = {};
    return;
  }
  // Type 1 yields 72 codes and the others 81; codigoInicial reads the absent ninth row as empty.
  const Plantilla& p = plantilla(formacion_type);
  std::vector<int> g(p.size(), 0);
  // Cell by cell in index order, each wish drawn just before its draw from the pool.
  for (size_t i = 0; i < p.size(); ++i) {
    const std::string_view celda = p[i];
    int deseo = 0;
    switch (celda[0]) {
      case '0': continue;
      // Reads a single digit, so "r7" wishes for 7, while a bare "r" leaves 0 for ref to replace
      // with a draw of its own.
      case 'r': deseo = celda.size() > 1 ? celda[1] - '0' : 0; break;
      case 'u': deseo = Utils::aleatorio(rango(celda).first, rango(celda).second); break;
      case 'a': {
        const auto [a, b] = rango(celda);
        deseo = ale(static_cast<uint32_t>(a), static_cast<uint32_t>(b));
        break;
      }
      default: continue;
    }
    // The caller's pool shrinks with each draw. Once it is empty ref returns 0, so a small pool
    // fills the first rows and leaves the later cells empty.
    g[i] = ref(troops, deseo);
  }
  // The passes rewrite codes without touching the pool, so the finished grid can hold more of a
  // kind than the pool had.
  for (int pasada = 1; pasada <= NUM_PASADAS_FORMACION; ++pasada) pasadaFormacion(g, pasada);
  formacionInicial_array = std::move(g);
}

}  // namespace brakmoor
