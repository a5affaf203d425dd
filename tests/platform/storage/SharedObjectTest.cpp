// The shared-object store: typed round trips, atomic replacement, damaged files kept aside and
// object names that can never leave the storage folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <future>
#include <set>
#include <sstream>

#include "platform/storage/DurableWriter.h"
#include "platform/storage/SharedObject.h"

namespace fs = std::filesystem;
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

// Saves made on the writer's thread for as long as it lives, as during a run.
struct InBackground {
  InBackground() { plat::DurableWriter::instance().setInBackground(true); }
  ~InBackground() { plat::DurableWriter::instance().setInBackground(false); }
};

// Every file but the lock files, which stay beside their saves for the whole run.
std::vector<std::string> filesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().extension() != ".lock") names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class SharedObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "brakmoor-store-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    dir_ = root_ / "save";
    SharedObject::setFolder(dir_);
  }
  void TearDown() override {
    SharedObject::setFolder({});
    fs::remove_all(root_);
  }
  // A fresh run: what is on disk is all that is left.
  static std::shared_ptr<SharedObject> reopen(const std::string& name) {
    SharedObject::closeAll();
    return SharedObject::getLocal(name);
  }
  fs::path root_, dir_;
};

}  // namespace

TEST_F(SharedObjectTest, EveryValueTypeSurvivesARestartWithItsKind) {
  const SharedObject::IntMap stars{{101, 3}, {102, 0}, {615, 2}};
  const SharedObject::IntMap spells{{-1, 1}, {-5, 1}};
  {
    auto so = SharedObject::getLocal("/brakmoor_savefile.sav");
    so->set("language", "Chinese");
    so->set("text", std::string("Zone {0}$中文 한국어"));
    so->set("version", 10002);
    so->set("negative", SharedObject::Value(int64_t(-4294967296)));
    so->set("volume", 0.6);
    so->set("whole_real", 1.0);
    so->set("on", true);
    so->set("off", false);
    so->set("stars", stars);
    so->set("spells", spells);
    so->set("empty_map", SharedObject::IntMap{});
    ASSERT_TRUE(so->flush());
  }
  auto so = reopen("/brakmoor_savefile.sav");
  EXPECT_EQ(so->getString("language"), "Chinese");
  EXPECT_EQ(so->getString("text"), "Zone {0}$中文 한국어");
  EXPECT_EQ(so->getInt("version"), 10002);
  EXPECT_EQ(so->getInt("negative"), int64_t(-4294967296));
  EXPECT_EQ(so->getReal("volume"), 0.6);
  ASSERT_TRUE(so->get("whole_real"));
  EXPECT_TRUE(std::holds_alternative<double>(*so->get("whole_real")));  // 1.0 stays a real
  EXPECT_EQ(so->getBool("on"), true);
  EXPECT_EQ(so->getBool("off"), false);
  EXPECT_EQ(so->getMap("stars"), stars);
  EXPECT_EQ(so->getMap("spells"), spells);
  EXPECT_EQ(so->getMap("empty_map"), SharedObject::IntMap{});

  // Each kind reads only as itself; a real also reads an integer.
  EXPECT_TRUE(std::holds_alternative<int64_t>(*so->get("version")));
  EXPECT_TRUE(std::holds_alternative<SharedObject::IntMap>(*so->get("stars")));
  EXPECT_EQ(so->getReal("version"), 10002.0);
  EXPECT_EQ(so->getInt("volume"), std::nullopt);
  EXPECT_EQ(so->getString("version"), std::nullopt);
  EXPECT_EQ(so->getBool("version"), std::nullopt);
  EXPECT_EQ(so->getMap("version"), std::nullopt);
  EXPECT_EQ(so->getInt("on"), std::nullopt);
  EXPECT_TRUE(so->isMap("stars"));
  EXPECT_TRUE(so->isMap("empty_map"));
  for (auto key : {"language", "version", "volume", "on", "missing"}) EXPECT_FALSE(so->isMap(key)) << key;
  EXPECT_FALSE(so->has("missing"));

  // The file is plain JSON with whole-number map keys.
  auto json = nlohmann::json::parse(readAll(so->path()));
  EXPECT_EQ(json["stars"]["615"], 2);
  EXPECT_EQ(json["spells"]["-5"], 1);
}

