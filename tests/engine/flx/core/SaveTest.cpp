/*
 * Checks saved records from binding a slot through changing and flushing its values to reading
 * them back. Most tests use a memory store, whose slots can be planted or inspected directly;
 * those about files use a temporary data home and a second Save that loads what the first wrote.
 * They cover value types, sharing of the live record, conversions and fallbacks, unreadable data,
 * an interrupted write, and the bound and unbound states. Values set in data reach the store only
 * on a flush, which several tests rely on.
 */
#include "flx/core/Save.h"

#include "engine/platform/TempDataHome.h"
#include "flx/core/Engine.h"
#include "flx/core/G.h"
#include "platform/FileSaveStore.h"
#include "platform/MemorySaveStore.h"
#include "rt/Json.h"
#include "support/GameNames.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <fstream>

#include "rt/Error.h"

namespace fs = std::filesystem;
using platform::SaveSlot;
using rt::Value;

namespace {

class SaveTest : public ::testing::Test {
 protected:
  // Shared with the Save under test, so a test can look into the slots while the Save is using
  // them.
  std::shared_ptr<platform::MemorySaveStore> memory = std::make_shared<platform::MemorySaveStore>();
  testsupport::TraceCapture traces;
};

/// Fills a slot with one value of every kind.
void fill(const Value& data) {
  // The order of these calls matters: the round-trip test expects keys() to return the names in
  // the order they were set.
  data.set("int", 3);
  data.set("float", 3.0);
  data.set("half", -0.5);
  data.set("text", "W \"quoted\"\n");
  data.set("yes", true);
  data.set("nothing", nullptr);
  data.set("weekUnlocked", Value::array({true, false}));
  data.set("songScores", Value::object({{"popped-hard", 120300}, {"z", 0}}));
}

}  // namespace

TEST_F(SaveTest, EveryKindOfValueSurvivesAFileRoundTrip) {
  TempDataHome home;
  {
    // A separate Save in its own scope, so the checks below read from the file and not from this
    // record.
    flx::Save save(testsupport::gameSaveFiles());
    ASSERT_TRUE(save.bind("data"));
    fill(save.data);
    ASSERT_TRUE(save.flush());
  }
  EXPECT_TRUE(fs::exists(home.path() / "Quorvel" / "Quorvel" / "data.json"));
  flx::Save save(testsupport::gameSaveFiles());
  save.bind("data");
  const Value d = save.data;
  EXPECT_TRUE(d["int"].isInt());
  EXPECT_EQ(d["int"].asInt(), 3);
  EXPECT_TRUE(d["float"].isFloat());  // an integral Float stays a Float
  EXPECT_EQ(d["float"].asFloat(), 3.0);
  EXPECT_EQ(d["half"].asFloat(), -0.5);
  EXPECT_EQ(d["text"].asString(), "W \"quoted\"\n");
  EXPECT_TRUE(d["yes"].isBool());
  // A stored null and an absent key both read as null; only has() tells them apart.
  EXPECT_TRUE(d.has("nothing"));
  EXPECT_TRUE(d["nothing"].isNull());
  EXPECT_EQ(d["weekUnlocked"].toString(), "[true,false]");
  EXPECT_EQ(d["songScores"]["popped-hard"].asInt(), 120300);
  EXPECT_EQ(d.keys(), (std::vector<std::string>{"int", "float", "half", "text", "yes", "nothing", "weekUnlocked",
                                                "songScores"}));
  EXPECT_TRUE(d["absent"].isNull());
}

TEST_F(SaveTest, StoredRecordsAreTheGamesObjects) {
  flx::Save save(memory);
  save.bind("data");
  Value weekUnlocked = Value::array({true});
  save.data.set("weekUnlocked", weekUnlocked);
  // set() keeps the same array and does not copy it, so this insert shows in the record without
  // another set(), and the flush writes two items.
  weekUnlocked.arrayItems()->insert(weekUnlocked.arrayItems()->begin(), true);  // the game changes its static
  ASSERT_TRUE(save.flush());
  EXPECT_EQ(rt::parseJson(memory->slots.at({"", "data"}), "t")["weekUnlocked"].size(), 2u);
}

