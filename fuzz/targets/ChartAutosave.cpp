// The chart editor's autosave slot as the editor reloads it: its chart
// read, its tempo map built, then autosaved again, which must read back as
// the same chart.
#include <memory>

#include "Conductor.h"
#include "HeadlessGame.h"
#include "SameValue.h"
#include "Targets.h"
#include "charting/ChartAutosave.h"
#include "flx/core/Save.h"
#include "platform/MemorySaveStore.h"

namespace fuzz {

void chartAutosave(std::string_view input) {
  HeadlessGame::fresh();
  auto store = std::make_shared<platform::MemorySaveStore>();
  store->slots[{std::string(ChartAutosave::folder), ChartAutosave::slotName("fuzz")}] = std::string(input);
  flx::G::save().setStore(store);

  ChartAutosave::bind("fuzz");
  const std::optional<rt::Value> chart = ChartAutosave::read();
  if (!chart) return;  // traced with the slot
  Conductor::mapBPMChanges(*chart);
  Conductor::reset();

  ChartAutosave::autosaveSong(*chart);
  const std::optional<rt::Value> again = ChartAutosave::read();
  if (!again || !sameValue(*chart, *again, false)) broken("an autosaved chart does not read back as itself");
}

}  // namespace fuzz
