// The headless command line from outside: exit statuses, screenshots, dumps and scripts.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sys/stat.h>

#include "platform/RunBinary.h"
#include "platform/headless/Script.h"

namespace fs = std::filesystem;

namespace {

fs::path tempDir() {
  fs::path d = fs::temp_directory_path() / ("brakmoor-run-" + std::to_string(::getpid()));
  fs::create_directories(d);
  return d;
}

int run(const std::string& args) {
  std::string cmd = std::string(BRAKMOOR_BINARY) + " " + args + " >/dev/null 2>&1";
  int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

}  // namespace

TEST(HeadlessRun, ScreenshotHasTheStageSizeAndDumpNamesTheFrame) {
  fs::path d = tempDir();
  std::string png = (d / "out.png").string(), json = (d / "d.json").string();
  ASSERT_EQ(run("--headless --frames 3 --stage 750x1334 --screenshot 2:" + png + " --dump 1:" + json), 0);
  SDL_Surface* s = IMG_Load(png.c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 750);
  EXPECT_EQ(s->h, 1334);
  SDL_FreeSurface(s);
  std::ifstream in(json);
  auto j = nlohmann::json::parse(in);
  EXPECT_EQ(j["frame"], 1);
  EXPECT_EQ(j["stage"]["width"], 750);
  EXPECT_TRUE(j.contains("frameRate"));
  fs::remove_all(d);
}

TEST(HeadlessRun, BadInputIsExitStatusTwo) {
  fs::path d = tempDir();
  std::ofstream(d / "bad.txt") << "0 move 10 10\n# fine\n5 jump 1 2\n";
  std::ofstream(d / "wraps.txt") << "3000000000 quit\n";
  struct Case {
    std::string args;
  } cases[] = {
      {"--headless --no-such-option"},
      {"--headless --stage 12by40"},
      {"--headless --screenshot nocolon.png"},
      {"--headless --system TOASTER"},
      {"--headless --script " + (d / "bad.txt").string()},
      {"--headless --frames 5 --script " + (d / "wraps.txt").string()},
      // A frame rate far outside any screen's: a step of years, or no step at all.
      {"--headless --frames 2 --frame-rate 1e-11"}, {"--headless --frames 2 --frame-rate nan"},
      {"--headless --frames 2 --frame-rate inf"},   {"--headless --frames 2 --frame-rate 0.5"},
      {"--headless --frames 2 --frame-rate 1001"},
      {"--headless --frames 2 --level -2"},
      {"--headless --frames 2 --dump 0:" + (d / "missing-dir" / "x.json").string()},
      {"--headless --frames 2 --screenshot 1:" + (d / "missing-dir" / "x.png").string()},
      // Seeds beyond 64 bits or below zero.
      {"--headless --frames 1 --seed 18446744073709551616"},
      {"--headless --frames 1 --seed 99999999999999999999999"},
      {"--headless --frames 1 --seed -1"},
  };
  for (auto& c : cases) EXPECT_EQ(run(c.args), 2) << c.args;
  for (const char* fps : {"1", "1000"})
    EXPECT_EQ(run(std::string("--headless --frames 2 --frame-rate ") + fps), 0) << fps;
  for (const char* seed : {"0", "18446744073709551615"})
    EXPECT_EQ(run(std::string("--headless --frames 1 --seed ") + seed), 0) << seed;
  fs::remove_all(d);
}

TEST(HeadlessRun, ErrorsOutsideTheFramesAreOneLineAndStatusTwo) {
  fs::path d = tempDir();
  // The built assets, but German's language file replaced by random bytes.
  fs::create_directories(d / "assets" / "lang");
  for (const char* folder : {"sheets", "fonts", "sound"})
    fs::create_directory_symlink(fs::path(BRAKMOOR_ASSET_DIR) / folder, d / "assets" / folder);
  for (const auto& e : fs::directory_iterator(fs::path(BRAKMOOR_ASSET_DIR) / "lang"))
    fs::copy_file(e.path(), d / "assets" / "lang" / e.path().filename());
  {
    std::mt19937 azar(11);
    std::string basura(20 * 1024, '\0');
    for (char& c : basura) c = char(azar() & 0xff);
    std::ofstream(d / "assets" / "lang" / "words_German.ini", std::ios::binary | std::ios::trunc) << basura;
  }
  struct Case {
    std::string env, args, says;
  } cases[] = {
      // No video system at all: the window backend cannot start.
      {"SDL_VIDEODRIVER=no-such-driver", "--frames 1", "Cannot start the video system"},
      // No display: SDL would fall back to a screen nobody sees and run for ever.
      // (A private runtime folder keeps the window system's own probing quiet.)
      {"timeout 60 env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=" + d.string(),
       "--frames 1", "No display"},
      // A language file that holds no texts: random bytes.
      {"", "--headless --frames 1 --asset-dir " + (d / "assets").string(), "words_German.ini"},
  };
  for (auto& c : cases) {
    auto r = prueba::runBinary(c.env, c.args + " --save-dir " + (d / "save").string(), d / "err.txt");
    EXPECT_EQ(r.status, 2) << c.env << "\n" << r.err;
    EXPECT_EQ(r.err.rfind("brakmoor: ", 0), 0u) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
  fs::remove_all(d);
}

TEST(HeadlessRun, AScriptThatIsNotABoundedRegularFileIsRefusedAtOnce) {
  fs::path d = tempDir();
  ASSERT_EQ(::mkfifo((d / "fifo").c_str(), 0644), 0);
  fs::create_directory(d / "folder");
  // A sparse file just over 64 MB: no disk space, and a plain file of its size.
  std::ofstream(d / "big.txt").flush();
  fs::resize_file(d / "big.txt", 64 * 1024 * 1024 + 1);
  const std::string scripts[] = {(d / "fifo").string(), "/dev/zero", "/dev/urandom",
                                 (d / "folder").string(), (d / "big.txt").string()};
  for (const auto& script : scripts) {
    // Reading would block for ever or fill the memory: the test's own timeout kills such a run,
    // and a killed run has no exit status 2.
    auto r = prueba::runBinary("timeout -s KILL 3", "--headless --frames 1 --save-dir " +
                                                         (d / "save").string() + " --script " + script,
                               d / "err.txt");
    EXPECT_EQ(r.status, 2) << script << "\n" << r.err;
    EXPECT_NE(r.err.find(script), std::string::npos) << r.err;
  }
  fs::remove_all(d);
}

TEST(HeadlessRun, AScriptErrorQuotesItsLineWithControlCharactersEscaped) {
  fs::path d = tempDir();
  std::ofstream(d / "bad.txt", std::ios::binary) << "0 move 10 10\n5 jump\x1b[2J\a 1\t2\n";
  auto r = prueba::runBinary("", "--headless --script " + (d / "bad.txt").string(), d / "err.txt");
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_NE(r.err.find("script line 2"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("5 jump\\x1b[2J\\x07 1\\t2"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find('\a'), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  fs::remove_all(d);
}

TEST(HeadlessRun, AScreenshotThatCannotBeWrittenIsStatusTwoAndLeavesNoFile) {
  fs::path d = tempDir();
  const std::string base = "--headless --frames 2 --save-dir " + (d / "save").string();
  ASSERT_EQ(run(base + " --screenshot 1:" + (d / "whole.png").string()), 0);
  ASSERT_GT(fs::file_size(d / "whole.png"), 1024u);
  fs::remove(d / "whole.png");
  struct Case {
    std::string env, file;
  } cases[] = {
      {"", "/dev/full"},  // a device that is always full
      // A full disk: writes past one kilobyte fail (the signal ignored, as a full disk sends none).
      {"trap '' XFSZ; ulimit -f 1;", (d / "shot.png").string()},
  };
  for (auto& c : cases) {
    auto r = prueba::runBinary(c.env, base + " --screenshot 1:" + c.file, d / "err.txt");
    EXPECT_EQ(r.status, 2) << c.file << "\n" << r.err;
    EXPECT_NE(r.err.find("Cannot write screenshot '" + c.file + "'"), std::string::npos) << r.err;
  }
  // Nothing half-written stays behind: no screenshot, no temporary file.
  std::vector<std::string> left;
  for (auto& e : fs::directory_iterator(d))
    if (e.path().filename() != "save" && e.path().filename() != "err.txt") left.push_back(e.path().filename());
  EXPECT_TRUE(left.empty()) << left.front();
  fs::remove_all(d);
}

TEST(Script, ParsesEveryCommandAndNamesTheBadLine) {
  auto cmds = plat::parseScript(
      "# a comment\n"
      "10 down 320 480\n"
      "3 move 1.5 2\n"
      "10 up 320 480   # trailing comment\n"
      "12 key P\n12 keydown space\n13 keyup SPACE\n"
      "14 focus lost\n15 resize 800 1200\n16 screenshot a.png\n16 dump b.json\n20 quit\n");
  ASSERT_EQ(cmds.size(), 11u);
  EXPECT_EQ(cmds[0].frame, 3);  // sorted by frame, file order kept within one
  EXPECT_EQ(cmds[1].kind, plat::ScriptCommand::Kind::Down);
  EXPECT_EQ(cmds[2].kind, plat::ScriptCommand::Kind::Up);
  EXPECT_EQ(cmds[3].keyCode, 'P');
  EXPECT_EQ(cmds[4].keyCode, 32);
  const std::pair<std::string, int> bad[] = {
      {"1 down 3\n", 1},         {"\n\nx down 1 2\n", 3}, {"1 key NOPE\n", 1},
      {"1 focus sideways\n", 1}, {"1 quit now\n", 1},     {"-1 quit\n", 1},
      {"1 resize 0 10\n", 1},    {"1 screenshot\n", 1},
      // Numbers from outside: frames that would overflow or wrap an int, coordinates that are
      // not finite or beyond any screen, sizes that do not fit.
      {"2147483647 quit\n", 1}, {"3000000000 quit\n", 1}, {"0 quit\n4294967306 dump F\n", 2},
      {"1 move nan nan\n", 1},  {"1 down 1 inf\n", 1},    {"1 up -1e300 2\n", 1},
      {"1 resize 3000000000 960\n", 1}, {"1 resize nan 960\n", 1}, {"1 resize 640.5 960\n", 1},
  };
  // The edges themselves are fine.
  auto edges = plat::parseScript("2147483646 move -1000000 1000000\n0 resize 16384 1\n");
  ASSERT_EQ(edges.size(), 2u);
  EXPECT_EQ(edges[1].frame, 2147483646);
  EXPECT_EQ(edges[1].x, -1e6);
  for (auto& [text, line] : bad) {
    try {
      plat::parseScript(text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const plat::ScriptError& e) {
      EXPECT_EQ(e.line, line) << text;
    }
  }
}

TEST(Script, AnErrorQuotesTheLineSafelyToPrint) {
  struct Case {
    std::string text, quoted;
  } cases[] = {
      {"1 jump\n", "'1 jump'"},
      {"0 quit\n7 key \x1b]0;x\x07\r\n", "'7 key \\x1b]0;x\\x07\\r'"},
      {"1 down\t3 \x7f\n", "'1 down\\t3 \\x7f'"},
      // A line of a megabyte is quoted by its start.
      {"1 key " + std::string(1 << 20, 'Q') + "\n", "'1 key " + std::string(74, 'Q') + "...'"},
  };
  for (const auto& c : cases) {
    try {
      plat::parseScript(c.text);
      ADD_FAILURE() << "accepted: " << c.text.substr(0, 40);
    } catch (const plat::ScriptError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(c.quoted), std::string::npos) << what.substr(0, 200);
      for (char ch : what) EXPECT_FALSE(ch >= 0 && ch < 0x20) << what.substr(0, 200);
    }
  }
}
