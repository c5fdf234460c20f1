/*
 * Turns a control's name into its enum value by searching a small fixed table.
 */
#include "Control.h"

#include <string>
#include <utility>

#include "rt/Error.h"

Control controlFromName(std::string_view name) {
  // A control added to the enum needs its row here too, or looking up its name throws.
  static constexpr std::pair<std::string_view, Control> kNames[] = {
      {"UP", Control::UP},         {"LEFT", Control::LEFT},   {"RIGHT", Control::RIGHT},
      {"DOWN", Control::DOWN},     {"RESET", Control::RESET}, {"ACCEPT", Control::ACCEPT},
      {"BACK", Control::BACK},     {"PAUSE", Control::PAUSE}, {"CHEAT", Control::CHEAT},
  };
  for (const auto& [text, control] : kNames) {
    if (text == name) return control;
  }
  throw rt::Error("no control is named \"" + std::string(name) + "\"");
}
