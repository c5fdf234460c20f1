/*
 * Puts a row of tab buttons above a bordered panel and shows the group whose name equals
 * selected_. layOut rebuilds the buttons for the current size and ends in showTab, which colours
 * them. update runs the shown group before the buttons, draw paints it last, and both pass over
 * the other groups.
 */
#include "flx/ui/TabMenu.h"

#include <algorithm>

namespace flx::ui {

TabMenu::TabMenu(std::vector<Tab> tabs, bool stretchTabs) : tabs_(std::move(tabs)), stretchTabs_(stretchTabs) {
  const Box panel = addBox(0, TAB_HEIGHT, panelWidth_, panelHeight_, look::PANEL);
  panelBorder_ = panel.border;
  panel_ = panel.fill;
  if (!tabs_.empty()) selected_ = tabs_.front().name;
  layOut();
}

void TabMenu::resize(int width, int height) {
  // At least 2, because the fill is 2 pixels smaller than the border and must not get a negative
  // size.
  panelWidth_ = std::max(width, 2);
  panelHeight_ = std::max(height, 2);
  layOut();
}

void TabMenu::layOut() {
  panelBorder_->makeGraphic(panelWidth_, panelHeight_, Color::WHITE);
  panel_->makeGraphic(panelWidth_ - 2, panelHeight_ - 2, Color::WHITE);
  for (const auto& button : tabButtons_) {
    remove(button, true);
    button->destroy();
  }
  tabButtons_.clear();
  const int count = static_cast<int>(tabs_.size());
  // Whole pixels only: 7 tabs on a panel 300 wide get 42 each and leave 6 free at the right.
  // Testing count first avoids a division by zero.
  const int tabWidth = stretchTabs_ && count > 0 ? panelWidth_ / count : Button::WIDTH;
  for (int i = 0; i < count; ++i) {
    const std::string name = tabs_[static_cast<std::size_t>(i)].name;
    auto button = std::make_shared<Button>(i * tabWidth, 0, tabs_[static_cast<std::size_t>(i)].label,
                                           [this, name] { showTab(name); }, tabWidth, TAB_HEIGHT);
    tabButtons_.push_back(addPart(button));
  }
  // The new buttons have not been given their faces yet; showing the selected tab again does that.
  showTab(selected_);
}

void TabMenu::addGroup(const std::shared_ptr<TabGroup>& group) {
  if (!group) return;
  // The caller counts y from the top of the panel, so the height of the tab row is added before
  // the group becomes a member.
  group->y += TAB_HEIGHT;
  add(group);
  groups_.push_back(group);
}

void TabMenu::showTab(const std::string& name) {
  const auto found = std::find_if(tabs_.begin(), tabs_.end(), [&](const Tab& tab) { return tab.name == name; });
  // An unknown name keeps the present selection.
  if (found == tabs_.end()) return;
  selected_ = name;
  for (std::size_t i = 0; i < tabButtons_.size(); ++i) {
    // Button i belongs to tab i, since layOut makes them in the order of tabs_.
    tabButtons_[i]->setFace(tabs_[i].name == selected_ ? look::PANEL : look::TAB_IDLE);
  }
}

std::shared_ptr<TabGroup> TabMenu::shownGroup() const {
  for (const auto& group : groups_) {
    if (group->name == selected_) return group;
  }
  return nullptr;
}

void TabMenu::update(double elapsed) {
  handDown();
  // The shown group first: its open drop-down lists lie over the panel.
  const std::shared_ptr<TabGroup> shown = shownGroup();
  if (shown && shown->exists && shown->active) shown->update(elapsed);
  for (const auto& button : tabButtons_) button->update(elapsed);
  Object::update(elapsed);
  handDown();
  width = panelWidth_;
  height = panelHeight_ + TAB_HEIGHT;
}

void TabMenu::draw() {
  handDown();
  drawPart(*panelBorder_);
  drawPart(*panel_);
  for (const auto& button : tabButtons_) drawPart(*button);
  if (const std::shared_ptr<TabGroup> shown = shownGroup()) drawPart(*shown);
}

void TabMenu::destroy() {
  tabButtons_.clear();
  groups_.clear();
  Widget::destroy();
}

}  // namespace flx::ui
