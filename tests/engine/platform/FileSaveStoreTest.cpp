/*
 * Tests a save store that keeps each slot as a JSON file under the user's data folder. The tests
 * cover three promises: slot names of any shape map to distinct files inside the store, an
 * interrupted or failed write leaves one whole file, and unreadable saves are set aside without
 * overwriting each other. The fixture supplies a temporary data home before a test makes its
 * store, and captures the traces that report failures.
 */
#include "platform/FileSaveStore.h"

#include "engine/platform/TempDataHome.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace fs = std::filesystem;
using platform::FileSaveStore;
using platform::SaveSlot;
using Step = platform::AtomicWriteStep;

namespace {

class FileSaveStoreTest : public ::testing::Test {
 protected:
  TempDataHome home;
  testsupport::TraceCapture traces;
};

/// True when `file` lies in `dir` itself, not in a sub-folder or outside.
bool directlyIn(const fs::path& file, const fs::path& dir) {
  // parent_path works on the text alone, so "dir/.." also has dir as its parent; the dot names
  // must be excluded separately.
  return file.parent_path() == dir && file.filename() != ".." && file.filename() != ".";
}

}  // namespace

TEST_F(FileSaveStoreTest, SlotsLiveUnderTheDataHomeAndRoundTrip) {
  FileSaveStore store("Quorvel", "Quorvel");
  EXPECT_EQ(store.root(), home.path() / "Quorvel" / "Quorvel");
  EXPECT_EQ(store.slotFile({"", "data"}), store.root() / "data.json");
  EXPECT_EQ(store.slotFile({"Chart Editor Autosaves", "my-song"}),
            store.root() / "Chart Editor Autosaves" / "my-song.json");

  // A slot that was never written is an ordinary empty result; the last check shows that it leaves
  // no trace line.
  EXPECT_EQ(store.read({"", "data"}), std::nullopt);
  EXPECT_TRUE(store.write({"Chart Editor Autosaves", "my-song"}, "{\"a\": 1}"));
  EXPECT_EQ(store.read({"Chart Editor Autosaves", "my-song"}), "{\"a\": 1}");
  EXPECT_TRUE(store.write({"Chart Editor Autosaves", "my-song"}, "{}"));
  EXPECT_EQ(store.read({"Chart Editor Autosaves", "my-song"}), "{}");
  EXPECT_TRUE(store.erase({"Chart Editor Autosaves", "my-song"}));
  EXPECT_EQ(store.read({"Chart Editor Autosaves", "my-song"}), std::nullopt);
  EXPECT_TRUE(traces.lines().empty());
}

