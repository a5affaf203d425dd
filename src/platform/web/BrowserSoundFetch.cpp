// The page's music: the tracks listed in the page's music table (Module.brakmoorMusic) are left
// out of the preloaded data and fetched by pre.js when first played, then kept in IndexedDB.
#include "platform/audio/SoundFetch.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace plat {
namespace {

class BrowserSoundFetch final : public SoundFetch {
 public:
  bool offers(const std::string& path) const override {
    return EM_ASM_INT({ return Module.brakmoorMusicOffers ? Module.brakmoorMusicOffers(UTF8ToString($0)) : 0; },
                      path.c_str()) != 0;
  }
  void fetch(const std::string& path) override {
    EM_ASM({ Module.brakmoorMusicFetch(UTF8ToString($0)); }, path.c_str());
  }
  State state(const std::string& path) const override {
    const int s = EM_ASM_INT({ return Module.brakmoorMusicState(UTF8ToString($0)); }, path.c_str());
    return s > 0 ? State::Arrived : s < 0 ? State::Failed : State::Fetching;
  }
  void started(const std::string& path) override {
    EM_ASM({ Module.brakmoorMusicStarted(UTF8ToString($0)); }, path.c_str());
  }
};

}  // namespace

std::unique_ptr<SoundFetch> browserSoundFetch() { return std::make_unique<BrowserSoundFetch>(); }

}  // namespace plat

#else

namespace plat {
std::unique_ptr<SoundFetch> browserSoundFetch() { return nullptr; }
}  // namespace plat

#endif
