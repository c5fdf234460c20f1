/*
 * Lays out the frames of atlases and grid sheets as labelled tiles, so each can be checked by eye.
 * Atlas XML and catalogue grids are both turned into the same list of tiles, which one function
 * draws from the loaded source image. Atlases are done first, then grids, and an XML file that
 * cannot be parsed ends the run with an error.
 */
#include "images/Preview.h"

#include <algorithm>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "images/Canvas.h"
#include "images/Catalogue.h"
#include "images/Paint.h"
#include "rt/Error.h"

namespace assetgen::images {
namespace {

constexpr int cellSize = 200, labelHeight = 30, columns = 8;

struct Tile {
  std::string label;
  // where the picture comes from and where it sits in its full frame
  int x, y, width, height;
  // The full frame may be larger than the stored picture; the offset says where in it the picture
  // belongs.
  int offsetX, offsetY, frameWidth, frameHeight;
};

void drawContactSheet(const Canvas& source, const std::vector<Tile>& tiles, const std::string& title,
                      const std::filesystem::path& file) {
  // Rounds up: 9 tiles need 2 rows. With no tiles, only the title strip of 40 pixels remains.
  const int rows = int(tiles.size() + columns - 1) / columns;
  Canvas sheet(columns * cellSize, 40 + rows * (cellSize + labelHeight));
  cairo_t* cr = sheet.cr();
  setColor(cr, Color::hex(0x2B2B36));
  cairo_paint(cr);
  lettering(cr, title, {"DejaVu Sans", 20, true}, 10, 28, colors::white, colors::black, 0);
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const Tile& t = tiles[i];
    const double cx = double(i % columns) * cellSize, cy = 40 + double(i / columns) * (cellSize + labelHeight);
    // a checkerboard shows where the frame is transparent
    for (int by = 0; by < cellSize; by += 20)
      for (int bx = 0; bx < cellSize; bx += 20) {
        cairo_rectangle(cr, cx + bx, cy + by, 20, 20);
        setColor(cr, ((bx + by) / 20) % 2 ? Color::hex(0x9A9AA6) : Color::hex(0xC4C4CC));
        cairo_fill(cr);
      }
    // Fits the longer side into the cell with 4 pixels to spare on each side, but never enlarges.
    // A frame 400 wide is drawn at 0.48, one of 100 at its own size.
    const double scale = std::min(1.0, (cellSize - 8.0) / std::max(t.frameWidth, t.frameHeight));
    cairo_save(cr);
    cairo_rectangle(cr, cx, cy, cellSize, cellSize);
    cairo_clip(cr);
    cairo_translate(cr, cx + (cellSize - t.frameWidth * scale) / 2, cy + (cellSize - t.frameHeight * scale) / 2);
    cairo_scale(cr, scale, scale);
    // The second clip keeps neighbouring pictures of the source sheet out of the tile.
    cairo_rectangle(cr, t.offsetX, t.offsetY, t.width, t.height);
    cairo_clip(cr);
    // Shifts the whole source so that the tile's corner lands on its offset: with x 300 and offset
    // 10 the source starts at -290, and its pixel 300 falls on 10.
    cairo_set_source_surface(cr, source.surface(), t.offsetX - t.x, t.offsetY - t.y);
    cairo_paint(cr);
    cairo_restore(cr);
    letteringInBox(cr, t.label, {"DejaVu Sans", 12, false}, cx + 2, cy + cellSize, cellSize - 4, labelHeight,
                   colors::white, colors::black, 0);
  }
  sheet.writePng(file);
}

// Replaces the slashes so that all previews lie side by side in one directory and no
// subdirectories are needed.
std::string fileNameFor(const std::string& key) {
  std::string name = key;
  std::replace(name.begin(), name.end(), '/', '_');
  return name + ".png";
}

void previewAtlas(const std::filesystem::path& xmlFile, const std::filesystem::path& imagesDir,
                  const std::filesystem::path& outDir) {
  pugi::xml_document doc;
  if (!doc.load_file(xmlFile.c_str())) throw rt::Error("atlas " + xmlFile.string() + ": not readable XML");
  // The image is expected beside the XML under the same name. replace_extension changes its
  // object, hence the copy.
  const std::filesystem::path png = std::filesystem::path(xmlFile).replace_extension(".png");
  const Canvas source = Canvas::load(png);
  std::vector<Tile> tiles;
  for (auto sub : doc.child("TextureAtlas").children("SubTexture")) {
    // The atlas stores frame offsets as negative numbers, so frameX -10 becomes an offset of 10.
    // Attributes that are absent read as 0.
    Tile t{
        sub.attribute("name").as_string(), sub.attribute("x").as_int(),          sub.attribute("y").as_int(),
        sub.attribute("width").as_int(),   sub.attribute("height").as_int(),     -sub.attribute("frameX").as_int(),
        -sub.attribute("frameY").as_int(), sub.attribute("frameWidth").as_int(), sub.attribute("frameHeight").as_int()};
    // An entry without a frame size was not trimmed: the picture is the full frame.
    if (!sub.attribute("frameWidth")) {
      t.frameWidth = t.width;
      t.frameHeight = t.height;
    }
    tiles.push_back(t);
  }
  const std::string key = std::filesystem::relative(xmlFile, imagesDir).replace_extension("").generic_string();
  drawContactSheet(source, tiles, key, outDir / fileNameFor(key));
}

}  // namespace

void writeImagePreviews(const std::filesystem::path& gameDir, const std::filesystem::path& outDir) {
  std::filesystem::create_directories(outDir);
  const auto imagesDir = gameDir / "assets/images";
  std::vector<std::filesystem::path> xmls;
  for (const auto& e : std::filesystem::recursive_directory_iterator(imagesDir))
    if (e.path().extension() == ".xml") xmls.push_back(e.path());
  // Directory iteration has no fixed order; sorting makes each run process the atlases in the same
  // sequence.
  std::sort(xmls.begin(), xmls.end());
  for (const auto& xml : xmls) previewAtlas(xml, imagesDir, outDir);

  for (const auto& grid : gridImages()) {
    const Canvas source = Canvas::load(gameDir / grid.path);
    std::vector<Tile> tiles;
    for (int i = 0; i < grid.columns * grid.rows; ++i) {
      // Cells are numbered row by row: in a grid of 4 columns, cell 5 is column 1 of row 1.
      const int x = (i % grid.columns) * grid.cellWidth, y = (i / grid.columns) * grid.cellHeight;
      tiles.push_back(
          {"cell " + std::to_string(i), x, y, grid.cellWidth, grid.cellHeight, 0, 0, grid.cellWidth, grid.cellHeight});
    }
    // Cuts the 14 characters of the directory and the 4 of the extension, 18 in all, so
    // vantor/speaker-pixel remains of that sheet's path. Catalogue paths must start with this
    // directory and have a three-letter extension.
    const std::string key = grid.path.substr(std::string("assets/images/").size(), grid.path.size() - 18);
    drawContactSheet(source, tiles, grid.path, outDir / fileNameFor(key));
  }
}

}  // namespace assetgen::images
