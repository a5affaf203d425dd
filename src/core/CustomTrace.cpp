/*
 * Stores a value and a frame countdown for each traced key and redraws them as stacked text rows.
 * The tracing calls only record; showCustomTrace, run once per frame, later creates, fills and
 * removes the rows. The maps share the key text, while orden_ alone fixes the row order and what
 * count() reports, so a removal has to clear value, countdown, order entry and row together.
 */
#include "core/CustomTrace.h"

#include <algorithm>
#include <cctype>
#include <iostream>

#include "core/Fotograma.h"

namespace brakmoor {

int leerEntero(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  bool negativo = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativo = s[i++] == '-';
  long long v = 0;
  bool digitos = false;
  for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
    digitos = true;
    // Growth stops once v reaches 100000000000, so a long run of digits can't overflow the 64-bit
    // value yet still lands outside the 32-bit range for the clamp: "99999999999999" gives
    // 2147483647 and "-12px" gives -12.
    if (v < 100000000000LL) v = v * 10 + (s[i] - '0');
  }
  if (!digitos) return 0;
  v = negativo ? -v : v;
  return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

CustomTrace::~CustomTrace() { destroy(); }

void CustomTrace::init(const std::shared_ptr<plat::Sprite>& obj_toaddtarget, double x, double y,
                       const std::string& fontname, int fontsize, uint32_t fontcolour) {
  if (customTrace_display) return;
  customTrace_display = std::make_shared<plat::Sprite>();
  plat::TextFormat f;
  f.font = fontname;
  f.size = fontsize;
  f.color = fontcolour;
  customTrace_formato = f;
  customTrace_display->x = x;
  customTrace_display->y = y;
  if (obj_toaddtarget) obj_toaddtarget->addChild(customTrace_display);
  if (auto s = Fotograma::stage())
    dibujo_ = s->frames().subscribe({this, "showCustomTrace"}, [this] { showCustomTrace(); });
}

void CustomTrace::destroy() {
  dibujo_.reset();
  customTrace_display.reset();
  customTrace_formato.reset();
}

void CustomTrace::traceValue(const std::string& _key_msg, std::optional<std::string> _value,
                             int num_secs) {
  if (inerte()) return;
  std::string valor;
  auto previo = valores_.find(_key_msg);
  // Without a value, a known key acts as a counter: its stored text is read as an integer and one
  // is added, so "5" becomes "+6" and then "+7". A new key without a value starts as empty text,
  // which reads as 0 and turns into "+1" next time.
  if (_value) valor = *_value;
  else if (previo != valores_.end())
    valor.append("+").append(std::to_string(leerEntero(previo->second) + 1));
  if (previo == valores_.end() && count() < customTrace_max) orden_.push_back(_key_msg);
  valores_[_key_msg] = valor;
  int frames = -1;
  // Seconds become frames at the stage's rate, so 2 seconds at 30 frames per second store 60. A
  // negative duration, or a display that isn't on the stage, leaves -1.
  if (num_secs >= 0 && customTrace_display->onStage())
    frames = static_cast<int>(num_secs * customTrace_display->stage()->frameRate());
  frames_[_key_msg] = frames;
  ++customTrace_success;
  if (!TRACE_MSG.empty()) std::cout << TRACE_MSG << "::" << _key_msg << " " << valor << "\n";
}

void CustomTrace::traceConsole(std::optional<std::string> _value) {
  if (inerte()) return;
  // Dropping the oldest key first frees a place in orden_, which the new line needs to get a row.
  if (count() >= customTrace_max) deleteKeyAtIndex(0);
  traceValue(std::string("[").append(std::to_string(customTrace_success)).append("]"),
             std::move(_value));
}

void CustomTrace::quitarFila(const std::string& key) {
  auto it = filas_.find(key);
  if (it == filas_.end()) return;
  it->second->removeFromParent();
  filas_.erase(it);
}

void CustomTrace::clean() {
  for (auto& key : orden_) quitarFila(key);
  for (auto& [key, fila] : filas_) fila->removeFromParent();
  filas_.clear();
  valores_.clear();
  frames_.clear();
  orden_.clear();
}

void CustomTrace::deleteKeyAtIndex(int i) {
  if (i < 0 || i >= count()) return;
  // Copied because deleteKey erases this entry from orden_ while still using the key; a reference
  // into the vector would not survive that.
  std::string key = orden_[static_cast<size_t>(i)];
  deleteKey(key);
}

void CustomTrace::deleteKey(const std::string& _key_msg) {
  if (!valores_.count(_key_msg)) return;
  quitarFila(_key_msg);
  valores_.erase(_key_msg);
  frames_.erase(_key_msg);
  std::erase(orden_, _key_msg);
}

std::optional<std::string> CustomTrace::getKeyValue(const std::string& _key_msg) const {
  auto it = valores_.find(_key_msg);
  if (it == valores_.end()) return std::nullopt;
  return it->second;
}

std::optional<int> CustomTrace::framesLeft(const std::string& _key_msg) const {
  auto it = frames_.find(_key_msg);
  if (it == frames_.end()) return std::nullopt;
  return it->second;
}

bool CustomTrace::keyIsOnScreen(const std::string& _key_msg) const {
  if (inerte()) return false;
  return filas_.count(_key_msg) != 0;
}

void CustomTrace::showCustomTrace() {
  if (inerte() || !customTrace_formato) return;
  size_t i = 0;
  while (i < orden_.size()) {
    const std::string key = orden_[i];
    const std::string valor = valores_[key];
    auto& fila = filas_[key];
    if (!fila) {
      fila = std::make_shared<plat::TextField>();
      fila->setFieldWidth(300);
      fila->setFieldHeight(30);
      fila->setAutoSize(plat::AutoSize::Right);
      fila->selectable = false;
      fila->name = key;
      if (frames_[key] > 0) {
        fila->border = true;
        fila->borderColor = 0xFF0000;
      }
      customTrace_display->addChild(fila);
    }
    fila->y = 30.0 * static_cast<double>(i);
    fila->setTextFormat(*customTrace_formato);
    fila->setText(key.starts_with("[") ? valor : key + " " + valor);
    int& frames = frames_[key];
    // A timed row is drawn while its counter falls: 2 goes to 1, then to 0, and the third pass
    // removes it. After the erase the next key sits at index i, so i must not advance or that key
    // would miss this pass.
    if (frames == 0) {
      quitarFila(key);
      valores_.erase(key);
      frames_.erase(key);
      orden_.erase(orden_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (frames > 0) --frames;
    ++i;
  }
}

}  // namespace brakmoor
