#pragma once
// A box of tabs: a row of tab buttons over a panel, and one TabGroup per
// tab, of which only the chosen one is shown and updated. The first tab is
// chosen at the start; a click on a tab button chooses that tab.
//
//   UI_box = std::make_shared<ui::TabMenu>(std::vector<ui::Tab>{{"Song", "Song"}, {"Note", "Note"}});
//   UI_box->resize(300, 400);
//   UI_box->x = G::width() / 2.0;
//   UI_box->addGroup(songTab);   // the group named "Song"
//
// A group's widgets are placed from the panel's top-left corner, just
// below the tab row.
#include <memory>
#include <string>
#include <vector>

#include "flx/ui/Button.h"
#include "flx/ui/TabGroup.h"
#include "flx/ui/Widget.h"

namespace flx::ui {

struct Tab {
  std::string name;
  std::string label;
};

class TabMenu : public Widget {
 public:
  static constexpr int TAB_HEIGHT = 20;

  /// With stretched tabs, the tab buttons share the panel's width.
  explicit TabMenu(std::vector<Tab> tabs, bool stretchTabs = true);

  /// The panel's size (the tab row sits above it).
  void resize(int width, int height);
  /// Adds a tab's group, shown while its tab (by the group's name) is chosen.
  void addGroup(const std::shared_ptr<TabGroup>& group);

  const std::string& selectedTab() const { return selected_; }
  /// Chooses the tab of that name; unknown names change nothing.
  void showTab(const std::string& name);

  void update(double elapsed) override;
  void draw() override;
  void destroy() override;

 private:
  void layOut();
  /// The chosen tab's group, or null.
  std::shared_ptr<TabGroup> shownGroup() const;

  std::vector<Tab> tabs_;
  bool stretchTabs_;
  int panelWidth_ = 200;
  int panelHeight_ = 200;
  std::shared_ptr<Sprite> panelBorder_, panel_;
  std::vector<std::shared_ptr<Button>> tabButtons_;
  std::vector<std::shared_ptr<TabGroup>> groups_;
  std::string selected_;
};

}  // namespace flx::ui
