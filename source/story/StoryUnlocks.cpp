/*
 * Reads and writes two unlock entries directly in the save's data and keeps no copy, so a query
 * sees the value last set. Unlocking and storing the list also flush.
 */
#include "story/StoryUnlocks.h"

#include "flx/core/Save.h"
#include "save/SaveKeys.h"

rt::Value StoryUnlocks::thirdWeekFlag() { return flx::G::save().data.get(saveKey::kThirdWeekUnlocked); }

bool StoryUnlocks::thirdWeekUnlocked() {
  const rt::Value flag = thirdWeekFlag();
  // The type test comes first, so a null or non-bool entry counts as locked.
  return flag.isBool() && flag.asBool();
}

void StoryUnlocks::unlockThirdWeek() {
  flx::G::save().data.set(saveKey::kThirdWeekUnlocked, true);
  flx::G::save().flush();
}

void StoryUnlocks::lockThirdWeekIfUnset() {
  if (thirdWeekFlag().isNull()) flx::G::save().data.set(saveKey::kThirdWeekUnlocked, false);
}

bool StoryUnlocks::hasWeekList() { return !flx::G::save().data.get(saveKey::kWeekUnlocked).isNull(); }

void StoryUnlocks::writeWeekList(const std::vector<bool>& weeks) {
  rt::Value saved = rt::Value::array();
  for (const bool week : weeks) saved.push(week);
  flx::G::save().data.set(saveKey::kWeekUnlocked, saved);
  flx::G::save().flush();
}