TEST_F(SharedObjectTest, OneObjectPerNameWithinARunAndRemovedKeysStayAbsent) {
  auto a = SharedObject::getLocal("prefs");
  a->set("kept", 1);
  a->set("dropped", "x");
  EXPECT_EQ(SharedObject::getLocal("prefs"), a);  // unflushed writes are seen by the next open
  ASSERT_TRUE(a->flush());
  a->remove("dropped");
  a->set("unflushed", true);
  EXPECT_FALSE(SharedObject::getLocal("prefs")->has("dropped"));
  ASSERT_TRUE(a->flush());

  auto b = reopen("prefs");
  EXPECT_NE(b, a);
  EXPECT_EQ(b->getInt("kept"), 1);
  EXPECT_FALSE(b->has("dropped"));
  EXPECT_EQ(b->getBool("unflushed"), true);
  b->set("lost", 5);  // never flushed: gone after a restart
  EXPECT_FALSE(reopen("prefs")->has("lost"));
}

TEST_F(SharedObjectTest, NonFiniteRealsAndNullsHoldNothing) {
  auto so = SharedObject::getLocal("o");
  so->set("nan", std::nan(""));
  so->set("inf", SharedObject::Value(std::numeric_limits<double>::infinity()));
  ASSERT_TRUE(so->flush());
  so = reopen("o");
  EXPECT_FALSE(so->has("nan"));
  EXPECT_FALSE(so->has("inf"));
}

TEST_F(SharedObjectTest, BrokenUtf8TextIsStillWritten) {
  auto so = SharedObject::getLocal("o");
  so->set("bad", std::string("a\xFF\xFE" "b"));
  ASSERT_TRUE(so->flush());
  auto text = reopen("o")->getString("bad");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->front(), 'a');
  EXPECT_EQ(text->back(), 'b');
}

TEST_F(SharedObjectTest, AFailedFlushLeavesThePreviousFileWhole) {
  auto so = SharedObject::getLocal("/brakmoor_savefile.sav");
  so->set("nivel_actual_terminado", 105);
  so->set("stars", SharedObject::IntMap{{101, 3}});
  ASSERT_TRUE(so->flush());
  const std::string before = readAll(so->path());
  EXPECT_EQ(filesIn(dir_), std::vector<std::string>{so->path().filename().string()});

  so->set("nivel_actual_terminado", 106);
  so->set("stars", SharedObject::IntMap{{101, 3}, {105, 2}});
  SharedObject::failNextFlush();
  EXPECT_FALSE(so->flush());
  // As after a crash during the write: the old file untouched, a partial temporary beside it.
  EXPECT_EQ(readAll(so->path()), before);
  auto files = filesIn(dir_);
  ASSERT_EQ(files.size(), 2u);
  EXPECT_NE(files[1].find(".tmp-"), std::string::npos) << files[1];

  writeAll(dir_ / "other.json.tmp-abcdef", "another object's");
  auto restarted = reopen("/brakmoor_savefile.sav");
  // The next start removes this object's stale temporary, and only that.
  EXPECT_EQ(filesIn(dir_), (std::vector<std::string>{so->path().filename().string(), "other.json.tmp-abcdef"}));
  fs::remove(dir_ / "other.json.tmp-abcdef");
  EXPECT_EQ(restarted->getInt("nivel_actual_terminado"), 105);
  EXPECT_EQ(restarted->getMap("stars"), (SharedObject::IntMap{{101, 3}}));

  // The hook fires once; the next flush replaces the file.
  restarted->set("nivel_actual_terminado", 107);
  ASSERT_TRUE(restarted->flush());
  EXPECT_EQ(reopen("/brakmoor_savefile.sav")->getInt("nivel_actual_terminado"), 107);
}

