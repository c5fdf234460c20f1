/*
 * Turns chart entries into linked notes. For each section, generate hands the entries to addEntry,
 * which appends a head and its hold pieces to the pending queue. That queue is also the chain: a
 * new note takes the queue's last one as its predecessor. Sorting therefore waits until every
 * entry is in. The judge later reads these links to tell whether a hold is still unbroken.
 */
#include "play/ChartToNotes.h"

#include <algorithm>
#include <cmath>

#include "Conductor.h"
#include "flx/core/G.h"
#include "rt/Num.h"
#include "rt/Trace.h"

namespace play {

namespace {

/// No sound plays longer than ten minutes, so no hold can outlast that.
constexpr double longestHold = 10 * 60 * 1000;

}  // namespace

void ChartToNotes::generate(const rt::Value& chart, int firstSection, const std::string& song,
                            std::deque<std::shared_ptr<Note>>& pending) {
  const rt::Value sections = chart.get("notes");
  for (std::size_t index = 0; index < sections.size(); ++index) {
    if (static_cast<int>(index) < firstSection) continue;
    const rt::Value section = sections.at(index);
    const rt::Value entries = section.get("sectionNotes");
    for (std::size_t e = 0; e < entries.size(); ++e) {
      addEntry(entries.at(e), section.get("mustHitSection").asBool(), index, song, pending);
    }
  }
  // Only the order in the queue changes here; the links to previous notes were made in chart order
  // and stay so. Notes already waiting in the queue are sorted along with the new ones.
  std::stable_sort(pending.begin(), pending.end(),
                   [](const auto& a, const auto& b) { return byStrumTime(*a, *b) < 0; });
}

void ChartToNotes::addEntry(const rt::Value& entry, bool mustHitSection, std::size_t section,
                            const std::string& song, std::deque<std::shared_ptr<Note>>& pending) {
  const double time = entry.at(0).asFloat();
  const double data = entry.at(1).asFloat();
  double sustain = entry.at(2).asFloat();
  if (!rt::isFinite(time) || !rt::isFinite(data)) {
    TRACE("Chart of ", song, ": section ", section, " has a note without a usable time or lane: ",
          entry.toString(), "; skipped");
    return;
  }
  // Written as a negation so that a sustain that is not a number fails the test as well. It
  // becomes 0, as a negative one does, while 700000 is cut to 600000.
  if (!(sustain >= 0 && sustain <= longestHold)) {
    const double held = sustain > longestHold ? longestHold : 0;
    TRACE("Chart of ", song, ": section ", section, " has a note held ", entry.at(2).toString(), " ms; held ", held,
          " ms instead");
    sustain = held;
  }

  // In a section with the player's flag set, data 6 gives lane 2 on the opponent's side; with the
  // flag clear it gives the player's lane 2.
  const int lane = static_cast<int>(rt::modFloat(data, 4));
  const bool playerSide = data > 3 ? !mustHitSection : mustHitSection;
  const double halfWidth = flx::G::width() / 2.0;

  // Taken before the head is appended, or the head would be its own predecessor; null for the
  // first note in an empty queue.
  std::shared_ptr<Note> previous = pending.empty() ? nullptr : pending.back();
  auto head = std::make_shared<Note>(time, lane, false, previous);
  head->sustainLength = sustain;
  head->scrollFactor = {0, 0};
  pending.push_back(head);

  // A piece per step, but never more than one per millisecond of the hold:
  // past 15000 beats a minute a step is shorter than that, and at an absurd
  // tempo the steps of even a short hold would outnumber any memory.
  const int pieces = std::min(rt::saturatingInt(std::floor(sustain / Conductor::stepCrochet + 0.5)),
                              rt::saturatingInt(sustain));
  // With a step of 100 ms, a hold of 250 ms rounds to 3 pieces, at 100, 200 and 300 ms after the
  // head. The first piece follows the head and each later one the piece before it.
  for (int k = 0; k < pieces; ++k) {
    auto piece = std::make_shared<Note>(time + Conductor::stepCrochet * k + Conductor::stepCrochet, lane, false,
                                        pending.back(), true);
    piece->scrollFactor = {0, 0};
    pending.push_back(piece);
    piece->mustPress = playerSide;
    if (playerSide) piece->x += halfWidth;
  }

  head->mustPress = playerSide;
  if (playerSide) head->x += halfWidth;
}

int ChartToNotes::byStrumTime(const Note& a, const Note& b) {
  if (a.strumTime < b.strumTime) return -1;
  if (a.strumTime > b.strumTime) return 1;
  return 0;
}

bool ChartToNotes::sectionHasSide(const rt::Value& chart, int section, bool player) {
  const rt::Value chartSection = chart.get("notes")[section];
  const bool mustHit = chartSection.get("mustHitSection").asBool();
  const rt::Value entries = chartSection.get("sectionNotes");
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const rt::Value data = entries.at(i).at(1);
    // An entry without a lane counts for neither side.
    if (data.isNull()) continue;
    // The side the section names has data below 4.
    const bool ownSide = data.asFloat() < 4;
    // In an opponent section, asking for the player makes the right side false, so an entry with
    // data 5 matches and one with data 1 does not.
    if (ownSide == (mustHit == player)) return true;
  }
  return false;
}

}  // namespace play
