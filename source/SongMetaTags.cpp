/*
 * Builds and animates a song's title card. The constructor reads the meta lines through readMeta,
 * sizes a strip to the longer of title and credit, and lays the two texts over it, all hidden.
 * start then runs two chained tweens, the second begun by the first one's completion, and the last
 * callback destroys the card.
 */
#include "SongMetaTags.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Paths.h"
#include "config/Config.h"
#include "flx/core/Color.h"
#include "flx/core/G.h"
#include "flx/text/Text.h"
#include "flx/tween/Ease.h"
#include "flx/tween/Tween.h"
#include "flx/tween/VarTween.h"
#include "platform/Assets.h"
#include "rt/Error.h"
#include "rt/Str.h"
#include "rt/Trace.h"

namespace {

// Longer titles would ask for text bitmaps and strips far beyond the screen.
constexpr std::size_t kLongestLine = 256;

std::vector<std::string> readMeta(const std::string& path) {
  std::string text;
  try {
    text = platform::Assets::getText(path);
  } catch (const rt::Error& error) {
    TRACE("title card ", path, ": ", error.what(), "; the card has no lines");
    return {};
  }
  if (text.find('\0') != std::string::npos) {
    TRACE("title card ", path, ": NUL bytes left out");
    std::erase(text, '\0');
  }
  std::vector<std::string> lines = rt::split(text, "\n");
  // Only the first two lines are ever drawn, so only they are cut; later ones stay whole in meta.
  for (std::size_t i = 0; i < lines.size() && i < 2; ++i) {
    if (lines[i].size() > kLongestLine) {
      TRACE("title card ", path, ": line ", i + 1, " is longer than ", kLongestLine, " characters; cut");
      lines[i].resize(kLongestLine);
    }
  }
  return lines;
}

std::shared_ptr<flx::Text> cardText(double y, const std::string& line, int size, double border) {
  auto text = std::make_shared<flx::Text>(0, y, 1280, line);
  text->setFormat("assets/fonts/vcr.ttf", size, flx::Color::WHITE, flx::TextAlign::CENTER,
                  flx::TextBorderStyle::OUTLINE, flx::Color::BLACK);
  text->setBorderSize(border);
  return text;
}

}  // namespace

SongMetaTags::SongMetaTags(double x, double y, const std::string& song) : flx::SpriteGroup(x, y) {
  meta = readMeta(Paths::text(rt::toLowerCase(song) + "/meta"));
  const std::string title = meta.empty() ? "" : meta[0];
  const std::string credit = meta.size() > 1 ? meta[1] : "";
  const double base = config::Config::downscroll ? 945 : 0;

  // Each character is given 0.6 of its line's text size (the title's is
  // twice the credit's), and the strip is as wide as the wider line. It is
  // centred, so past the screen's width it shows the same.
  const double lineWidth = std::max(static_cast<double>(title.size()) * fontSize * 1.2,
                                    static_cast<double>(credit.size()) * fontSize * 0.6);
  // A 20-character title needs 20 * 24 * 1.2 = 576 px and a 30-character credit 30 * 24 * 0.6 =
  // 432 px, so the strip is 576 px wide and, on a 1280 px screen, starts at x 352.
  const int stripWidth = std::min(static_cast<int>(lineWidth), flx::G::width());
  // With both lines empty the width is 0 and no strip is made, but the two empty texts are still
  // added.
  if (stripWidth > 0) {
    auto strip = std::make_shared<flx::Sprite>((flx::G::width() - stripWidth) / 2.0, base - 305);
    strip->makeGraphic(stripWidth, 95, flx::Color::BLACK);
    strip->setAlpha(0.67);
    add(strip);
  }
  add(cardText(base - 300, title, fontSize * 2, 2.5));
  add(cardText(base - 253, credit, fontSize, 1.25));
  visible = false;
}

double SongMetaTags::slideDistance() { return config::Config::downscroll ? -200 : 200; }

// The tweens take shared_from_this, so the card must already be held by a shared_ptr; the
// constructor could not call this.
void SongMetaTags::start() {
  if (destroyed()) return;
  visible = true;
  flx::Tween::tween(shared_from_this(), {{"y", y + slideDistance()}}, 1,
                    {.ease = flx::Ease::quintOut, .owner = this, .onComplete = [this](flx::Tween&) {
                       // y is read when the slide in has ended, so the target is the starting
                       // place again: from 0 the card goes to 200, waits, and returns to 0.
                       flx::Tween::tween(shared_from_this(), {{"y", y - slideDistance()}}, 1,
                                         {.ease = flx::Ease::quintIn,
                                          .startDelay = 2,
                                          .owner = this,
                                          .onComplete = [this](flx::Tween&) { destroy(); }});
                     }});
}
