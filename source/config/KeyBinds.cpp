/*
 * Keeps the saved key and button names complete and of the right type, and moves them between the
 * save slot and the bind menus. One table supplies each binding's save key and default, and all
 * the functions that fill in, reset or store bindings walk it, so a new binding needs an entry
 * there.
 */
#include "config/KeyBinds.h"

#include <algorithm>
#include <iterator>

#include "Controls.h"
#include "PlayerSettings.h"
#include "flx/core/Save.h"
#include "rt/Trace.h"

namespace config {

namespace {

struct Binding {
  std::string_view key;
  const char* defaultName;
  const char* missingTrace;
};

// The order here is the order in which values are stored.
const Binding kBindings[] = {
    {saveKey::kUpBind, "W", "No UP"},
    {saveKey::kDownBind, "S", "No DOWN"},
    {saveKey::kLeftBind, "A", "No LEFT"},
    {saveKey::kRightBind, "D", "No RIGHT"},
    {saveKey::kKillBind, "R", "No KILL"},
    {saveKey::kUpBindController, "Y", "No Controller UP"},
    {saveKey::kDownBindController, "A", "No Controller DOWN"},
    {saveKey::kLeftBindController, "X", "No Controller LEFT"},
    {saveKey::kRightBindController, "B", "No Controller RIGHT"},
};

}  // namespace

void KeyBinds::keyCheck() {
  const rt::Value& data = flx::G::save().data;
  for (const Binding& binding : kBindings) {
    if (data[binding.key].isNull()) {
      data.set(binding.key, binding.defaultName);
      TRACE(binding.missingTrace);
      continue;
    }
    // A name of another type would unbind the key: the default binds instead.
    data.set(binding.key, flx::G::save().read(binding.key, binding.defaultName));
  }
}

void KeyBinds::resetBinds() {
  const rt::Value& data = flx::G::save().data;
  for (const Binding& binding : kBindings) data.set(binding.key, binding.defaultName);
  // Before start-up made player 1 there is no keyboard binding to rebuild.
  if (PlayerSettings::player1) PlayerSettings::player1->controls->setKeyboardScheme(KeyboardScheme::Solo, true);
}

// Each row must be a key from the table, as the search result is used without a check for the end.
std::vector<std::string> KeyBinds::defaultNames(std::span<const std::string_view> rows) {
  std::vector<std::string> names;
  for (std::string_view row : rows) {
    names.emplace_back(std::find_if(std::begin(kBindings), std::end(kBindings), [&](const Binding& binding) {
                         return binding.key == row;
                       })->defaultName);
  }
  return names;
}

// Fallbacks are matched by position, so there must be at least one per row, in the same order.
std::vector<std::string> KeyBinds::savedNames(std::span<const std::string_view> rows,
                                               const std::vector<std::string>& fallbacks) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string& fallback = fallbacks[i];
    names.push_back(flx::G::save().read(rows[i], fallback).asString().value_or(fallback));
  }
  return names;
}

// Walks the table and looks up each key's position in the rows: for the keyboard rows, the up key
// comes first here but takes names[2]. Bindings outside the rows are left alone, so saving the
// keyboard does not touch the gamepad names.
void KeyBinds::write(std::span<const std::string_view> rows, const std::vector<std::string>& names) {
  const rt::Value& data = flx::G::save().data;
  for (const Binding& binding : kBindings) {
    const auto row = std::find(rows.begin(), rows.end(), binding.key);
    if (row != rows.end()) data.set(binding.key, names[static_cast<std::size_t>(row - rows.begin())]);
  }
  flx::G::save().flush();
}

}  // namespace config
