#pragma once
// Development aid: a column of text rows over the game, one per traced key, with timed rows and
// numbered console rows. Without a display every call does nothing (release builds).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Stage.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

namespace brakmoor {

class CustomTrace {
 public:
  static inline bool FORCE_DEACTIVATE = false;
  static inline std::string TRACE_MSG = "";
  static constexpr int customTrace_max = 25;

  CustomTrace() = default;
  ~CustomTrace();
  CustomTrace(const CustomTrace&) = delete;
  CustomTrace& operator=(const CustomTrace&) = delete;

  int customTrace_success = 0;
  std::shared_ptr<plat::Sprite> customTrace_display;
  std::optional<plat::TextFormat> customTrace_formato;

  // Only while no display exists: makes one, adds it to the target at (x, y) and draws it on
  // every frame.
  void init(const std::shared_ptr<plat::Sprite>& obj_toaddtarget, double x, double y,
            const std::string& fontname, int fontsize, uint32_t fontcolour);
  void destroy();
  void traceValue(const std::string& _key_msg, std::optional<std::string> _value = std::nullopt,
                  int num_secs = -1);
  void traceConsole(std::optional<std::string> _value = std::nullopt);
  void clean();
  void deleteKeyAtIndex(int i);
  void deleteKey(const std::string& _key_msg);
  std::optional<std::string> getKeyValue(const std::string& _key_msg) const;
  bool keyIsOnScreen(const std::string& _key_msg) const;
  int count() const { return static_cast<int>(orden_.size()); }
  // Frames left for a key (-1: permanent); nullopt when the key has no value.
  std::optional<int> framesLeft(const std::string& _key_msg) const;
  // Draws the rows; once per frame.
  void showCustomTrace();

 private:
  bool inerte() const { return FORCE_DEACTIVATE || !customTrace_display; }
  void quitarFila(const std::string& key);
  std::map<std::string, std::string> valores_;
  std::map<std::string, int> frames_;
  std::vector<std::string> orden_;
  std::map<std::string, std::shared_ptr<plat::TextField>> filas_;
  plat::Connection dibujo_;  // the per-frame drawing init subscribed
};

// Reads a text as an integer the way the trace does: optional sign and leading digits, else 0.
int leerEntero(const std::string& s);

}  // namespace brakmoor
