#include "platform/SaveDialog.h"

#include "support/SaveDialogSandbox.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

namespace fs = std::filesystem;
using platform::SaveDialog;

namespace {

std::string readFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Runs each test in a fresh working directory with PATH set to a folder
/// of its own, where a test may put a stand-in "zenity" script.
class SaveDialogTest : public ::testing::Test {
 protected:
  void fakeZenity(const std::string& body) { sandbox.fakeZenity(body); }

  SaveDialog::Post post() {
    return [this](SaveDialog::Task task) {
      std::lock_guard lock(mutex_);
      posted_.push_back(std::move(task));
      cv_.notify_all();
    };
  }

  /// Runs the next task the dialog posted, as the main loop would.
  void runPosted() {
    SaveDialog::Task task;
    {
      std::unique_lock lock(mutex_);
      // Generous bound so a broken worker fails the test instead of hanging it.
      ASSERT_TRUE(cv_.wait_for(lock, std::chrono::seconds(60), [this] { return !posted_.empty(); }));
      task = std::move(posted_.front());
      posted_.pop_front();
    }
    task();
  }

  SaveDialog::Listeners record() {
    return {[this](const std::string& path) { outcome = "complete " + path; }, [this] { outcome = "cancel"; },
            [this](const std::string& message) { outcome = "error " + message; }};
  }

  testsupport::SaveDialogSandbox sandbox;
  const fs::path& dir = sandbox.dir;
  const fs::path& work = sandbox.work;
  std::string outcome;
  testsupport::TraceCapture traces;

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<SaveDialog::Task> posted_;
};

}  // namespace

TEST_F(SaveDialogTest, WithoutZenityTheTextGoesToTheDefaultNameHere) {
  const std::pair<const char*, const char*> cases[] = {
      {"test-hard.json", "test-hard.json"},
      {"../../escape.json", "%2E%2E%2F.%2E%2Fescape.json"},
  };
  for (auto [name, file] : cases) {
    SCOPED_TRACE(name);
    SaveDialog dialog(post());
    ASSERT_TRUE(dialog.save("{\"song\":{}}", name, record()));
    EXPECT_TRUE(dialog.isOpen());
    runPosted();
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(outcome, "complete " + (work / file).string());
    EXPECT_EQ(readFile(work / file), "{\"song\":{}}");
    ASSERT_FALSE(traces.lines().empty());
    EXPECT_NE(traces.lines().back().find((work / file).string()), std::string::npos) << traces.lines().back();
  }
  EXPECT_FALSE(fs::exists(dir / "escape.json"));
}

TEST_F(SaveDialogTest, TheChosenFileIsWrittenAndZenityGetsPlainArguments) {
  const fs::path chosen = dir / "chosen.json";
  fakeZenity("echo '" + chosen.string() + "'");
  SaveDialog dialog(post());
  ASSERT_TRUE(dialog.save("text", "my song; rm -rf ~.json", record()));
  EXPECT_FALSE(dialog.save("other", "x.json", record()));  // one dialog at a time
  runPosted();
  EXPECT_EQ(outcome, "complete " + chosen.string());
  EXPECT_EQ(readFile(chosen), "text");
  EXPECT_EQ(readFile(dir / "args"),
            "--file-selection\n--save\n--confirm-overwrite\n--filename=my song; rm -rf ~.json\n");
  // The dialog can be used again once its answer was delivered.
  EXPECT_TRUE(dialog.save("again", "x.json", record()));
  runPosted();
  EXPECT_EQ(readFile(chosen), "again");
}

TEST_F(SaveDialogTest, CancelWritesNothing) {
  fakeZenity("exit 1");
  SaveDialog dialog(post());
  ASSERT_TRUE(dialog.save("text", "x.json", record()));
  runPosted();
  EXPECT_EQ(outcome, "cancel");
  EXPECT_TRUE(fs::is_empty(work));
}

TEST_F(SaveDialogTest, AnUnwritableChoiceReportsAnError) {
  fakeZenity("echo '" + (dir / "missing" / "x.json").string() + "'");
  SaveDialog dialog(post());
  ASSERT_TRUE(dialog.save("text", "x.json", record()));
  runPosted();
  EXPECT_EQ(outcome, "error cannot write " + (dir / "missing" / "x.json").string());
}

TEST_F(SaveDialogTest, ClosingTheOwnerEndsTheDialogWithoutAnswer) {
  // A dialog the user leaves open: by its full path, since PATH holds only
  // the stand-in's folder (a "sleep" not found would end the dialog by
  // itself, and a slow machine would then see the fallback file written).
  fakeZenity("exec /bin/sleep 1000");
  {
    SaveDialog dialog(post());
    ASSERT_TRUE(dialog.save("text", "x.json", record()));
  }  // must not wait for the user
  EXPECT_EQ(outcome, "");
  EXPECT_TRUE(fs::is_empty(work));
}
