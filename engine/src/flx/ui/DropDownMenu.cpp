/*
 * A header that shows the selected item and opens a list of row buttons, one per item. A click on
 * the header or arrow toggles the list; a click on a row reaches choose(), which closes it, stores
 * the item's id and runs the callback. update() and draw() handle the parts themselves so that the
 * rows of a closed list neither react nor show.
 */
#include "flx/ui/DropDownMenu.h"

#include "flx/core/G.h"
#include "flx/input/Mouse.h"

namespace flx::ui {

namespace {
constexpr int kTextInset = 4;
}  // namespace

std::vector<DropDownItem> DropDownMenu::itemsByIndex(const std::vector<std::string>& labels) {
  std::vector<DropDownItem> items;
  // The ids are the positions as text: the first label gets "0", the second "1".
  for (std::size_t i = 0; i < labels.size(); ++i) items.push_back({std::to_string(i), labels[i]});
  return items;
}

DropDownMenu::DropDownMenu(double x, double y, std::vector<DropDownItem> items, Callback callback, int width)
    : Widget(x, y), callback(std::move(callback)), items_(std::move(items)) {
  headerBox_ = addBox(0, 0, width - ROW_HEIGHT, ROW_HEIGHT, look::FIELD);
  header_ = addLabel(kTextInset, 0, width - ROW_HEIGHT - kTextInset, "");
  header_->y = this->y + (ROW_HEIGHT - header_->height) / 2;
  // The arrow opens and closes the list as the header does; its own action
  // is not needed.
  arrow_ = addPart(std::make_shared<Button>(width - ROW_HEIGHT, 0, "v", nullptr, ROW_HEIGHT, ROW_HEIGHT));
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // Row 0 starts one ROW_HEIGHT down, just below the header.
    const double rowY = ROW_HEIGHT * static_cast<double>(i + 1);
    rows_.push_back(
        addPart(std::make_shared<Button>(0, rowY, items_[i].label, [this, i] { choose(i); }, width, ROW_HEIGHT)));
  }
  if (!items_.empty()) {
    // The first item starts out selected, without a call to the callback; with no items the header
    // stays blank.
    selectedId_ = items_.front().id;
    header_->setText(items_.front().label);
  }
}

void DropDownMenu::setSelectedId(const std::string& id) {
  selectWhere([&](const DropDownItem& item) { return item.id == id; });
}

void DropDownMenu::setSelectedLabel(const std::string& label) {
  selectWhere([&](const DropDownItem& item) { return item.label == label; });
}

// The first match wins, and no match leaves the selection as it was. The callback is not run,
// unlike in choose().
void DropDownMenu::selectWhere(const std::function<bool(const DropDownItem&)>& matches) {
  for (const DropDownItem& item : items_) {
    if (!matches(item)) continue;
    selectedId_ = item.id;
    header_->setText(item.label);
    return;
  }
}

bool DropDownMenu::pointerOverList() const {
  for (const auto& row : rows_) {
    if (pointerOver(*row)) return true;
  }
  return false;
}

void DropDownMenu::update(double elapsed) {
  // Only the header and, while open, the rows take part; the group's
  // update would step the rows of a closed list too.
  handDown();
  const bool overHeader = pointerOver(*headerBox_.border) || pointerOver(*arrow_);
  if (open_) {
    // Rows step before the header toggles the list, so the press that opens it is not also seen by
    // a row in the same update.
    for (const auto& row : rows_) row->update(elapsed);
  }
  const bool took = overHeader && (takeClick(*headerBox_.border) || takeClick(*arrow_));
  if (press_.clicked(overHeader, took)) {
    open_ = !open_;
  } else if (open_ && G::mouse().justPressed() && !overHeader && !pointerOverList()) {
    // A press elsewhere closes the list. One over a row leaves it open, so that the row's own
    // click can reach choose().
    open_ = false;
  }
  arrow_->update(elapsed);
  handDown();
}

void DropDownMenu::choose(std::size_t index) {
  open_ = false;
  // The index was captured when the row was built, so items_ must keep its size and order.
  selectedId_ = items_[index].id;
  header_->setText(items_[index].label);
  if (callback) {
    // A copy, so the callback may replace or clear the member while it runs.
    const Callback run = callback;
    run(selectedId_);
  }
}

void DropDownMenu::draw() {
  handDown();
  drawPart(*headerBox_.border);
  drawPart(*headerBox_.fill);
  drawPart(*header_);
  drawPart(*arrow_);
  if (!open_) return;
  for (const auto& row : rows_) drawPart(*row);
}

void DropDownMenu::destroy() {
  callback = nullptr;
  Widget::destroy();
}

}  // namespace flx::ui
