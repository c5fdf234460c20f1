/*
 * Drives the chart save dialog through real frames and its worker thread, with shell commands
 * standing in for the zenity program that asks for a file name. The sandbox supplies the folders
 * and the fake program, the harness steps the frames, and the tests check what reached the disk.
 * After a save, a test has to step until the dialog reports closed before it reads the file.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "charting/ChartSaveDialog.h"
#include "support/SaveDialogSandbox.h"
#include "support/TraceCapture.h"
#include "testkit/Harness.h"

namespace fs = std::filesystem;

namespace {

class ChartSaveDialogTest : public ::testing::Test {
 protected:
  /// Runs frames until the dialog's outcome has arrived; false after a
  /// generous wall-clock bound (the dialog runs on a worker thread).
  bool stepUntilClosed(const ChartSaveDialog& dialog) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (dialog.isOpen()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      h.step();
    }
    return true;
  }

  static std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Declared before the harness, so it is destroyed after it and outlives the engine.
  testsupport::SaveDialogSandbox sandbox;
  testkit::Harness h;
};

}  // namespace

TEST_F(ChartSaveDialogTest, TheFileObjectLivesFromTheSaveUntilItsOutcome) {
  struct Case {
    const char* outcome;
    std::string zenity;  // none: no dialog on the system
    fs::path written;
  };
  // An echo hands back the chosen path and exit 1 is a cancelled dialog. The failed case names a
  // folder that does not exist, so the write cannot succeed. An empty path means that no file may
  // appear.
  const Case cases[] = {
      {"no dialog", "", sandbox.work / "test-hard.json"},
      {"chosen", "echo '" + (sandbox.dir / "chosen.json").string() + "'", sandbox.dir / "chosen.json"},
      {"cancelled", "exit 1", {}},
      {"failed", "echo '" + (sandbox.dir / "missing" / "x.json").string() + "'", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    fs::remove(sandbox.bin / "zenity");
    if (!c.zenity.empty()) sandbox.fakeZenity(c.zenity);
    ChartSaveDialog dialog;
    EXPECT_FALSE(dialog.isOpen());
    ASSERT_TRUE(dialog.save(R"({"song":{"song":"Test"}})", "test-hard.json"));
    EXPECT_TRUE(dialog.isOpen());
    // Started after the first save, so a match can only come from the refused second one.
    testsupport::TraceCapture traces;
    EXPECT_FALSE(dialog.save("other", "other.json")) << "one dialog at a time";
    EXPECT_TRUE(traces.has({"save dialog is already open", "other.json", "ignored"})) << traces.all();
    ASSERT_TRUE(stepUntilClosed(dialog));
    if (!c.written.empty()) {
      EXPECT_EQ(readFile(c.written), R"({"song":{"song":"Test"}})");
      // With no dialog the file lands in the work folder itself, so it has to go before the
      // emptiness check.
      fs::remove(c.written);
    }
    EXPECT_TRUE(fs::is_empty(sandbox.work));
    // The state goes on: a later save opens a dialog again.
    fs::remove(sandbox.bin / "zenity");
    EXPECT_TRUE(dialog.save("again", "again.json"));
    ASSERT_TRUE(stepUntilClosed(dialog));
    EXPECT_EQ(readFile(sandbox.work / "again.json"), "again");
    fs::remove(sandbox.work / "again.json");
  }
}

TEST_F(ChartSaveDialogTest, AnEmptyTextOpensNoDialog) {
  ChartSaveDialog dialog;
  EXPECT_FALSE(dialog.save("", "test.json"));
  EXPECT_FALSE(dialog.isOpen());
  h.step(3);
  EXPECT_TRUE(fs::is_empty(sandbox.work));
}

TEST_F(ChartSaveDialogTest, LeavingTheEditorClosesAnOpenDialogUnheard) {
  // The exec replaces the shell with the sleep, leaving a single process that would run for 1000 s
  // unless it is ended.
  sandbox.fakeZenity("exec /bin/sleep 1000");
  {
    ChartSaveDialog dialog;
    ASSERT_TRUE(dialog.save("text", "test.json"));
  }  // must not wait for the user, and nothing may call into the gone owner
  h.step(3);
  EXPECT_TRUE(fs::is_empty(sandbox.work));
}
