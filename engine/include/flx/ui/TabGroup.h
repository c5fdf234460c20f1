#pragma once
// The widgets of one tab, under the tab's name; positions of its widgets
// are relative to the group. It draws an open drop-down list after every
// other widget and lets it take the click first, so the list lies on top
// whatever the order the widgets were added in.
//
//   auto tab = std::make_shared<ui::TabGroup>("Song");
//   tab->add(saveButton);
//   UI_box->addGroup(tab);
#include <string>

#include "flx/ui/Widget.h"

namespace flx::ui {

class TabGroup : public Widget {
 public:
  explicit TabGroup(std::string name);

  void update(double elapsed) override;
  void draw() override;

 private:
  /// Whether the member is a drop-down whose list is open.
  static bool isOpenList(const Member& member);
};

}  // namespace flx::ui
