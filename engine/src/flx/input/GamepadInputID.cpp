/*
 * Translates gamepad input ids to and from their names, and SDL controller buttons to ids. Each
 * translation is a linear search through a constant table whose first match wins. The tables are
 * separate, so a new button needs a row in kNames for its text and one in kSdlButtons for its
 * events.
 */
#include "flx/input/GamepadInputID.h"

#include <utility>

#include "rt/Str.h"

namespace flx {
namespace {

using ID = GamepadInputID;

constexpr std::pair<const char*, int> kNames[] = {
    {"ANY", ID::ANY}, {"NONE", ID::NONE}, {"A", ID::A}, {"B", ID::B}, {"X", ID::X}, {"Y", ID::Y},
    {"LEFT_SHOULDER", ID::LEFT_SHOULDER}, {"RIGHT_SHOULDER", ID::RIGHT_SHOULDER}, {"BACK", ID::BACK},
    {"START", ID::START}, {"LEFT_STICK_CLICK", ID::LEFT_STICK_CLICK}, {"RIGHT_STICK_CLICK", ID::RIGHT_STICK_CLICK},
    {"GUIDE", ID::GUIDE}, {"DPAD_UP", ID::DPAD_UP}, {"DPAD_DOWN", ID::DPAD_DOWN}, {"DPAD_LEFT", ID::DPAD_LEFT},
    {"DPAD_RIGHT", ID::DPAD_RIGHT}, {"LEFT_TRIGGER_BUTTON", ID::LEFT_TRIGGER_BUTTON},
    {"RIGHT_TRIGGER_BUTTON", ID::RIGHT_TRIGGER_BUTTON}, {"LEFT_TRIGGER", ID::LEFT_TRIGGER},
    {"RIGHT_TRIGGER", ID::RIGHT_TRIGGER}, {"LEFT_ANALOG_STICK", ID::LEFT_ANALOG_STICK},
    {"RIGHT_ANALOG_STICK", ID::RIGHT_ANALOG_STICK}, {"DPAD", ID::DPAD}, {"TILT_PITCH", ID::TILT_PITCH},
    {"TILT_ROLL", ID::TILT_ROLL}, {"POINTER_X", ID::POINTER_X}, {"POINTER_Y", ID::POINTER_Y},
    {"EXTRA_0", ID::EXTRA_0}, {"EXTRA_1", ID::EXTRA_1}, {"EXTRA_2", ID::EXTRA_2}, {"EXTRA_3", ID::EXTRA_3},
    {"LEFT_STICK_DIGITAL_UP", ID::LEFT_STICK_DIGITAL_UP}, {"LEFT_STICK_DIGITAL_RIGHT", ID::LEFT_STICK_DIGITAL_RIGHT},
    {"LEFT_STICK_DIGITAL_DOWN", ID::LEFT_STICK_DIGITAL_DOWN}, {"LEFT_STICK_DIGITAL_LEFT", ID::LEFT_STICK_DIGITAL_LEFT},
    {"RIGHT_STICK_DIGITAL_UP", ID::RIGHT_STICK_DIGITAL_UP},
    {"RIGHT_STICK_DIGITAL_RIGHT", ID::RIGHT_STICK_DIGITAL_RIGHT},
    {"RIGHT_STICK_DIGITAL_DOWN", ID::RIGHT_STICK_DIGITAL_DOWN},
    {"RIGHT_STICK_DIGITAL_LEFT", ID::RIGHT_STICK_DIGITAL_LEFT},
};

// Only real SDL buttons belong here. SDL reports triggers as axes, so LEFT_TRIGGER and
// RIGHT_TRIGGER are driven from Gamepad's axis table instead, as are the digital stick directions.
constexpr std::pair<int, int> kSdlButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, ID::A},
    {SDL_CONTROLLER_BUTTON_B, ID::B},
    {SDL_CONTROLLER_BUTTON_X, ID::X},
    {SDL_CONTROLLER_BUTTON_Y, ID::Y},
    {SDL_CONTROLLER_BUTTON_BACK, ID::BACK},
    {SDL_CONTROLLER_BUTTON_GUIDE, ID::GUIDE},
    {SDL_CONTROLLER_BUTTON_START, ID::START},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, ID::LEFT_STICK_CLICK},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, ID::RIGHT_STICK_CLICK},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, ID::LEFT_SHOULDER},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, ID::RIGHT_SHOULDER},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, ID::DPAD_UP},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, ID::DPAD_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, ID::DPAD_LEFT},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, ID::DPAD_RIGHT},
};

}  // namespace

// Letter case does not matter, but the underscores do: "dpad_up" gives DPAD_UP, while "dpad up"
// gives NONE. An unknown name gives the same result as "none", so a caller cannot tell the two
// apart.
int GamepadInputID::fromString(std::string_view name) {
  const std::string upper = rt::toUpperCase(name);
  for (auto [text, id] : kNames) {
    if (upper == text) return id;
  }
  return NONE;
}

std::string GamepadInputID::toString(int id) {
  for (auto [text, named] : kNames) {
    if (id == named) return text;
  }
  // An id without a name becomes the text "null", which fromString reads back as NONE.
  return "null";
}

int GamepadInputID::fromSdlButton(int button) {
  for (auto [sdl, id] : kSdlButtons) {
    if (button == sdl) return id;
  }
  // Buttons without a row end up here.
  return NONE;
}

}  // namespace flx
