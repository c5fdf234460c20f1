/*
 * Translates key codes to and from names, and SDL keycodes to key codes. The name table is also
 * the source of Key::all, which Keyboard walks to step its keys and to search them. A key that SDL
 * can deliver therefore needs a name here, or its presses would be recorded but never show up as a
 * state.
 */
#include "flx/input/KeyCode.h"

#include <algorithm>
#include <utility>

#include "rt/Str.h"

namespace flx {
namespace {

struct Named {
  const char* name;
  int code;
};

// Give each code one row only. A second name would list the code twice in Key::all, so Keyboard
// would step it twice per step and JUST_PRESSED would turn into PRESSED before anyone could see
// it.
constexpr Named kNames[] = {
    {"ANY", Key::ANY}, {"NONE", Key::NONE},
    {"A", Key::A}, {"B", Key::B}, {"C", Key::C}, {"D", Key::D}, {"E", Key::E}, {"F", Key::F}, {"G", Key::G},
    {"H", Key::H}, {"I", Key::I}, {"J", Key::J}, {"K", Key::K}, {"L", Key::L}, {"M", Key::M}, {"N", Key::N},
    {"O", Key::O}, {"P", Key::P}, {"Q", Key::Q}, {"R", Key::R}, {"S", Key::S}, {"T", Key::T}, {"U", Key::U},
    {"V", Key::V}, {"W", Key::W}, {"X", Key::X}, {"Y", Key::Y}, {"Z", Key::Z},
    {"ZERO", Key::ZERO}, {"ONE", Key::ONE}, {"TWO", Key::TWO}, {"THREE", Key::THREE}, {"FOUR", Key::FOUR},
    {"FIVE", Key::FIVE}, {"SIX", Key::SIX}, {"SEVEN", Key::SEVEN}, {"EIGHT", Key::EIGHT}, {"NINE", Key::NINE},
    {"F1", Key::F1}, {"F2", Key::F2}, {"F3", Key::F3}, {"F4", Key::F4}, {"F5", Key::F5}, {"F6", Key::F6},
    {"F7", Key::F7}, {"F8", Key::F8}, {"F9", Key::F9}, {"F10", Key::F10}, {"F11", Key::F11}, {"F12", Key::F12},
    {"NUMPADZERO", Key::NUMPADZERO}, {"NUMPADONE", Key::NUMPADONE}, {"NUMPADTWO", Key::NUMPADTWO},
    {"NUMPADTHREE", Key::NUMPADTHREE}, {"NUMPADFOUR", Key::NUMPADFOUR}, {"NUMPADFIVE", Key::NUMPADFIVE},
    {"NUMPADSIX", Key::NUMPADSIX}, {"NUMPADSEVEN", Key::NUMPADSEVEN}, {"NUMPADEIGHT", Key::NUMPADEIGHT},
    {"NUMPADNINE", Key::NUMPADNINE}, {"NUMPADMULTIPLY", Key::NUMPADMULTIPLY}, {"NUMPADPLUS", Key::NUMPADPLUS},
    {"NUMPADMINUS", Key::NUMPADMINUS}, {"NUMPADPERIOD", Key::NUMPADPERIOD},
    {"BACKSPACE", Key::BACKSPACE}, {"TAB", Key::TAB}, {"ENTER", Key::ENTER}, {"SHIFT", Key::SHIFT},
    {"CONTROL", Key::CONTROL}, {"ALT", Key::ALT}, {"CAPSLOCK", Key::CAPSLOCK}, {"ESCAPE", Key::ESCAPE},
    {"SPACE", Key::SPACE}, {"PAGEUP", Key::PAGEUP}, {"PAGEDOWN", Key::PAGEDOWN}, {"END", Key::END},
    {"HOME", Key::HOME}, {"LEFT", Key::LEFT}, {"UP", Key::UP}, {"RIGHT", Key::RIGHT}, {"DOWN", Key::DOWN},
    {"INSERT", Key::INSERT}, {"DELETE", Key::DELETE}, {"SEMICOLON", Key::SEMICOLON}, {"PLUS", Key::PLUS},
    {"COMMA", Key::COMMA}, {"MINUS", Key::MINUS}, {"PERIOD", Key::PERIOD}, {"SLASH", Key::SLASH},
    {"GRAVEACCENT", Key::GRAVEACCENT}, {"LBRACKET", Key::LBRACKET}, {"BACKSLASH", Key::BACKSLASH},
    {"RBRACKET", Key::RBRACKET}, {"QUOTE", Key::QUOTE}, {"PRINTSCREEN", Key::PRINTSCREEN},
};

// Holds the keys that fromSdl cannot work out by offset. The keypad digits are listed one by one
// because SDL places 0 after 9. Several SDL keys may share a code, as left and right shift do, and
// Keyboard allows for that. PLUS is reached through SDLK_EQUALS, the unshifted symbol of that key.
constexpr std::pair<SDL_Keycode, int> kSdlKeys[] = {
    {SDLK_KP_0, Key::NUMPADZERO}, {SDLK_KP_1, Key::NUMPADONE}, {SDLK_KP_2, Key::NUMPADTWO},
    {SDLK_KP_3, Key::NUMPADTHREE}, {SDLK_KP_4, Key::NUMPADFOUR}, {SDLK_KP_5, Key::NUMPADFIVE},
    {SDLK_KP_6, Key::NUMPADSIX}, {SDLK_KP_7, Key::NUMPADSEVEN}, {SDLK_KP_8, Key::NUMPADEIGHT},
    {SDLK_KP_9, Key::NUMPADNINE}, {SDLK_KP_MULTIPLY, Key::NUMPADMULTIPLY}, {SDLK_KP_PLUS, Key::NUMPADPLUS},
    {SDLK_KP_MINUS, Key::NUMPADMINUS}, {SDLK_KP_PERIOD, Key::NUMPADPERIOD}, {SDLK_KP_ENTER, Key::ENTER},
    {SDLK_BACKSPACE, Key::BACKSPACE}, {SDLK_TAB, Key::TAB}, {SDLK_RETURN, Key::ENTER},
    {SDLK_LSHIFT, Key::SHIFT}, {SDLK_RSHIFT, Key::SHIFT}, {SDLK_LCTRL, Key::CONTROL}, {SDLK_RCTRL, Key::CONTROL},
    {SDLK_LALT, Key::ALT}, {SDLK_RALT, Key::ALT}, {SDLK_CAPSLOCK, Key::CAPSLOCK}, {SDLK_ESCAPE, Key::ESCAPE},
    {SDLK_SPACE, Key::SPACE}, {SDLK_PAGEUP, Key::PAGEUP}, {SDLK_PAGEDOWN, Key::PAGEDOWN}, {SDLK_END, Key::END},
    {SDLK_HOME, Key::HOME}, {SDLK_LEFT, Key::LEFT}, {SDLK_UP, Key::UP}, {SDLK_RIGHT, Key::RIGHT},
    {SDLK_DOWN, Key::DOWN}, {SDLK_INSERT, Key::INSERT}, {SDLK_DELETE, Key::DELETE},
    {SDLK_SEMICOLON, Key::SEMICOLON}, {SDLK_EQUALS, Key::PLUS}, {SDLK_COMMA, Key::COMMA},
    {SDLK_MINUS, Key::MINUS}, {SDLK_PERIOD, Key::PERIOD}, {SDLK_SLASH, Key::SLASH},
    {SDLK_BACKQUOTE, Key::GRAVEACCENT}, {SDLK_LEFTBRACKET, Key::LBRACKET}, {SDLK_BACKSLASH, Key::BACKSLASH},
    {SDLK_RIGHTBRACKET, Key::RBRACKET}, {SDLK_QUOTE, Key::QUOTE}, {SDLK_PRINTSCREEN, Key::PRINTSCREEN},
};

}  // namespace

// Ignores letter case; an unknown name gives NONE, just as "none" does.
int Key::fromString(std::string_view name) {
  const std::string upper = rt::toUpperCase(name);
  for (const Named& n : kNames) {
    if (upper == n.name) return n.code;
  }
  return NONE;
}

std::string Key::toString(int code) {
  for (const Named& n : kNames) {
    if (code == n.code) return n.name;
  }
  // A code without a row becomes the text "null", not an empty string.
  return "null";
}

// Built on the first call and shared from then on, so the returned reference stays valid until the
// program ends.
const std::vector<int>& Key::all() {
  static const std::vector<int> codes = [] {
    std::vector<int> list;
    for (const Named& n : kNames) {
      // Keyboard uses these codes as array indexes without a range check, so negative ones must
      // stay out.
      if (n.code >= 0) list.push_back(n.code);
    }
    // Ascending order makes Keyboard's "first" queries return the lowest matching code, whatever
    // the order of the table.
    std::sort(list.begin(), list.end());
    return list;
  }();
  return codes;
}

// Letters, digits and F1 to F12 are consecutive in SDL, so an offset is enough: SDLK_c lies 2 past
// SDLK_a and gives A + 2. This relies on the Key codes of each run being consecutive too. Letters
// arrive as lower-case keycodes even with shift held.
int Key::fromSdl(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return A + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return ZERO + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return F1 + (key - SDLK_F1);
  for (auto [sdl, code] : kSdlKeys) {
    if (key == sdl) return code;
  }
  return NONE;
}

}  // namespace flx