// During play the files are written on the writer's thread: each save holds what the object held
// when it was asked for, they land in order, a restart reads the last, and a save that failed
// there is told as that save's outcome, not the next one's.
TEST_F(SharedObjectTest, SavesInTheBackgroundLandInOrderAndAFailureIsToldAsItHappens) {
  auto& writer = plat::DurableWriter::instance();
  InBackground background;
  auto so = SharedObject::getLocal("/brakmoor_savefile.sav");
  for (int i = 1; i <= 20; ++i) {
    so->set("nivel_actual_terminado", i);
    so->set("stars", SharedObject::IntMap{{101, i}});
    ASSERT_TRUE(so->flush()) << i;
  }
  so->set("nivel_actual_terminado", 99);  // after the last save: never written
  writer.wait();
  EXPECT_EQ(filesIn(dir_), std::vector<std::string>{so->path().filename().string()});
  auto restarted = reopen("/brakmoor_savefile.sav");
  EXPECT_EQ(restarted->getInt("nivel_actual_terminado"), 20);
  EXPECT_EQ(restarted->getMap("stars"), (SharedObject::IntMap{{101, 20}}));

  // A folder where the file should go: the rename fails on the writer's thread.
  auto other = SharedObject::getLocal("other");
  fs::create_directory(other->path());
  other->set("a", 1);
  writer.takeOutcome();
  EXPECT_TRUE(other->flush());  // taken; it fails on the writer's thread
  writer.wait();
  auto outcome = writer.takeOutcome();
  EXPECT_EQ(outcome.ended, 1);
  EXPECT_EQ(outcome.failed, 1);
  EXPECT_TRUE(outcome.lastFailed);
  EXPECT_NE(outcome.firstProblem.find("renaming over"), std::string::npos) << outcome.firstProblem;
  EXPECT_TRUE(writer.lastFailed());
  fs::remove(other->path());
  other->set("a", 2);
  EXPECT_TRUE(other->flush());
  writer.wait();
  outcome = writer.takeOutcome();
  EXPECT_EQ(outcome.failed, 0);
  EXPECT_FALSE(outcome.lastFailed);
  EXPECT_FALSE(writer.lastFailed());
  writer.setInBackground(false);  // waits
  EXPECT_EQ(reopen("other")->getInt("a"), 2);
  // No temporary is left behind by the failed saves.
  EXPECT_EQ(filesIn(dir_), (std::vector<std::string>{so->path().filename().string(), other->path().filename().string()}));
}

// A save waiting behind another on the writer's thread still writes what the object held when
// it was asked for, whatever changes after it: values, maps and removed keys.
TEST_F(SharedObjectTest, ASaveQueuedBehindAnotherKeepsWhatItWasGiven) {
  auto& writer = plat::DurableWriter::instance();
  InBackground background;
  auto so = SharedObject::getLocal("/brakmoor_savefile.sav");
  so->set("nivel_actual_terminado", 305);
  so->set("stars", SharedObject::IntMap{{101, 3}, {305, 1}});
  so->set("language", "English");

  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  writer.write([released] {
    released.wait();
    return std::string();
  });
  ASSERT_TRUE(so->flush());
  so->set("nivel_actual_terminado", 306);
  so->set("stars", SharedObject::IntMap{{101, 3}, {305, 2}});
  so->remove("language");
  release.set_value();
  writer.wait();

  auto saved = nlohmann::json::parse(readAll(so->path()));
  EXPECT_EQ(saved["nivel_actual_terminado"], 305);
  EXPECT_EQ(saved["stars"], (nlohmann::json{{"101", 3}, {"305", 1}}));
  EXPECT_EQ(saved["language"], "English");
  // The object itself went on with the changes, and the next save writes them.
  EXPECT_EQ(so->getInt("nivel_actual_terminado"), 306);
  EXPECT_FALSE(so->has("language"));
  ASSERT_TRUE(so->flush());
  writer.wait();
  auto later = reopen("/brakmoor_savefile.sav");
  EXPECT_EQ(later->getInt("nivel_actual_terminado"), 306);
  EXPECT_EQ(later->getMap("stars"), (SharedObject::IntMap{{101, 3}, {305, 2}}));
  EXPECT_FALSE(later->has("language"));
}

