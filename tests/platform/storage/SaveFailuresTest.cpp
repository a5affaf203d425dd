// How the store tells and survives what goes wrong around a save: writes that fail (on the
// writer's thread or under a file-size limit), a second copy of the game on the same folder,
// values of the wrong kind, the temporaries a killed write leaves beside a link's target.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/storage/DurableWriter.h"
#include "platform/storage/SharedObject.h"

namespace fs = std::filesystem;
using plat::DurableWriter;
using plat::SharedObject;

namespace {

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeAll(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

std::vector<std::string> filesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class SaveFailuresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "brakmoor-failures-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    dir_ = root_ / "save";
    fs::create_directories(dir_);
    SharedObject::setFolder(dir_);
    DurableWriter::instance().takeOutcome();
  }
  void TearDown() override {
    DurableWriter::instance().setInBackground(false);
    // A good save ends any failing stretch a test left, so the next test starts told of nothing.
    DurableWriter::instance().write([] { return std::string(); });
    DurableWriter::instance().takeOutcome();
    SharedObject::setFolder({});
    fs::remove_all(root_);
  }
  static std::shared_ptr<SharedObject> reopen(const std::string& name) {
    SharedObject::closeAll();
    return SharedObject::getLocal(name);
  }
  fs::path root_, dir_;
};

}  // namespace

// A failing save is that save's outcome, on the writer's thread as in the frame, and stderr says
// the first failure of each failing stretch at once.
TEST_F(SaveFailuresTest, EachFailureIsToldAsItsOwnOutcomeAndStderrSaysEachStretchOnce) {
  struct Step {
    const char* what;
    bool fails;
    bool toldOnStderr;
  };
  const Step steps[] = {
      {"the first failure of the run", true, true},
      {"a second in a row", true, false},
      {"a save that works", false, false},
      {"a failure after a good save", true, true},
  };
  for (bool background : {false, true}) {
    DurableWriter::instance().setInBackground(background);
    DurableWriter::instance().write([] { return std::string(); });
    DurableWriter::instance().wait();
    DurableWriter::instance().takeOutcome();
    for (const Step& s : steps) {
      SCOPED_TRACE(std::string(s.what) + (background ? ", in the background" : ", in the frame"));
      testing::internal::CaptureStderr();
      const bool taken = DurableWriter::instance().write([fails = s.fails] {
        return fails ? std::string("could not be saved in /x (writing y: No space left on device)") : std::string();
      });
      DurableWriter::instance().wait();
      const std::string err = testing::internal::GetCapturedStderr();
      EXPECT_EQ(taken, background || !s.fails);
      const auto outcome = DurableWriter::instance().takeOutcome();
      EXPECT_EQ(outcome.ended, 1);
      EXPECT_EQ(outcome.failed, s.fails ? 1 : 0);
      EXPECT_EQ(outcome.lastFailed, s.fails);
      EXPECT_EQ(DurableWriter::instance().lastFailed(), s.fails);
      EXPECT_EQ(err.find("No space left on device") != std::string::npos, s.toldOnStderr) << err;
    }
  }
}

