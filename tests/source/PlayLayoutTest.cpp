// Where the play state puts its figures and its display comes from fixed
// numbers and from the sizes and drawings of our art: with the generated
// tree, nothing the player reads or watches lies under something else. On
// every stage with a dancer, the player and the dancer stand apart in all
// their poses; in up- and down-scroll, the health icons, at any health and
// at the peak of their bop, leave the score line and the combo digits of the
// display placement in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Boyfriend.h"
#include "Character.h"
#include "ComboPopup.h"
#include "HealthIcon.h"
#include "PlayState.h"
#include "Song.h"
#include "characters/CharacterTable.h"
#include "flx/camera/Camera.h"
#include "flx/core/G.h"
#include "flx/core/Rect.h"
#include "flx/core/Save.h"
#include "flx/display/Sprite.h"
#include "flx/text/Text.h"
#include "gfx/AlphaMask.h"
#include "source/PlaySongTest.h"

namespace {

/// The screen box of the sprite's inked pixels (alpha above a quarter) as
/// `camera` draws it now; empty when it draws nothing.
flx::Rect inkBox(const flx::Sprite& sprite, const flx::Camera& camera) {
  const gfx::Frame* frame = sprite.frame();
  if (frame == nullptr || !sprite.graphic()) return {};
  const gfx::AlphaMask& alpha = sprite.graphic()->alphaMask();
  const gfx::Rect& region = frame->frame;
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  for (int y = 0; y < region.height; ++y) {
    for (int x = 0; x < region.width; ++x) {
      if (alpha.alphaAt(static_cast<int>(region.x) + x, static_cast<int>(region.y) + y) < 64) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = std::max(bottom, y + 1);
    }
  }
  if (right < 0) return {};
  const gfx::Matrix m = sprite.drawMatrix(*frame, camera);
  const gfx::Point a = m.apply({double(left), double(top)}), b = m.apply({double(right), double(bottom)});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

flx::Rect unite(const flx::Rect& a, const flx::Rect& b) {
  if (a.width <= 0) return b;
  if (b.width <= 0) return a;
  const double left = std::min(a.left(), b.left()), top = std::min(a.top(), b.top());
  return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

std::string corners(const flx::Rect& r) {
  return "(" + std::to_string(int(r.left())) + ", " + std::to_string(int(r.top())) + ") to (" +
         std::to_string(int(r.right())) + ", " + std::to_string(int(r.bottom())) + ")";
}

class PlayLayout : public PlaySongTest {
 protected:
  std::shared_ptr<PlayState> start(const std::string& song, bool downscroll, int comboType = 0) {
    flx::G::save().data.set("downscroll", downscroll);
    flx::G::save().data.set("comboType", comboType);
    return play(Song::loadFromJson(song, song));
  }

  /// Every frame of every animation of the figure, in one box.
  static flx::Rect allPoses(Character& figure, const flx::Camera& camera) {
    flx::Rect all;
    for (const CharacterAnimation& row : findCharacter(figure.curCharacter)->animations) {
      const flx::Animation* shown = figure.animation.getByName(row.name);
      if (shown == nullptr) continue;
      for (int frame = 0; frame < shown->numFrames(); ++frame) {
        figure.playAnim(row.name, true, false, frame);
        all = unite(all, inkBox(figure, camera));
      }
    }
    return all;
  }
};

TEST_F(PlayLayout, ThePlayerAndTheDancerStandApartOnEveryStageThatShowsHer) {
  // A song of each stage with a dancer: "mansion", "mansionevil", "store".
  for (const char* song : {"popped", "vervain", "flamebrain"}) {
    SCOPED_TRACE(song);
    const auto state = start(song, false);
    ASSERT_TRUE(state->gf->visible);
    const flx::Rect player = allPoses(*state->boyfriend, *state->camGame);
    const flx::Rect dancer = allPoses(*state->gf, *state->camGame);
    EXPECT_FALSE(player.overlaps(dancer)) << "player " << corners(player) << ", dancer " << corners(dancer);
  }
}

TEST_F(PlayLayout, TheHealthIconsLeaveTheScoreLineAndTheComboDigitsInView) {
  for (bool downscroll : {false, true}) {
    SCOPED_TRACE(downscroll ? "down-scroll" : "up-scroll");
    const auto state = start("vub", downscroll, 1);
    const flx::Camera& hud = *state->camHUD;

    // A four-digit combo, over its whole rise and fall.
    state->comboUI->comboPopup(1234);
    flx::Rect digits;
    for (int i = 0; i < 200; ++i) {
      for (const auto& digit : state->comboUI->members()) {
        if (digit && digit->exists) digits = unite(digits, inkBox(*digit, hud));
      }
      h.step();
    }
    ASSERT_GT(digits.width, 0);
    const flx::Rect score = inkBox(*state->scoreTxt, hud);
    ASSERT_GT(score.width, 0);

    // From the bar's left end to its right (no health at all would end the
    // song on the game-over screen).
    for (double health : {0.02, 0.3, 0.7, 1.0, 1.3, 1.7, 2.0}) {
      for (double scale : {1.0, 1.25}) {
        SCOPED_TRACE(health);
        SCOPED_TRACE(scale);
        state->health = health;
        for (HealthIcon* icon : {state->iconP1.get(), state->iconP2.get()}) icon->iconScale = scale;
        h.step();
        for (HealthIcon* icon : {state->iconP1.get(), state->iconP2.get()}) {
          const flx::Rect head = inkBox(*icon, hud);
          EXPECT_FALSE(head.overlaps(score)) << "icon " << corners(head) << ", score line " << corners(score);
          EXPECT_FALSE(head.overlaps(digits)) << "icon " << corners(head) << ", combo digits " << corners(digits);
        }
      }
    }
  }
}

}  // namespace
