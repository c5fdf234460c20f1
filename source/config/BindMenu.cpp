/*
 * Keeps a working copy of the bound names, one per row, and draws the list from it; the save slot
 * is written when quit calls the derived menu's save. A bind runs in a fixed order: beginInput
 * parks the old name in tempKey and puts "?" in the row, refusedNames lists what the row may not
 * take, and bindOrRefuse binds, swaps or puts the old name back. The later steps read tempKey, so
 * they rely on beginInput having run. bindOrRefuse neither redraws the list nor changes state;
 * both are left to its caller.
 */
#include "config/BindMenu.h"

#include <algorithm>

#include "Paths.h"
#include "config/ConfigMenu.h"
#include "config/KeyBinds.h"
#include "config/OptionsLook.h"
#include "flx/core/G.h"
#include "flx/text/TextFormat.h"
#include "flx/tween/Ease.h"
#include "flx/tween/Tween.h"
#include "sound/SoundEffects.h"

namespace config {

namespace {

bool listHolds(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::string listText(const std::vector<std::string>& names) {
  std::string text = "[";
  for (std::size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "\"" : ", \"") + names[i] + "\"";
  return text + "]";
}

// keys is filled from defaultKeys, which works because the header declares defaultKeys first and
// members are initialised in declaration order. saveRows_ is only a view, so the array behind it
// must outlive the menu.
BindMenu::BindMenu(std::span<const std::string_view> saveRows, std::vector<std::string> blacklist)
    : defaultKeys(KeyBinds::defaultNames(saveRows)),
      keys(KeyBinds::savedNames(saveRows, defaultKeys)),
      blacklist(std::move(blacklist)),
      saveRows_(saveRows) {}

void BindMenu::writeRows() const { KeyBinds::write(saveRows_, keys); }

void BindMenu::create() {
  persistentUpdate = true;
  persistentDraw = true;

  add(makeDesatBackground(flx::Color(0xFF9766BE)));

  keyTextDisplay = makeFixedText(0, 0, 1280, "", 72, Paths::font("Grooval-Bold", "otf"), flx::TextAlign::CENTER);
  keyTextDisplay->setBorderSize(3);
  keyTextDisplay->setBorderQuality(1);
  add(keyTextDisplay);

  keyWarning = makeFixedText(0, 580, 1280, "WARNING: BIND NOT SET, TRY ANOTHER KEY", 42, Paths::font("vcr"),
                             flx::TextAlign::CENTER);
  keyWarning->setBorderSize(3);
  keyWarning->setBorderQuality(1);
  keyWarning->screenCenter(flx::Axes::X);
  keyWarning->setAlpha(0);
  add(keyWarning);

  add(makeBackAndResetFooter());

  // Always a tween that can be cancelled.
  warningTween = flx::Tween::tween(keyWarning, {{"alpha", 0}}, 0);

  textUpdate();
  MusicBeatState::create();
}

// A step past either end lands on the opposite end, whatever its size. With five rows, +1 from row
// 4 gives 5 and so row 0, and -1 from row 0 gives row 4.
void BindMenu::changeItem(int amount) {
  const int rows = static_cast<int>(keys.size());
  curSelected += amount;
  if (curSelected > rows - 1) curSelected = 0;
  if (curSelected < 0) curSelected = rows - 1;
}

// Offsets for the yellow range are taken while the text grows. With "A" on the first row, "LEFT: A
// + LEFT ARROW" starts at 2, after the two newlines, and the range ends at 22, the index of the
// row's own newline. Old formats are cleared first, or the previously selected row would stay
// yellow.
void BindMenu::textUpdate() {
  keyTextDisplay->clearFormats();
  std::string text = "\n\n";
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const int start = static_cast<int>(text.size());
    if (i < keyText.size()) {
      // A direction bound to its own arrow name shows just "LEFT ARROW", not the same key twice.
      const std::string bound = keys[i] != keyText[i] ? displayName(keys[i]) + " + " : "";
      text += keyText[i] + ": " + bound + keyText[i] + " ARROW\n";
    } else {
      text += "RESET: " + keys[i] + "\n";
    }
    if (static_cast<int>(i) == curSelected) {
      keyTextDisplay->addFormat(flx::TextFormat(flx::Color(0xFFFFFF00)), start, static_cast<int>(text.size()) - 1);
    }
  }
  keyTextDisplay->setText(text);
  keyTextDisplay->screenCenter();
}

void BindMenu::beginInput() {
  tempKey = keys[static_cast<std::size_t>(curSelected)];
  keys[static_cast<std::size_t>(curSelected)] = "?";
  textUpdate();
  state = "waiting";
}

void BindMenu::restoreTempKey() { keys[static_cast<std::size_t>(curSelected)] = tempKey; }

std::vector<std::string> BindMenu::refusedNames() const {
  std::vector<std::string> refused;
  for (const std::string& key : keys) {
    // Skipping the old name lets the row be given the same name again. With "S" parked from the
    // DOWN row and keys A, ?, W, D, the list is A, ?, W, D, then the blacklist, then LEFT, UP and
    // RIGHT.
    if (key != tempKey) refused.push_back(key);
  }
  refused.insert(refused.end(), blacklist.begin(), blacklist.end());
  for (std::size_t i = 0; i < keyText.size(); ++i) {
    if (static_cast<int>(i) != curSelected) refused.push_back(keyText[i]);
  }
  return refused;
}

bool BindMenu::isArrowName(const std::string& name) const { return listHolds(keyText, name); }

bool BindMenu::swapKeepsArrowsInPlace(std::size_t holder, const std::string& r) const {
  // An arrow name may only ever sit on its own direction's row: on another
  // lane it would play that lane, on RESET it would end the song.
  const auto ownRow = [&](const std::string& name, std::size_t row) {
    return !isArrowName(name) || (row < keyText.size() && keyText[row] == name);
  };
  // Both halves of the swap are checked: r moves to the selected row and tempKey to the holder. If
  // LEFT holds "LEFT" and the player presses the "D" of the RIGHT row, "LEFT" would land on RIGHT,
  // so the swap is turned down.
  return ownRow(r, static_cast<std::size_t>(curSelected)) && ownRow(tempKey, holder);
}

void BindMenu::bindOrRefuse(const std::string& r, const std::vector<std::string>& refused) {
  const auto selected = static_cast<std::size_t>(curSelected);
  if (!listHolds(refused, r)) {
    keys[selected] = r;
    playSound("scrollMenu");
    return;
  }

  // The swap partner is another row; the selected one only shows "?".
  for (std::size_t holder = 0; holder < keys.size(); ++holder) {
    if (holder == selected || keys[holder] != r) continue;
    // Leaving the loop here drops through to the refusal below, with both rows still unchanged.
    if (!swapKeepsArrowsInPlace(holder, r)) break;
    keys[holder] = tempKey;
    keys[selected] = r;
    playSound("scrollMenu");
    return;
  }

  // The row holds "?" at this point, so without this the placeholder would stay as its bind and
  // could be saved.
  keys[selected] = tempKey;
  playSound("cancelMenu");
  showWarning();
}

void BindMenu::showWarning() {
  keyWarning->setAlpha(1);
  // The earlier fade is stopped first, since it would go on lowering the alpha just set to 1. The
  // new one holds the warning for 2 seconds and then fades it over 0.5.
  warningTween->cancel();
  warningTween = flx::Tween::tween(keyWarning, {{"alpha", 0}}, 0.5, {.ease = flx::Ease::circOut, .startDelay = 2});
}

void BindMenu::quit() {
  state = "exiting";
  save();
  ConfigMenu::startSong = false;
  switchState(std::make_shared<ConfigMenu>());
}

void BindMenu::reset() {
  keys = defaultKeys;
  quit();
}

}  // namespace config