TEST_F(SaveTest, RebindingKeepsValuesNotYetFlushed) {
  flx::Save save(memory);
  save.bind("data");
  save.data.set("offset", 12.5);
  Value before = save.data;
  // The second argument is the folder. In the memory store's slots the folder comes first in the
  // key and the name second.
  save.bind("my-song", "Chart Editor Autosaves");
  EXPECT_FALSE(save.data.has("offset"));
  save.data.set("autosave", "{}");
  // Writes only the slot bound now; the offset in "data" remains unflushed, as the zero count
  // below confirms.
  ASSERT_TRUE(save.flush());
  save.bind("data");
  EXPECT_EQ(save.data["offset"].asFloat(), 12.5);
  EXPECT_TRUE(save.data == before);  // the same record, not a re-read
  EXPECT_EQ(memory->slots.count({"", "data"}), 0u);
  EXPECT_EQ(memory->slots.count({"Chart Editor Autosaves", "my-song"}), 1u);
}

TEST_F(SaveTest, WrongTypesReadWithTheDynamicConversions) {
  memory->slots[{"", "data"}] = R"({"comboType": 1.9, "downscroll": null, "offset": 7, "noteGlow": 1})";
  flx::Save save(memory);
  save.bind("data");
  // Conversion to int truncates, so 1.9 gives 1 and not 2.
  EXPECT_EQ(save.data["comboType"].asInt(), 1);
  EXPECT_FALSE(save.data["downscroll"].asBool());
  EXPECT_EQ(save.data["offset"].asFloat(), 7.0);
  EXPECT_TRUE(save.data["noteGlow"].asBool());
  // A missing key gives no string at all, while asInt() on one gives 0.
  EXPECT_EQ(save.data["accuracy"].asString(), std::nullopt);
  EXPECT_EQ(save.data["bgDim"].asInt(), 0);
}

TEST_F(SaveTest, ReadGivesTheDefaultWithATraceForAValueOfAnotherType) {
  memory->slots[{"", "data"}] =
      R"({"upBind": {}, "downBind": "S", "offset": 7, "speed": 2.5, "accuracy": 3, "downscroll": "yes", "gone": null})";
  flx::Save save(memory);
  save.bind("data");
  // The fallback's type decides what is accepted. A mismatch returns the fallback and leaves a
  // trace; Int and Float pass for each other; a null or absent value comes back as null, without
  // the fallback and without a trace.
  struct Case {
    const char* key;
    Value fallback, expected;
    bool traced;
  } cases[] = {
      {"upBind", "W", "W", true},           {"downBind", "W", "S", false},
      {"offset", 0.0, 7, false},            {"speed", 1, 2.5, false},  // any number is a number
      {"accuracy", "simple", "simple", true}, {"downscroll", false, false, true},
      {"gone", "W", Value(), false},        {"absent", 1, Value(), false},  // nothing saved reads as nothing
  };
  for (const Case& c : cases) {
    traces.clear();
    const Value read = save.read(c.key, c.fallback);
    EXPECT_TRUE(read == c.expected) << c.key << " read as " << read.toString();
    // The type is compared too: offset must stay the Int 7 although its fallback is a Float, and
    // speed the Float 2.5 although its fallback is an Int.
    EXPECT_EQ(read.type(), c.expected.type()) << c.key;
    EXPECT_EQ(traces.has({"save value \"", c.key, "\" is "}), c.traced) << ::testing::PrintToString(traces.lines());
  }
  EXPECT_TRUE(save.data["upBind"].isObject()) << "reading changes nothing saved";
  traces.clear();
  save.read("downscroll", false);
  EXPECT_TRUE(traces.has({"save value \"downscroll\" is String, not Bool; false is used"}))
      << ::testing::PrintToString(traces.lines());
}

TEST_F(SaveTest, AnUnreadableSlotIsKeptAsideAndStartsEmpty) {
  // Valid JSON is not enough: an array or a bare string is set aside just like a text that breaks
  // off, because a record has to be an object.
  for (const char* text : {"{\"offset\": ", "[1, 2]", "", "\"text\""}) {
    SCOPED_TRACE(text);
    memory->slots[{"", "data"}] = text;
    // Cleared in each round, so that at() below can only find the text of this round.
    memory->keptAside.clear();
    traces.clear();
    flx::Save save(memory);
    // Bad content does not make bind() fail; the slot is bound with an empty record and the old
    // text is kept.
    EXPECT_TRUE(save.bind("data"));
    EXPECT_TRUE(save.data.isObject());
    EXPECT_TRUE(save.data.keys().empty());
    EXPECT_EQ(memory->keptAside.at({"", "data"}), text);
    ASSERT_FALSE(traces.lines().empty());
    EXPECT_NE(traces.lines()[0].find("memory slot data"), std::string::npos) << traces.lines()[0];
  }
}