TEST_F(FileSaveStoreTest, HostileNamesStayInsideTheSaveFolder) {
  // The names that make up the root are hostile too, and must not move it out of the data home.
  FileSaveStore store("../Quorvel", "a/b");
  EXPECT_TRUE(directlyIn(store.root().parent_path(), home.path()));
  // "%2E%2E" looks like an already escaped name and must not share a file with "..". The explicit
  // length 3 keeps the NUL. The names of 300 and 301 characters differ only at the end, so merely
  // cutting them would make them collide.
  const std::string hostile[] = {"../../x", "a/b", "a\\b", "\x01", "..", "", ".", ".hidden",
                                 "...", std::string("a\0b", 3), "%2E%2E", "x/../../y",
                                 // Long names, also where the cut would fall inside an escape or a
                                 // UTF-8 sequence.
                                 std::string(300, 'a'), std::string(300, 'a') + "b", std::string(300, '/'),
                                 std::string(100, 'a') + std::string(100, '\x01'),
                                 std::string(179, 'a') + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"};
  std::set<fs::path> files;
  for (const std::string& name : hostile) {
    SCOPED_TRACE(name);
    // Each name is tried as a slot in the root, then also as the sub-folder's own name. For the
    // empty name both are the root, which the check on dir allows for.
    for (const std::string& path : {std::string(), name}) {
      const fs::path file = store.slotFile({path, name});
      const fs::path dir = path.empty() ? store.root() : file.parent_path();
      EXPECT_TRUE(directlyIn(file, dir));
      EXPECT_TRUE(directlyIn(dir, store.root()) || dir == store.root());
      EXPECT_NE(file.filename().string()[0], '.');
      EXPECT_LE(file.filename().string().size(), 210u);  // short enough for the file system
      EXPECT_TRUE(store.write({path, name}, name));
      EXPECT_EQ(store.read({path, name}), name);
    }
    files.insert(store.slotFile({"", name}));
  }
  EXPECT_EQ(files.size(), std::size(hostile));  // distinct names, distinct files
  for (const auto& entry : fs::recursive_directory_iterator(home.path())) {
    EXPECT_EQ(entry.path().string().find("/../"), std::string::npos);
  }
  // Spaces and parentheses are harmless and stay as they are, so ordinary song names remain
  // readable on disk.
  EXPECT_EQ(store.slotFile({"", "Test Song (erect)"}).filename(), "Test Song (erect).json");
}

TEST_F(FileSaveStoreTest, ACrashAtAnyStepLeavesTheOldOrTheNewFile) {
  const SaveSlot slot{"", "data"};
  // The rename is the switch: at each step before it, the slot's file still holds the old text.
  const std::pair<Step, const char*> cases[] = {
      {Step::TempWritten, "old"}, {Step::TempSynced, "old"}, {Step::BeforeRename, "old"}, {Step::Renamed, "new"}};
  for (auto [crashAt, expected] : cases) {
    SCOPED_TRACE(static_cast<int>(crashAt));
    {
      FileSaveStore store("Quorvel", "Quorvel");
      // Also resets the file, which the previous case left as "after".
      ASSERT_TRUE(store.write(slot, "old"));
      // The hook returns false at the chosen step, which makes the write stop there.
      store.setCrashHook([crashAt](Step step) { return step != crashAt; });
      // False is expected even when the rename has already happened, so a failed write does not
      // prove that the old content is still there.
      EXPECT_FALSE(store.write(slot, "new"));
    }
    // The next run finds one whole file and can write over the leftovers.
    FileSaveStore store("Quorvel", "Quorvel");
    EXPECT_EQ(store.read(slot), expected);
    ASSERT_TRUE(store.write(slot, "after"));
    EXPECT_EQ(store.read(slot), "after");
  }
}

TEST_F(FileSaveStoreTest, AFailedWriteKeepsTheOldFileAndSaysWhy) {
  FileSaveStore store("Quorvel", "Quorvel");
  const SaveSlot slot{"", "data"};
  ASSERT_TRUE(store.write(slot, "old"));
  // A folder where the temp file should go makes the write fail.
  fs::create_directory(store.slotFile(slot).string() + ".tmp");
  // The folder occupies the temporary file's name, so the write fails before the real file is
  // touched.
  EXPECT_FALSE(store.write(slot, "new"));
  EXPECT_EQ(store.read(slot), "old");
  ASSERT_FALSE(traces.lines().empty());
  EXPECT_NE(traces.lines().back().find("data.json.tmp"), std::string::npos) << traces.lines().back();
}

TEST_F(FileSaveStoreTest, EveryUnreadableSaveIsKeptAsideUnderItsOwnName) {
  FileSaveStore store("Quorvel", "Quorvel");
  const SaveSlot slot{"", "data"};
  const char* names[] = {"data.json.bad", "data.json.bad.1", "data.json.bad.2"};
  for (const char* name : names) {
    // Each text holds the name its file should end up with, so the final loop can tell whether a
    // later save replaced an earlier one.
    ASSERT_TRUE(store.write(slot, std::string("{not json, became ") + name));
    store.keepAside(slot);
    // The bad file is moved and not copied, so the slot reads as empty and can be written again.
    EXPECT_EQ(store.read(slot), std::nullopt);
    ASSERT_FALSE(traces.lines().empty());
    EXPECT_NE(traces.lines().back().find(name), std::string::npos) << traces.lines().back();
  }
  // Checked only after all three were set aside, since an overwrite would show up only then.
  for (const char* name : names) {
    std::ifstream kept(store.root() / name);
    const std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, std::string("{not json, became ") + name);
  }
}
