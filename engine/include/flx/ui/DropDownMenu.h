#pragma once
// A drop-down list: a header showing the chosen label with a "v" button;
// a click on the header opens the list of items below it, a click on an
// item chooses it, closes the list and calls back with the item's id. A
// click anywhere else closes the list.
//
// The open list lies on top of the widgets around it: the group holding it
// (TabGroup) draws it last and lets it take the click first, so a click on
// the list never reaches a widget under it.
//
//   gfDropDown = std::make_shared<ui::DropDownMenu>(10, 130, ui::DropDownMenu::itemsByIndex(gfs),
//                                                   [this](const std::string& id) { ... });
//   gfDropDown->setSelectedLabel(_song.gf);
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flx/ui/Button.h"
#include "flx/ui/Widget.h"

namespace flx::ui {

struct DropDownItem {
  std::string id;
  std::string label;
};

class DropDownMenu : public Widget {
 public:
  static constexpr int WIDTH = 120;
  static constexpr int ROW_HEIGHT = 20;
  using Callback = std::function<void(const std::string& id)>;

  /// Items whose ids are their indices ("0", "1", ...) and labels the entries.
  static std::vector<DropDownItem> itemsByIndex(const std::vector<std::string>& labels);

  /// The first item is chosen at the start.
  DropDownMenu(double x, double y, std::vector<DropDownItem> items, Callback callback = nullptr, int width = WIDTH);

  Callback callback;

  /// "" when there are no items.
  const std::string& selectedId() const { return selectedId_; }
  const std::string& selectedLabel() const { return header_->text(); }
  /// Choose by id or by label, without calling back; unknown ones change nothing.
  void setSelectedId(const std::string& id);
  void setSelectedLabel(const std::string& label);
  const std::vector<DropDownItem>& items() const { return items_; }

  bool isOpen() const { return open_; }
  void setOpen(bool open) { open_ = open; }

  void update(double elapsed) override;
  void draw() override;
  void destroy() override;

 private:
  void choose(std::size_t index);
  void selectWhere(const std::function<bool(const DropDownItem&)>& matches);
  bool pointerOverList() const;

  std::vector<DropDownItem> items_;
  std::string selectedId_;
  Box headerBox_;
  std::shared_ptr<Text> header_;
  std::shared_ptr<Button> arrow_;
  std::vector<std::shared_ptr<Button>> rows_;
  bool open_ = false;
  PressTracker press_;
};

}  // namespace flx::ui
