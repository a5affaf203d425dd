#pragma once
// What the command line chose for one run of the game.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plat {

struct RunOptions {
  bool headless = false;
  int frames = -1;                 // headless: frames to run (-1: until the script quits)
  std::optional<uint64_t> seed;    // random seed; none: seeded from the clock
  std::string system = "PC_RELEASE";
  std::optional<std::string> os;               // operating-system maker text override
  std::optional<std::string> deviceLanguage;   // device language code override ("" = none)
  int stageWidth = 0, stageHeight = 0;         // device pixels; 0: backend default
  std::string saveDir;             // storage folder; empty: the user's data folder
  std::string assetDir;            // empty: next to the executable, else the build's folder
  std::string script;              // timed input script
  std::vector<std::pair<int, std::string>> screenshots;  // frame, PNG file
  std::vector<std::pair<int, std::string>> dumps;        // frame, JSON file
  int level = -1;                  // start this level directly (-1: the menus)
  int challenge = 0;               // start this challenge (1 to 3) directly (0: none)
  bool autoplay = false;           // the game plays itself (tests, soak runs, demos)
  bool autoplayCampaign = false;   // and goes on from each level's end to the next or a retry
  double frameRate = 60;           // desktop default; phones set 20 themselves
};

}  // namespace plat