// A file-size limit fails the write with EFBIG instead of killing the game: the old file stays,
// no temporary is left, and the failure names its cause. Run in a child, whose limit is its own.
TEST_F(SaveFailuresTest, AFileSizeLimitIsAFailedSaveNotAKill) {
  auto so = SharedObject::getLocal("/brakmoor_savefile.sav");
  so->set("nivel_actual_terminado", 101);
  ASSERT_TRUE(so->flush());
  const std::string before = readAll(so->path());
  const fs::path err = root_ / "err.txt";
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, 2);
    rlimit limit{1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    so->set("text", std::string(4096, 'x'));
    const bool ok = so->flush();
    const auto outcome = DurableWriter::instance().takeOutcome();
    _exit(!ok && outcome.lastFailed && outcome.firstProblem.find(std::strerror(EFBIG)) != std::string::npos ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << readAll(err);
  EXPECT_NE(readAll(err).find(std::strerror(EFBIG)), std::string::npos) << readAll(err);
  EXPECT_EQ(readAll(so->path()), before);
  const std::string name = so->path().filename().string();
  EXPECT_EQ(filesIn(dir_), (std::vector<std::string>{name, name + ".lock"}));
}

// A second copy of the game on the same folder (here this process holds the lock as another
// copy would) writes nothing and says so once; a lock file that cannot be locked leaves saves on.
TEST_F(SaveFailuresTest, ASecondCopyOnTheFolderWritesNothingAndABrokenLockLeavesSavesOn) {
  const std::string name = SharedObject::fileNameFor("/brakmoor_savefile.sav");
  writeAll(dir_ / name, R"({"nivel_actual_terminado": 412})");
  const fs::path lockFile = dir_ / (name + ".lock");
  int other = ::open(lockFile.c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

  testing::internal::CaptureStderr();
  auto second = reopen("/brakmoor_savefile.sav");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(second->refusal(), SharedObject::Refusal::InUse);
  EXPECT_NE(err.find("plays on without saving"), std::string::npos) << err;
  EXPECT_EQ(second->getInt("nivel_actual_terminado"), 412);  // it still reads the progress
  second->set("nivel_actual_terminado", 0);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(second->flush());
  EXPECT_FALSE(second->flush());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // said once, when it was opened
  EXPECT_EQ(readAll(dir_ / name), R"({"nivel_actual_terminado": 412})");
  ::close(other);

  // Broken: the lock file is a folder. The copy says so and saves.
  SharedObject::setFolder(dir_);
  fs::remove(lockFile);
  fs::create_directory(lockFile);
  testing::internal::CaptureStderr();
  auto unlocked = reopen("/brakmoor_savefile.sav");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("no lock on"), std::string::npos);
  EXPECT_EQ(unlocked->refusal(), SharedObject::Refusal::None);
  unlocked->set("nivel_actual_terminado", 413);
  EXPECT_TRUE(unlocked->flush());
  EXPECT_EQ(reopen("/brakmoor_savefile.sav")->getInt("nivel_actual_terminado"), 413);
}

// Values of the wrong kind start from their defaults, and the file as it was is kept aside once:
// a start that finds the same file again makes no second copy.
TEST_F(SaveFailuresTest, AFileWithValuesOfTheWrongKindIsCopiedAsideOnce) {
  struct Case {
    const char* what;
    std::string content;
    bool dropped;
  } cases[] = {
      {"every value of its kind", R"({"n": 3, "t": "x", "b": true, "r": 0.5, "m": {"101": 2}})", false},
      {"null holds nothing", R"({"n": null, "t": null, "b": null, "r": null, "m": null})", false},
      {"a text where a number goes", R"({"n": "3"})", true},
      {"a number where a Boolean goes", R"({"b": 1})", true},
      {"a real where a whole number goes", R"({"n": 2.5})", true},
      {"a list where a map goes", R"({"m": [1, 2]})", true},
      {"a map entry that is no whole number", R"({"m": {"101": "three"}})", true},
      {"a map key that is no whole number", R"({"m": {"level": 1}})", true},
  };
  const std::string name = SharedObject::fileNameFor("o");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto& f : filesIn(dir_)) fs::remove(dir_ / f);
    for (int start = 0; start < 2; ++start) {
      writeAll(dir_ / name, c.content);
      auto so = reopen("o");
      so->getInt("n");
      so->getString("t");
      so->getBool("b");
      so->getReal("r");
      so->getMap("m");
      EXPECT_EQ(so->droppedValues(), c.dropped);
      testing::internal::CaptureStderr();
      so->keepAsideWhenDropped();
      const std::string err = testing::internal::GetCapturedStderr();
      EXPECT_EQ(readAll(dir_ / name), c.content);  // the file itself is left for the next save
      if (!c.dropped) {
        EXPECT_EQ(err, "");
        EXPECT_FALSE(fs::exists(dir_ / (name + ".corrupt-1")));
        continue;
      }
      EXPECT_EQ(readAll(dir_ / (name + ".corrupt-1")), c.content);
      EXPECT_FALSE(fs::exists(dir_ / (name + ".corrupt-2")));
      if (start == 0) EXPECT_NE(err.find("kept as " + name + ".corrupt-1"), std::string::npos) << err;
      else EXPECT_EQ(err, "");
    }
  }
}

// A killed write of a save that is a link leaves its temporary beside the link's target, where
// the next start looks for it too.
TEST_F(SaveFailuresTest, TheNextStartRemovesATemporaryBesideALinksTarget) {
  const fs::path real = root_ / "elsewhere" / "real.json";
  fs::create_directories(real.parent_path());
  writeAll(real, R"({"n": 1})");
  const std::string name = SharedObject::fileNameFor("o");
  fs::create_symlink(real, dir_ / name);
  writeAll(real.string() + ".tmp-Ab12Cd", R"({"n": 2, "half)");
  writeAll(dir_ / (name + ".tmp-Ef34Gh"), R"({"n)");
  writeAll(real.string() + ".tmp-kept", "not ours: another name");
  auto so = reopen("o");
  EXPECT_EQ(so->getInt("n"), 1);
  EXPECT_EQ(filesIn(real.parent_path()), (std::vector<std::string>{"real.json", "real.json.lock", "real.json.tmp-kept"}));
  EXPECT_EQ(filesIn(dir_), std::vector<std::string>{name});
}

// Changes made in the frame while the writer's thread writes the save before: each change either
// copies the data the writer still shares or, once the writer let it go, changes it in place. The
// pauses let both happen; the thread checkers watch the hand-off, and the last save lands whole.
TEST_F(SaveFailuresTest, ChangesDuringBackgroundSavesNeverReachASaveAlreadyTaken) {
  DurableWriter::instance().setInBackground(true);
  auto so = SharedObject::getLocal("/brakmoor_savefile.sav");
  for (int i = 0; i < 100; ++i) {
    so->set("nivel_actual_terminado", i);
    so->set("stars", SharedObject::IntMap{{101, i % 4}});
    ASSERT_TRUE(so->flush());
    if (i % 2 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(i % 10));
  }
  DurableWriter::instance().setInBackground(false);
  EXPECT_EQ(DurableWriter::instance().takeOutcome().failed, 0);
  auto restarted = reopen("/brakmoor_savefile.sav");
  EXPECT_EQ(restarted->getInt("nivel_actual_terminado"), 99);
  EXPECT_EQ(restarted->getMap("stars"), (SharedObject::IntMap{{101, 3}}));
}
