#pragma once
// The browser build's side of the platform: the page's animation loop, the canvas size and the
// saved-game folder kept in the browser's storage. Outside a browser these do nothing.
#include <functional>
#include <optional>
#include <utility>

namespace plat {

// Where the saved game lives in a browser: a folder the page keeps in IndexedDB.
inline constexpr const char* kBrowserSaveFolder = "/save";

// The canvas's size in device pixels as the page lays it out; {0, 0} outside a browser.
std::pair<int, int> browserCanvasSize();

// Runs frame() at frameRate per second from the page's animation callback and present() after
// the frames of each callback; frame() returning false ends the loop. Returns at once: the page
// owns the loop.
void runInBrowser(double frameRate, std::function<bool()> frame, std::function<void()> present);

// Whether this page holds the save's Web Lock, taken before the game started: false when another
// page of the site holds it; none outside a browser or where the browser has no such locks.
std::optional<bool> browserHoldsSaveLock();

// Copies the saved-game folder to the browser's storage (after a flush); no-op outside a browser.
void keepSaveInBrowser();

}  // namespace plat
