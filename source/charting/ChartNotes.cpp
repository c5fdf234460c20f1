/*
 * Answers questions about a section's note entries and thins out entries that lie almost on top of
 * each other.
 */
#include "charting/ChartNotes.h"

#include <algorithm>

#include "charting/ChartSections.h"

namespace {

constexpr double duplicateWindow = 6;

}  // namespace

bool ChartNotes::approxEqual(double a, double b, double tolerance) { return a <= b + tolerance && a >= b - tolerance; }

bool ChartNotes::hasPlayerNotes(const rt::Value& section) {
  const rt::Array* entries = section["sectionNotes"].arrayItems();
  if (!entries) return false;
  return std::any_of(entries->begin(), entries->end(), [&](const rt::Value& entry) {
    const int lane = laneOf(entry);
    // isPlayerLane only compares the lane with the middle of the grid, so the range check keeps a
    // lane such as 9 from counting as the player's.
    return validLane(lane) && ChartSections::isPlayerLane(section, lane);
  });
}

void ChartNotes::removeDuplicates(const rt::Value& section, const rt::Value& keep) {
  rt::Value kept = rt::Value::array();
  // If `keep` is also in the section, its own entry there is dropped as a duplicate of it.
  if (keep.isArray()) kept.push(keep);
  const rt::Value entries = section["sectionNotes"];
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const rt::Value entry = entries[i];
    const rt::Array& soFar = *kept.arrayItems();
    const bool close = std::any_of(soFar.begin(), soFar.end(), [&](const rt::Value& other) {
      // Only kept entries are compared: of times 0, 5 and 10 on one lane, 5 goes and 10 stays,
      // being 10 from 0.
      return other[1] == entry[1] && approxEqual(entry[0].asFloat(), other[0].asFloat(), duplicateWindow);
    });
    if (!close) kept.push(entry);
  }
  section.set("sectionNotes", kept);
}
