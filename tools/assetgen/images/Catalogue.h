#pragma once
// The image catalogue: every image, grid sheet and atlas the game reads,
// with the sizes, prefixes, frame counts and offsets its code depends on.
// The generator draws from this list and the catalogue tests check the
// generated tree against it, so the two cannot drift apart.
#include <string>
#include <vector>

namespace assetgen::images {

struct PlainImage {
  std::string path;  // "assets/images/healthBar.png"
  int width, height;
  bool exact;   // game arithmetic depends on the size
  bool opaque;  // a full-screen backdrop: no see-through pixel
};

struct GridImage {
  std::string path;
  int cellWidth, cellHeight;
  int cells;  // cells that carry a picture
  int columns, rows;
};

/// A non-character atlas and the prefixes the game asks it for.
struct AtlasImage {
  std::string key;  // "NOTE_assets" -> assets/images/NOTE_assets.png/.xml
  std::vector<std::string> prefixes;
  std::string firstPrefix;  // the frame that must come first (fixes the sprite's size)
};

/// What a group of character frames shows; the figure code turns it into poses.
enum class Move {
  idle,
  sing,
  miss,
  hey,
  die,
  deadLoop,
  deadConfirm,
  attack,
  scared,
  throwCan,
  laugh,
  dance,
  cheer,
  catchCan
};
enum class Lane { none, left, down, up, right };

struct FrameGroup {
  std::string prefix;  // as the game asks for it ("BF NOTE UP0")
  Move move = Move::idle;
  Lane lane = Lane::none;
  int frames = 1;                   // frames named prefix + 0000, 0001, ...
  double offsetX = 0, offsetY = 0;  // the offset the character table stores for it
  bool hasOffset = false;
  bool indexed = false;  // danced by indices 0..30: frames stem + NNNN + postfix
  std::string postfix;
  std::string variant;  // prop or costume that tells dance variants apart
};

enum class Cast {
  boy,
  boyEvil,
  boyFlame,
  conjurer,
  conjurerBig,
  conjurerDark,
  conjurerWild,
  flameGirl,
  arcadeBot,
  dancer,
  dancerDark,
  dancerFlame
};

struct CharacterSheet {
  std::string key;  // "BOYFRIEND"
  Cast cast;
  int canvasWidth, canvasHeight;
  double sizeFactor;  // the table's scale (offsets are screen pixels)
  bool facesLeft;
  std::vector<FrameGroup> groups;  // the first group is the reference pose
  /// Clear canvas left of the figure's box (within canvasWidth): the figure
  /// stands that much further right of where the game places the sheet.
  int leftRoom = 0;
};

const std::vector<PlainImage>& plainImages();
const std::vector<GridImage>& gridImages();
const std::vector<AtlasImage>& atlasImages();
const std::vector<CharacterSheet>& characterSheets();

const PlainImage& plainImage(const std::string& path);
const GridImage& gridImage(const std::string& path);

/// The frame-name stem of a prefix: the game asks for "BF NOTE UP0" so
/// that the UP frames are not confused with "BF NOTE UP MISS"; our 4-digit
/// counter supplies that trailing 0.
std::string frameStem(const std::string& prefix);

/// Names of every frame in a group, in play order.
std::vector<std::string> frameNames(const FrameGroup& group);

}  // namespace assetgen::images
