#pragma once
// The character table: for each character key, the sprite sheet, the named
// animations with the sheet frames that make them up, the drawing offset of
// each animation and the few per-key settings of construction. `Character`
// builds a figure from one entry.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CharacterOffset {
  double x = 0;
  double y = 0;
};

/// One animation of a key, in the order the table adds them.
struct CharacterAnimation {
  std::string name;
  /// The atlas frame names begin with it.
  std::string prefix;
  /// None: the animation is drawn at offset (0, 0).
  std::optional<CharacterOffset> offset;
  bool looped = false;
  /// Empty: every frame of the prefix, in atlas order. Otherwise the frame
  /// of that number for each index, in this order.
  std::vector<int> indices = {};
  /// Follows the number in the frame names of an indexed animation.
  std::string postfix = {};
};

struct CharacterEntry {
  std::string key;
  /// Names assets/images/<sheet>.png and its Sparrow description .xml.
  std::string sheet;
  /// Played once while building, before the first dance; empty for none.
  std::string startAnimation;
  /// Scales the figure's width by it (0: no size setting).
  double sizeFactor = 0;
  bool flipX = false;
  std::vector<CharacterAnimation> animations;
};

/// Every character animation runs at this rate.
inline constexpr double kCharacterFrameRate = 24;

/// The entry of `key`, compared exactly; null for a key the table lacks.
const CharacterEntry* findCharacter(std::string_view key);

/// Every entry, in table order.
const std::vector<CharacterEntry>& characterTable();

/// The keys that dance in two halves ("danceLeft", "danceRight") instead of
/// repeating "idle", and rest on the last frame of "danceRight".
bool isGirlfriendKey(std::string_view key);