TEST_F(SaveTest, ACorruptFileBecomesBadAndTheSlotStartsEmpty) {
  TempDataHome home;
  const fs::path dir = home.path() / "Quorvel" / "Quorvel";
  fs::create_directories(dir);
  { std::ofstream(dir / "data.json") << "{\"offset\": 1"; }
  flx::Save save(testsupport::gameSaveFiles());
  save.bind("data");
  EXPECT_TRUE(save.data.keys().empty());
  // The broken file is renamed, not copied, so data.json is gone until the next flush creates it
  // anew.
  EXPECT_TRUE(fs::exists(dir / "data.json.bad"));
  EXPECT_FALSE(fs::exists(dir / "data.json"));
  save.data.set("offset", 2);
  ASSERT_TRUE(save.flush());
  EXPECT_TRUE(fs::exists(dir / "data.json"));
}

TEST_F(SaveTest, ACrashedFlushLeavesTheLastFlushedValues) {
  TempDataHome home;
  // Made here and not through gameSaveFiles(), because the test needs the store itself to set the
  // crash hook on it.
  auto store = std::make_shared<platform::FileSaveStore>("Quorvel", "Quorvel");
  flx::Save save(store);
  save.bind("data");
  save.data.set("offset", 1);
  ASSERT_TRUE(save.flush());
  save.data.set("offset", 2);
  // Returning false at BeforeRename stops the write just before the new content would replace the
  // old file. The offset 2 is then lost and the file still holds 1.
  store->setCrashHook([](platform::AtomicWriteStep step) {
    return step != platform::AtomicWriteStep::BeforeRename;
  });
  EXPECT_FALSE(save.flush());

  // A fresh Save over its own store has neither the hook nor the unflushed 2 in memory, so it
  // shows what the file holds.
  flx::Save nextRun(testsupport::gameSaveFiles());
  nextRun.bind("data");
  EXPECT_EQ(nextRun.data["offset"].asInt(), 1);
}

TEST_F(SaveTest, UnboundEraseAndClose) {
  flx::Save save(memory);
  EXPECT_FALSE(save.isBound());
  EXPECT_EQ(save.describe(), "no save slot");
  // Unbound, data is null: reading a key gives null, but setting one throws, so a value cannot be
  // lost silently.
  EXPECT_TRUE(save.data["x"].isNull());
  EXPECT_FALSE(save.flush());
  EXPECT_THROW(save.data.set("x", 1), rt::Error);

  save.bind("data");
  save.data.set("x", 1);
  save.flush();
  // Shares the record with save.data, so it shows whether erase() empties that record or merely
  // swaps in a new one.
  Value held = save.data;
  EXPECT_TRUE(save.erase());
  EXPECT_TRUE(held.keys().empty());  // emptied in place
  EXPECT_EQ(memory->slots.count({"", "data"}), 0u);
  // Erasing removes the stored slot but keeps the binding, so the Save can be filled again without
  // another bind().
  EXPECT_TRUE(save.isBound());
  EXPECT_EQ(save.describe(), "memory slot data");

  // No flush() follows, yet the value is there after closing and binding again: close() must not
  // drop pending changes.
  save.data.set("y", 2);
  EXPECT_TRUE(save.close());
  EXPECT_FALSE(save.isBound());
  EXPECT_TRUE(save.data.isNull());
  save.bind("data");
  EXPECT_EQ(save.data["y"].asInt(), 2);
}

TEST_F(SaveTest, WithoutStorageTheFirstBindSaysSo) {
  // The program's entry names the save folder; the engine names none.
  flx::Save save;
  // A Save can be made without a store; the error comes at bind(), and the Save stays unbound.
  EXPECT_THROW(save.bind("data"), rt::Error);
  EXPECT_FALSE(save.isBound());
}

TEST_F(SaveTest, TheEnginesSaveIsReachedThroughG) {
  flx::Engine engine;
  flx::Engine::setCurrent(&engine);
  // The engine's Save needs its store before the first bind(), which would throw otherwise.
  flx::G::save().setStore(memory);
  flx::G::save().bind("data");
  flx::G::save().data.set("ee1", true);
  EXPECT_TRUE(flx::G::save().flush());
  // The accessor returns the Save registered as a service of the current engine, not a separate
  // global one.
  EXPECT_EQ(&flx::G::save(), engine.findService<flx::Save>());
  EXPECT_EQ(flx::G::save().store(), memory);
  EXPECT_EQ(memory->slots.count({"", "data"}), 1u);
  // Cleared while the engine still exists, so that no pointer to a destroyed local is left for
  // later tests.
  flx::Engine::setCurrent(nullptr);
}
