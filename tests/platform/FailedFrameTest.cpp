// A frame that throws ends the run safely: one message, exit status 3, the save untouched and a
// crash report with the state and the input so far beside it. Also the script lines the report
// is written in, read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/RunBinary.h"
#include "platform/InputLog.h"
#include "platform/Runner.h"
#include "platform/Stage.h"
#include "platform/headless/Script.h"

namespace fs = std::filesystem;

namespace {

using prueba::readAll;
using Result = prueba::RunResult;

class FailedFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "brakmoor-failed-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    save_ = root_ / "save";
    fs::create_directories(save_);
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_, save_;
};

}  // namespace

TEST_F(FailedFrame, EndsWithOneMessageAReportAndTheSaveAsItWas) {
  // A save the game itself wrote: a clean run that wins nothing still leaves one behind, or the
  // test writes a small one.
  const std::string base = "--headless --seed 7 --level 101 --save-dir " + save_.string();
  Result clean = prueba::runBinary("", base + " --frames 5", root_ / "clean.txt");
  ASSERT_EQ(clean.status, 0) << clean.err;
  fs::path savePath = save_ / "%2Fbrakmoor_savefile.sav.json";
  if (!fs::exists(savePath)) std::ofstream(savePath) << "{\n  \"version\": 10001\n}\n";
  std::map<std::string, std::string> before;
  for (auto& e : fs::directory_iterator(save_)) before[e.path().filename()] = readAll(e.path());

  std::ofstream(root_ / "input.txt") << "2 move 100 200\n5 down 320 700.5\n9 key P\n9 keyup SPACE\n"
                                        "12 focus lost\n30 dump " + (root_ / "d.json").string() +
                                        "\n40 move 1 1\n60 quit\n";
  Result r = prueba::runBinary("BRAKMOOR_TEST_FAIL_AT_FRAME=30",
                           base + " --script " + (root_ / "input.txt").string(), root_ / "err.txt");

  EXPECT_EQ(r.status, plat::kInternalErrorStatus);
  // One line naming the frame, the level, the seed, the cause and the report.
  ASSERT_FALSE(r.err.empty());
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  EXPECT_EQ(r.err.rfind("brakmoor: internal error at frame 30 (level 1-1 (101), seed 7): ", 0), 0u)
      << r.err;
  EXPECT_NE(r.err.find("test failure at frame 30"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("The saved game was left as it was"), std::string::npos) << r.err;
  auto at = r.err.find("crash report: ");
  ASSERT_NE(at, std::string::npos) << r.err;
  fs::path reportPath = r.err.substr(at + 14, r.err.size() - 1 - (at + 14));
  EXPECT_EQ(reportPath.parent_path(), save_);

  // The save folder holds what it held, byte for byte, plus the report and its script.
  std::map<std::string, std::string> after;
  std::vector<std::string> added;
  for (auto& e : fs::directory_iterator(save_)) {
    std::string name = e.path().filename();
    if (before.count(name)) after[name] = readAll(e.path());
    else added.push_back(name);
  }
  EXPECT_EQ(after, before);
  std::sort(added.begin(), added.end());
  fs::path scriptPath = reportPath;
  scriptPath.replace_extension(".script");
  EXPECT_EQ(added, (std::vector<std::string>{reportPath.filename(), scriptPath.filename()}));

  auto report = nlohmann::json::parse(readAll(reportPath));
  EXPECT_EQ(report["frame"], 30);
  EXPECT_NE(report["error"].get<std::string>().find("test failure at frame 30"), std::string::npos);
  EXPECT_EQ(report["context"], "level 1-1 (101), seed 7");
  EXPECT_EQ(report["run"]["seed"], 7);
  EXPECT_EQ(report["run"]["level"], 101);
  for (const char* section : {"game", "nivel", "save", "escenario", "orcos"})
    EXPECT_TRUE(report["dump"].contains(section)) << section;
  EXPECT_EQ(report["dump"]["game"]["nivel_actual"], 101);

  // The input applied before the failure, in script form: the dump is output, frames 30 and
  // later never ran their input.
  const std::string expected = "2 move 100 200\n5 down 320 700.5\n9 key P\n9 keyup SPACE\n12 focus lost\n";
  EXPECT_EQ(report["script"], expected);
  std::string replay = readAll(scriptPath);
  auto cmds = plat::parseScript(replay);
  ASSERT_EQ(cmds.size(), 5u) << replay;
  EXPECT_EQ(cmds[1].kind, plat::ScriptCommand::Kind::Down);
  EXPECT_EQ(cmds[1].y, 700.5);
}

TEST_F(FailedFrame, TheMessageNamesTheTestLevelAndAChallengeApart) {
  // Both run as level 0: the message and the report tell them apart.
  struct Caso {
    const char* opciones;
    const char* donde;
  };
  int n = 0;
  for (const Caso& c : {Caso{"--level 0", "test level"}, Caso{"--challenge 2", "challenge 2"},
                        Caso{"--level 305", "level 3-5 (305)"}}) {
    SCOPED_TRACE(c.opciones);
    fs::path save = root_ / ("save_" + std::to_string(n++));
    fs::create_directories(save);
    Result r = prueba::runBinary("BRAKMOOR_TEST_FAIL_AT_FRAME=90",
                                 std::string("--headless --seed 4 --frames 120 ") + c.opciones + " --save-dir " + save.string(),
                                 root_ / "err.txt");
    EXPECT_EQ(r.status, plat::kInternalErrorStatus);
    const std::string contexto = std::string(c.donde) + ", seed 4";
    EXPECT_NE(r.err.find("internal error at frame 90 (" + contexto + "): "), std::string::npos) << r.err;
    auto at = r.err.find("crash report: ");
    ASSERT_NE(at, std::string::npos) << r.err;
    auto report = nlohmann::json::parse(readAll(r.err.substr(at + 14, r.err.size() - 1 - (at + 14))));
    EXPECT_EQ(report["context"], contexto);
  }
}

TEST_F(FailedFrame, AnUnwritableSaveFolderStillGivesTheMessage) {
  // The save folder is a file: no report can be written there, and the run says so.
  fs::path notAFolder = root_ / "file";
  std::ofstream(notAFolder) << "x";
  Result r = prueba::runBinary("BRAKMOOR_TEST_FAIL_AT_FRAME=3",
                           "--headless --seed 1 --frames 10 --save-dir " + notAFolder.string(),
                           root_ / "err.txt");
  EXPECT_EQ(r.status, plat::kInternalErrorStatus);
  EXPECT_NE(r.err.find("internal error at frame 3 (no level, seed 1)"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("no crash report could be written"), std::string::npos) << r.err;
  EXPECT_EQ(readAll(notAFolder), "x");
}

TEST(ScriptLine, EveryCommandReadsBackAsItself) {
  using K = plat::ScriptCommand::Kind;
  struct Case {
    K kind;
    double x, y;
    int key;
    bool gained;
    std::string file;
  } cases[] = {
      {K::Down, 0.1, 959.75, 0, false, ""},  {K::Move, -3, 1e-7, 0, false, ""},
      {K::Up, 320, 480, 0, false, ""},       {K::Key, 0, 0, 'P', false, ""},
      {K::KeyDown, 0, 0, 32, false, ""},     {K::KeyUp, 0, 0, plat::keys::MENU, false, ""},
      {K::Key, 0, 0, 37, false, ""},         {K::Focus, 0, 0, 0, true, ""},
      {K::Focus, 0, 0, 0, false, ""},        {K::Resize, 750, 1334, 0, false, ""},
      {K::Screenshot, 0, 0, 0, false, "a.png"}, {K::Dump, 0, 0, 0, false, "b.json"},
      {K::Autoplay, 0, 0, 0, true, ""},      {K::Autoplay, 0, 0, 0, false, ""},
      {K::Quit, 0, 0, 0, false, ""},
  };
  for (auto& c : cases) {
    plat::ScriptCommand in;
    in.frame = 42;
    in.kind = c.kind;
    in.x = c.x;
    in.y = c.y;
    in.keyCode = c.key;
    in.gained = c.gained;
    in.file = c.file;
    std::string line = plat::scriptLine(in);
    auto out = plat::parseScript(line + "\n");
    ASSERT_EQ(out.size(), 1u) << line;
    EXPECT_EQ(out[0].frame, 42) << line;
    EXPECT_EQ(out[0].kind, c.kind) << line;
    EXPECT_EQ(out[0].x, c.x) << line;
    EXPECT_EQ(out[0].y, c.y) << line;
    EXPECT_EQ(out[0].keyCode, c.key) << line;
    EXPECT_EQ(out[0].gained, c.gained) << line;
    EXPECT_EQ(out[0].file, c.file) << line;
  }
  // A key no script name has stays out of the replay, as a comment.
  plat::ScriptCommand odd;
  odd.kind = K::KeyDown;
  odd.keyCode = 112;
  EXPECT_TRUE(plat::parseScript(plat::scriptLine(odd) + "\n").empty()) << plat::scriptLine(odd);
}

TEST(InputLog, PointerInputIsKeptInLogicalCoordinates) {
  // A stage twice the logical size: stage pixel (640, 480) is logical (320, 240).
  auto stage = plat::Stage::create(1280, 1920, 60);
  auto root = std::make_shared<plat::DisplayObjectContainer>();
  root->scaleX = root->scaleY = 2;
  stage->addChild(root);
  stage->setLogicalRoot(root);
  plat::InputLog log;
  log.setFrame(7);
  log.addPointer(*stage, plat::ScriptCommand::Kind::Down, 640, 480);
  EXPECT_EQ(log.script(), "7 down 320 240\n");
  stage->removeChildren();
}