// Values set and not yet read wait apart from the data: every read, removal and save sees
// them as if each had been written at once, the last one set for a key winning.
TEST_F(SharedObjectTest, ValuesSetManyTimesReadAsTheLastOneSet) {
  auto so = SharedObject::getLocal("/brakmoor_savefile.sav");
  so->set("a", 1);
  so->set("b", SharedObject::IntMap{{101, 1}});
  so->set("a", 2);
  so->set("c", "text");
  ASSERT_TRUE(so->flush());
  so->set("b", SharedObject::IntMap{{101, 2}});
  so->set("a", 3.5);
  EXPECT_EQ(so->keys(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(so->getReal("a"), 3.5);
  EXPECT_EQ(so->getInt("a"), std::nullopt);
  so->set("c", true);
  so->remove("c");
  EXPECT_FALSE(so->has("c"));
  so->set("d", 4);
  so->remove("d");
  so->set("d", 5);
  EXPECT_EQ(so->getMap("b"), (SharedObject::IntMap{{101, 2}}));
  ASSERT_TRUE(so->flush());
  auto saved = nlohmann::json::parse(readAll(so->path()));
  EXPECT_EQ(saved, (nlohmann::json{{"a", 3.5}, {"b", {{"101", 2}}}, {"d", 5}}));
  auto later = reopen("/brakmoor_savefile.sav");
  EXPECT_EQ(later->getReal("a"), 3.5);
  EXPECT_EQ(later->getInt("d"), 5);
  EXPECT_FALSE(later->has("c"));
}

// Setting a map the file already holds in another spelling (a real, a padded key, an extra entry)
// writes it as the store writes maps; the same map again leaves the text as it was.
TEST_F(SharedObjectTest, AMapSetAgainIsWrittenInItsOwnForm) {
  const SharedObject::IntMap stars{{101, 3}, {102, 2}};
  const std::string expected = R"({"101":3,"102":2})";
  for (const std::string stored :
       {R"({"101":3.0,"102":2})", R"({"0101":3,"102":2})", R"({"101":3,"102":2,"103":1})",
        R"({"101":3,"102":"2"})", R"({"101":3})", R"(7)", R"({"101":3,"102":2})"}) {
    fs::create_directories(dir_);
    writeAll(dir_ / SharedObject::fileNameFor("save"), R"({"stars":)" + stored + "}");
    auto so = reopen("save");
    so->set("stars", stars);
    ASSERT_TRUE(so->flush());
    EXPECT_EQ(nlohmann::json::parse(readAll(so->path()))["stars"].dump(), expected) << stored;
    EXPECT_EQ(so->getMap("stars"), stars) << stored;
  }
}

// A value set again as the data holds it changes nothing; the same number in another kind, or a
// key set back to its stored value after a change not yet read, is written as set.
TEST_F(SharedObjectTest, AValueSetAsItIsStoredKeepsItsKindAndAnotherKindReplacesIt) {
  fs::create_directories(dir_);
  writeAll(dir_ / SharedObject::fileNameFor("save"),
           R"({"real":1.0,"whole":2,"zero":0.0,"text":"x","on":true,"back":5})");
  auto so = reopen("save");
  so->set("real", 1);           // a whole number now
  so->set("whole", 2);          // as it is
  so->set("zero", -0.0);        // another real, though equal
  so->set("text", "x");         // as it is
  so->set("on", 1);             // a number, not a flag
  so->set("back", 6);
  so->set("back", 5);           // back to the stored value before any read
  ASSERT_TRUE(so->flush());
  const std::string text = readAll(so->path());
  EXPECT_NE(text.find("\"real\": 1,"), std::string::npos) << text;
  auto later = reopen("save");
  EXPECT_TRUE(std::holds_alternative<int64_t>(*later->get("real")));
  EXPECT_TRUE(std::holds_alternative<int64_t>(*later->get("whole")));
  EXPECT_TRUE(std::holds_alternative<double>(*later->get("zero")));
  EXPECT_TRUE(std::signbit(*later->getReal("zero")));
  EXPECT_EQ(later->getString("text"), "x");
  EXPECT_EQ(later->getInt("on"), 1);
  EXPECT_EQ(later->getInt("back"), 5);
}

TEST_F(SharedObjectTest, FrozenWritesTouchNoFile) {
  auto so = SharedObject::getLocal("/brakmoor_savefile.sav");
  so->set("nivel_actual_terminado", 105);
  ASSERT_TRUE(so->flush());
  const std::string before = readAll(so->path());

  // As after a failed frame: half-made changes in memory must never reach the disk.
  SharedObject::freezeWrites();
  so->set("nivel_actual_terminado", 106);
  EXPECT_FALSE(so->flush());
  auto other = SharedObject::getLocal("other");
  other->set("x", 1);
  EXPECT_FALSE(other->flush());
  EXPECT_EQ(readAll(so->path()), before);
  EXPECT_EQ(filesIn(dir_), std::vector<std::string>{so->path().filename().string()});

  SharedObject::freezeWrites(false);
  EXPECT_TRUE(so->flush());
  EXPECT_EQ(reopen("/brakmoor_savefile.sav")->getInt("nivel_actual_terminado"), 106);
}

TEST_F(SharedObjectTest, AKilledWriterLeavesTheOldOrTheNewFile) {
  // Each write keeps "n" and a padding made from n; a torn file would break the pair.
  auto pad = [](int64_t n) { return std::string(20000 + size_t(n % 7) * 3000, char('a' + n % 26)); };
  auto so = SharedObject::getLocal("o");
  so->set("n", int64_t(0));
  so->set("pad", pad(0));
  ASSERT_TRUE(so->flush());
  const fs::path file = so->path();

  pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    for (int64_t n = 1; n < 1000000; ++n) {
      so->set("n", n);
      so->set("pad", pad(n));
      so->flush();
    }
    _exit(0);
  }
  int64_t last = 0;
  for (int i = 0; i < 300; ++i) {
    auto json = nlohmann::json::parse(readAll(file));  // throws on a torn file
    int64_t n = json["n"];
    ASSERT_EQ(json["pad"], pad(n));
    ASSERT_GE(n, last);
    last = n;
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);

  testing::internal::CaptureStderr();
  auto after = reopen("o");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // A kill in the middle of a flush leaves no temporary behind once the store opens again.
  EXPECT_EQ(filesIn(dir_), std::vector<std::string>{file.filename().string()});
  ASSERT_TRUE(after->getInt("n"));
  EXPECT_GE(*after->getInt("n"), last);
  EXPECT_EQ(after->getString("pad"), pad(*after->getInt("n")));
}

TEST_F(SharedObjectTest, ASaveThatIsALinkIsWrittenThroughOrRefused) {
  const fs::path real = root_ / "elsewhere" / "real.json";
  fs::create_directories(real.parent_path());
  writeAll(real, "{\"n\": 1}");
  fs::create_directories(dir_);
  const fs::path link = dir_ / SharedObject::fileNameFor("o");
  fs::create_symlink(real, link);
  auto so = reopen("o");
  EXPECT_EQ(so->getInt("n"), 1);
  so->set("n", 2);
  ASSERT_TRUE(so->flush());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(reopen("o")->getInt("n"), 2);
  EXPECT_EQ(filesIn(real.parent_path()), std::vector<std::string>{"real.json"});

  // A link to nothing: no file appears in its place, and stderr says why.
  fs::remove(real);
  auto dangling = reopen("o");
  dangling->set("n", 3);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(dangling->flush());
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find(link.string() + " is a link to no file"), std::string::npos) << err;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_FALSE(fs::exists(real));
}

