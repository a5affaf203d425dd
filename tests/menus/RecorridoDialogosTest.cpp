// The dialogs end to end: the headless game with its command line, pressed through its script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "play/Soporte.h"

namespace brakmoor {
namespace {

// Each test writes a run's presses as script text, passes it with an advert or system option to
// the headless game, and compares the state dumped at chosen frames. A press is held for one frame
// and released on the next, so clic(5, 319, 372) gives "5 down 319 372" and "6 up 319 372".
// Presses are spaced out so that the screen or window they aim at is already up.
std::string clic(int frame, int x, int y) {
  return std::to_string(frame) + " down " + std::to_string(x) + " " + std::to_string(y) + "\n" +
         std::to_string(frame + 1) + " up " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

constexpr int kDesafios[] = {319, 372};  // menu_challenges on the 960-high main menu
constexpr int kDesafio1[] = {319, 328};  // level_challenge1
constexpr int kVer[] = {320, 483};       // the offer's watch button (window at 72.5, 95)
constexpr int kCancelar[] = {517, 615};  // the offer's cancel button

// A run that never started the challenge may have no such key, and operator[] on a const json
// needs the key to exist, so a missing one counts as 0.
int desafios(const nlohmann::json& d) {
  const auto& t = d["menus"]["transiciones"];
  return t.contains("startGameChallenge1") ? t["startGameChallenge1"].get<int>() : 0;
}

TEST(RecorridoDialogos, AReadyVideoLeadsFromTheLockedChallengeIntoItOnce) {
  const std::string g = clic(5, kDesafios[0], kDesafios[1]) + clic(40, kDesafio1[0], kDesafio1[1]) +
                        clic(70, kVer[0], kVer[1]);
  // Frame 60 shows the offer before the press at 70, and frame 75 the state just after its release
  // at 71.
  auto c = prueba::correr(g, {60, 75, 100, 199}, 1, "--fake-ads ready");
  ASSERT_EQ(c.estado, 0);
  const auto& oferta = c.en(60);
  EXPECT_EQ(oferta["frameRate"], 20);  // it runs as an Android phone
  EXPECT_EQ(oferta["menus"]["estadoOferta"], "ready");
  EXPECT_EQ(oferta["menus"]["dialogo"]["tipo"], "mensaje_selector_video_publicitario");
  EXPECT_EQ(oferta["game"]["extension_ads"]["modeOS"], 2);
  EXPECT_EQ(oferta["game"]["network_working"], -1);
  EXPECT_EQ(c.en(75)["menus"]["estadoOferta"], "playing");
  EXPECT_TRUE(c.en(75)["menus"]["dialogo"].is_null());
  // Still 0 while the video plays: the press on watch alone must not start the challenge. The 1 at
  // frame 199 shows a single start afterwards.
  EXPECT_EQ(desafios(c.en(75)), 0);
  const auto& fin = c.en(199);
  EXPECT_EQ(fin["game"]["extension_ads"]["numAdsDisplayedAdColony"], 1);
  EXPECT_EQ(fin["game"]["extension_ads"]["successAdFinishedCallback"], false);
  EXPECT_EQ(desafios(fin), 1);
}

TEST(RecorridoDialogos, ACancelledWaitingOfferPlaysNothing) {
  // The dump at frame 80 falls between watch at 70 and cancel at 90, so it catches the offer while
  // it waits.
  const std::string g = clic(5, kDesafios[0], kDesafios[1]) + clic(40, kDesafio1[0], kDesafio1[1]) +
                        clic(70, kVer[0], kVer[1]) + clic(90, kCancelar[0], kCancelar[1]);
  auto c = prueba::correr(g, {80, 199}, 1, "--fake-ads never");
  ASSERT_EQ(c.estado, 0);
  EXPECT_EQ(c.en(80)["menus"]["estadoOferta"], "waiting");
  EXPECT_EQ(c.en(80)["game"]["extension_ads"]["successAdAvailableCallback"], true);
  const auto& fin = c.en(199);
  EXPECT_TRUE(fin["menus"]["dialogo"].is_null());
  EXPECT_EQ(fin["menus"]["estadoOferta"], "closed");
  // Set at frame 80, this flag must be down again once the offer is cancelled.
  EXPECT_EQ(fin["game"]["extension_ads"]["successAdAvailableCallback"], false);
  EXPECT_EQ(fin["game"]["extension_ads"]["numAdsDisplayedAdColony"], 0);
  EXPECT_EQ(desafios(fin), 0);
}

TEST(RecorridoDialogos, ANewPlayersFirstMainMenuOnThePhoneWaitsSevenSeconds) {
  // 20 frames a second on "MOBILE": the window closes 140 frames after the main menu opens.
  auto c = prueba::correr("", {10, 130, 150}, 1, "--system MOBILE");
  ASSERT_EQ(c.estado, 0);
  EXPECT_EQ(c.en(10)["menus"]["dialogo"]["tipo"], "waiting_window");
  // Frames 130 and 150 bracket the closing, with some slack for the frame on which the menu opens.
  EXPECT_EQ(c.en(130)["menus"]["dialogo"]["tipo"], "waiting_window");
  EXPECT_TRUE(c.en(150)["menus"]["dialogo"].is_null());
}

TEST(RecorridoDialogos, ABadAdvertScriptIsRefused) {
  const std::string cmd = std::string(BRAKMOOR_BINARY) + " --headless --frames 1 --fake-ads later:x >/dev/null 2>&1";
  const int rc = std::system(cmd.c_str());
  // std::system returns a wait status, whose exit code is valid only after a normal exit; -1 can
  // never match the expected 2.
  EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, 2);
}

}  // namespace
}  // namespace brakmoor
