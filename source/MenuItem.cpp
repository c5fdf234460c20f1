#include "MenuItem.h"

#include <array>
#include <string>

#include "Paths.h"

namespace {

// The title image of each week; the later weeks repeat the first seven.
constexpr std::array<const char*, 14> kWeekPrefixes{
    "tutorial selected", "WEEK1 select", "week2 select", "Week 3 press", "Week 4 press", "week 5", "Week 6",
    "tutorial selected", "WEEK1 select", "week2 select", "Week 3 press", "Week 4 press", "week 5", "Week 6"};

}  // namespace

MenuItem::MenuItem(double x, double y, int weekNum) : flx::TypedSpriteGroup<flx::Sprite>(x, y) {
  week = std::make_shared<flx::Sprite>();
  week->setFrames(Paths::getSparrowAtlas("campaign_menu_UI_assets"));
  for (std::size_t i = 0; i < kWeekPrefixes.size(); ++i) {
    week->animation.addByPrefix("week" + std::to_string(i), kWeekPrefixes[i], 24);
  }
  add(week);
  week->animation.play("week" + std::to_string(weekNum));
  week->animation.pause();
  week->updateHitbox();
  // The title frame, not the sheet's first, gives the row its size.
  updateBounds();
}

void MenuItem::update(double elapsed) {
  flx::TypedSpriteGroup<flx::Sprite>::update(elapsed);
  // Once per frame, whatever the frame's length.
  y += (settledY(targetY) - y) * 0.17;
}