TEST_F(SharedObjectTest, AFlushCreatesAMissingFolder) {
  SharedObject::setFolder(root_ / "a" / "b");
  auto so = SharedObject::getLocal("o");
  so->set("k", 1);
  ASSERT_TRUE(so->flush());
  EXPECT_TRUE(fs::exists(root_ / "a" / "b" / "o.json"));
}

TEST_F(SharedObjectTest, UnreadableFilesAreKeptAsideAndTheObjectStartsEmpty) {
  struct Case {
    const char* what;
    std::string content;
  };
  const std::vector<Case> cases = {
      {"empty file", ""},
      {"truncated", "{\"version\": 10002, \"stars\": {\"101\": 3"},
      {"not JSON", "version=10002"},
      {"an array", "[1, 2, 3]"},
      {"a bare text", "\"hello\""},
      {"null", "null"},
      {"broken UTF-8", "{\"language\": \"\xC3\x28\"}"},
      {"trailing garbage", "{\"a\": 1} {\"b\": 2}"},
      {"deep nesting, unclosed", std::string(200000, '[')},
      {"number overflow", "{\"opciones_volumen_musica\": 1e400}"},
      {"deep nesting", "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ++n;
    SharedObject::closeAll();
    fs::create_directories(dir_);
    const fs::path file = dir_ / SharedObject::fileNameFor("/brakmoor_savefile.sav");
    writeAll(file, c.content);

    testing::internal::CaptureStderr();
    auto so = SharedObject::getLocal("/brakmoor_savefile.sav");
    SharedObject::getLocal("/brakmoor_savefile.sav");  // opened again: no second message
    std::string err = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(so->keys().empty());
    EXPECT_FALSE(fs::exists(file));
    fs::path aside = file;
    aside += ".corrupt-" + std::to_string(n);  // earlier cases' files are not overwritten
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_EQ(readAll(aside), c.content);
    EXPECT_NE(err.find(file.string()), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

    so->set("version", 10002);
    ASSERT_TRUE(so->flush());
    EXPECT_EQ(reopen("/brakmoor_savefile.sav")->getInt("version"), 10002);
    fs::remove(file);
  }
  for (int i = 1; i <= n; ++i)
    EXPECT_TRUE(fs::exists(dir_ / (SharedObject::fileNameFor("/brakmoor_savefile.sav") +
                                   ".corrupt-" + std::to_string(i))));
}

TEST_F(SharedObjectTest, AFileTheUserCannotReadIsLeftAloneAndNeverOverwritten) {
  // As after one run as root: the save belongs to someone else and only they may read it.
  auto so = SharedObject::getLocal("/brakmoor_savefile.sav");
  so->set("nivel_actual_terminado", 105);
  ASSERT_TRUE(so->flush());
  const fs::path file = so->path();
  const std::string before = readAll(file);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(root_, fs::perms::all);
  fs::permissions(dir_, fs::perms::all);
  if (geteuid() != 0) fs::permissions(file, fs::perms::none);

  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Root reads everything, so the child becomes nobody.
    if (geteuid() == 0 && setuid(65534) != 0) _exit(10);
    dup2(fds[1], 2);
    auto other = reopen("/brakmoor_savefile.sav");
    int code = 0;
    if (!other->keys().empty()) code |= 1;
    other->set("nivel_actual_terminado", 1);
    if (other->flush()) code |= 2;  // it would replace progress it never saw
    _exit(code);
  }
  close(fds[1]);
  std::string err;
  char buf[512];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) err.append(buf, size_t(n));
  close(fds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: read something, 2: saved over it, 10: no setuid";
  EXPECT_NE(err.find(file.string() + " cannot be read (Permission denied)"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(readAll(file), before);
  EXPECT_EQ(filesIn(dir_), std::vector<std::string>{file.filename().string()});  // nothing aside
}

TEST_F(SharedObjectTest, HandEditedValuesReadSafely) {
  fs::create_directories(dir_);
  const std::string nested = std::string(20, '[') + std::string(20, ']');
  writeAll(dir_ / "o.json", R"({
    "map": {"1": 2, "-4": 1, "x": 3, "2": 2.5, "3": "a", "4": null, "5": {"6": 7}, " 7": 1},
    "huge_int": 18446744073709551615,
    "huge_real": 1e308,
    "too_many_digits": 123456789012345678901234567890,
    "array": [1, 2],
    "nested": )" + nested + R"(,
    "nothing": null,
    "number_as_text": "12"
  })");
  auto so = SharedObject::getLocal("o");
  EXPECT_TRUE(so->isMap("map"));
  EXPECT_EQ(so->getMap("map"), (SharedObject::IntMap{{1, 2}, {-4, 1}}));
  EXPECT_EQ(so->getInt("huge_int"), std::nullopt);
  EXPECT_EQ(so->getReal("huge_int"), 18446744073709551615.0);
  EXPECT_EQ(so->getReal("huge_real"), 1e308);
  EXPECT_EQ(so->getInt("too_many_digits"), std::nullopt);
  EXPECT_NEAR(*so->getReal("too_many_digits"), 1.2345678901234568e29, 1e15);
  for (auto key : {"array", "nested", "nothing"}) {
    EXPECT_FALSE(so->has(key)) << key;
    EXPECT_FALSE(so->isMap(key)) << key;
  }
  EXPECT_EQ(so->getInt("number_as_text"), std::nullopt);
  // Keys the store cannot represent are written back as they were.
  ASSERT_TRUE(so->flush());
  auto json = nlohmann::json::parse(readAll(dir_ / "o.json"));
  EXPECT_EQ(json["array"], nlohmann::json({1, 2}));
}

TEST_F(SharedObjectTest, ObjectNamesMapToFilesInsideTheFolder) {
  const std::vector<std::string> hostile = {
      "/brakmoor_savefile.sav", "brakmoor_savefile.sav", "..", ".", "...", "../outside",
      "../../etc/passwd", "/etc/passwd", "a/b", "a/../../b", "a\\b", "..\\..\\x", "C:\\save",
      "/", "//", "", "%", "%2F", "~", ".hidden", "name with spaces", std::string("nul\0byte", 8),
      "存档", "a:b*c?d", std::string(1000, 'x'), std::string(300, '/'), std::string(1000, 'x') + "y",
  };
  std::set<std::string> seen;
  const fs::path inside = fs::weakly_canonical(dir_);
  for (const auto& name : hostile) {
    SCOPED_TRACE(name);
    std::string file = SharedObject::fileNameFor(name);
    EXPECT_TRUE(seen.insert(file).second) << "two names share " << file;
    EXPECT_LE(file.size(), 200u);
    EXPECT_EQ(file.find('/'), std::string::npos);
    EXPECT_EQ(file.find('\\'), std::string::npos);
    EXPECT_EQ(file.find('\0'), std::string::npos);
    EXPECT_NE(file.front(), '.');

    auto so = SharedObject::getLocal(name);
    EXPECT_EQ(fs::weakly_canonical(so->path()).parent_path(), inside);
    so->set("name", name);
    ASSERT_TRUE(so->flush());
    EXPECT_TRUE(fs::is_regular_file(dir_ / file));
  }
  // Nothing was written anywhere but the folder, one file per name.
  EXPECT_EQ(filesIn(root_), std::vector<std::string>{"save"});
  EXPECT_EQ(filesIn(dir_).size(), hostile.size());
  for (const auto& name : hostile) EXPECT_EQ(reopen(name)->getString("name"), name);
}

TEST_F(SharedObjectTest, ReadableNamesStayReadable) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"settings", "settings.json"},
      {"brakmoor_savefile.sav", "brakmoor_savefile.sav.json"},
      {"/brakmoor_savefile.sav", "%2Fbrakmoor_savefile.sav.json"},
      {"a-b_c.d", "a-b_c.d.json"},
      {"..", "%2E..json"},
      {"", "%.json"},
  };
  for (const auto& [name, file] : cases) EXPECT_EQ(SharedObject::fileNameFor(name), file) << name;
}

TEST_F(SharedObjectTest, DefaultFolderIsTheUsersDataFolder) {
  const char* old = getenv("XDG_DATA_HOME");
  std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  setenv("XDG_DATA_HOME", (root_ / "xdg").c_str(), 1);
  SharedObject::setFolder({});
  fs::path folder = SharedObject::folder();
  if (saved)
    setenv("XDG_DATA_HOME", saved->c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(fs::weakly_canonical(folder), fs::weakly_canonical(root_ / "xdg" / "brakmoor" / "brakmoor"));
  SharedObject::setFolder(dir_);
  EXPECT_EQ(SharedObject::folder(), dir_);
}
