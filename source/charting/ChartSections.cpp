/*
 * Edits the sections of a chart in place. The clears, the swap and the flips each hand a small
 * rule to one of two helpers: keepNotes rebuilds a section's list from the entries a test accepts,
 * and moveLanes rewrites lanes without touching order or times. addSection and copySection work on
 * the lists directly. An index outside the chart turns into a null section, on which the helpers
 * return without a change.
 */
#include "charting/ChartSections.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "rt/Trace.h"

namespace {

rt::Value sectionAt(const rt::Value& song, int index) {
  const rt::Value notes = song["notes"];
  if (index < 0 || static_cast<std::size_t>(index) >= notes.size()) return nullptr;
  return notes[static_cast<std::size_t>(index)];
}

// The section's note list, made an empty one when the section has none, so
// that an operation can always write to it. Null when there is no section.
rt::Value notesOf(const rt::Value& section) {
  if (!section.isObject()) return nullptr;
  // This writes to the chart, so even an operation that then finds nothing to do leaves an empty
  // list behind.
  if (!section["sectionNotes"].isArray()) section.set("sectionNotes", rt::Value::array());
  return section["sectionNotes"];
}

// The lane of a note entry, when it is one of the eight.
std::optional<int> laneOf(const rt::Value& entry) {
  // Checked before the lane is read, so that odd entries are passed over by moveLanes instead of
  // being given a lane.
  if (!entry.isArray() || !entry[1].isNumber()) return std::nullopt;
  const int lane = entry[1].asInt();
  if (lane < 0 || lane > 7) return std::nullopt;
  return lane;
}

// Keeps the entries of the section that `keep` accepts, in their order.
void keepNotes(const rt::Value& song, int index, const std::function<bool(const rt::Value&)>& keep) {
  const rt::Value section = sectionAt(song, index);
  const rt::Value notes = notesOf(section);
  if (notes.isNull()) return;
  rt::Value kept = rt::Value::array();
  for (const rt::Value& entry : *notes.arrayItems()) {
    if (keep(entry)) kept.push(entry);
  }
  // The section gets a new list, so a list value fetched before the call is no longer the
  // section's own.
  section.set("sectionNotes", kept);
}

// Gives each note of the section that `applies` accepts the lane `move` picks.
void moveLanes(const rt::Value& song, int index, const std::function<bool(const rt::Value&, int)>& applies,
               const std::function<int(int)>& move) {
  const rt::Value section = sectionAt(song, index);
  const rt::Value notes = notesOf(section);
  if (notes.isNull()) return;
  for (const rt::Value& entry : *notes.arrayItems()) {
    const std::optional<int> lane = laneOf(entry);
    // The lane is 0 to 7 here, which lets `move` use it as an index into `mirror`.
    if (lane && applies(section, *lane)) entry.setAt(1, move(*lane));
  }
}

}  // namespace

// The lane's range is not checked; that is left to the caller.
bool ChartSections::isPlayerLane(const rt::Value& section, int lane) {
  return section["mustHitSection"].asBool() ? lane < 4 : lane > 3;
}

void ChartSections::addSection(const rt::Value& song, int lengthInSteps) {
  // Without a list there would be nothing to push the new section to.
  if (!song["notes"].isArray()) {
    TRACE("the chart's \"notes\" is ", song["notes"].typeName(), ", not a list of sections; starting an empty one");
    song.set("notes", rt::Value::array());
  }
  song["notes"].push(rt::Value::object({{"lengthInSteps", lengthInSteps},
                                        {"bpm", song["bpm"]},
                                        {"changeBPM", false},
                                        {"mustHitSection", true},
                                        {"sectionNotes", rt::Value::array()},
                                        {"typeOfSection", 0},
                                        {"altAnim", false}}));
}

bool ChartSections::copySection(const rt::Value& song, int curSection, int sectionNum, double stepCrochet) {
  if (sectionNum < 1) {
    TRACE("copySection: a count of ", sectionNum, " names no earlier section; nothing copied");
    return false;
  }
  // Taking the later index keeps target - sectionNum at 0 or above: section 5 with a count of 2
  // copies from 3, while section 0 with a count of 2 fills section 2 from 0.
  const int target = std::max(curSection, sectionNum);
  const rt::Value targetNotes = notesOf(sectionAt(song, target));
  const rt::Value sourceNotes = notesOf(sectionAt(song, target - sectionNum));
  // Both lists are checked before the first push, so a failed copy adds no notes.
  if (targetNotes.isNull() || sourceNotes.isNull()) {
    TRACE("copySection: the chart has no section ", targetNotes.isNull() ? target : target - sectionNum,
          "; nothing copied");
    return false;
  }
  const double lengthInSteps = sectionAt(song, target)["lengthInSteps"].asInt();
  // The target's length stands for every section in between: 16 steps of 150 ms and a count of 2
  // move the notes by 4800 ms.
  const double shift = stepCrochet * (lengthInSteps * sectionNum);
  const rt::Array source = *sourceNotes.arrayItems();  // unchanged while the target grows
  for (const rt::Value& entry : source) {
    // The lane number is copied as it is, so notes change sides when only one of the two sections
    // is must-hit. The copy is a new entry, and later edits to it leave the source note alone.
    if (entry.isArray()) targetNotes.push(rt::Value::array({entry[0].asFloat() + shift, entry[1], entry[2]}));
  }
  return true;
}

void ChartSections::clearSection(const rt::Value& song, int section) {
  keepNotes(song, section, [](const rt::Value&) { return false; });
}

void ChartSections::clearSectionBF(const rt::Value& song, int section) {
  const rt::Value record = sectionAt(song, section);
  // The must-hit flag decides which half goes: lanes 0 to 3 when it is set, the higher ones
  // otherwise.
  keepNotes(song, section, [&](const rt::Value& entry) { return !isPlayerLane(record, entry[1].asInt()); });
}

void ChartSections::clearSectionOpp(const rt::Value& song, int section) {
  const rt::Value record = sectionAt(song, section);
  keepNotes(song, section, [&](const rt::Value& entry) { return isPlayerLane(record, entry[1].asInt()); });
}

void ChartSections::clearSong(const rt::Value& song) {
  // The sections themselves stay, with their length, tempo and side; only their notes go.
  for (std::size_t i = 0; i < song["notes"].size(); ++i) clearSection(song, static_cast<int>(i));
}

// Adding 4 and wrapping at 8 exchanges the halves: lane 1 becomes 5 and lane 6 becomes 2. The
// must-hit flag stays, so the notes change owner, and a second swap restores them.
void ChartSections::swapSections(const rt::Value& song, int section) {
  moveLanes(
      song, section, [](const rt::Value&, int) { return true; }, [](int lane) { return (lane + 4) % 8; });
}

void ChartSections::flipBFNotes(const rt::Value& song, int section) {
  moveLanes(song, section, isPlayerLane, [](int lane) { return mirror[static_cast<std::size_t>(lane)]; });
}

void ChartSections::flipOppNotes(const rt::Value& song, int section) {
  moveLanes(
      song, section, [](const rt::Value& record, int lane) { return !isPlayerLane(record, lane); },
      [](int lane) { return mirror[static_cast<std::size_t>(lane)]; });
}
