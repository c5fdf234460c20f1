/*
 * Updates and draws a tab's members in two groups, so that open drop-down lists get the click
 * first and are painted last, above their neighbours.
 */
#include "flx/ui/TabGroup.h"

#include "flx/ui/DropDownMenu.h"

namespace flx::ui {

TabGroup::TabGroup(std::string groupName) { name = std::move(groupName); }

bool TabGroup::isOpenList(const Member& member) {
  const auto* dropDown = dynamic_cast<const DropDownMenu*>(member.get());
  return dropDown != nullptr && dropDown->isOpen();
}

void TabGroup::update(double elapsed) {
  handDown();
  // The open lists first: they lie on top and take the click before the
  // widgets under them.
  std::vector<Member> onTop, rest;
  // Sorted into copies before anything is updated, so a member that changes the member list cannot
  // upset the loops below, and a list that opens midway keeps its turn.
  for (const Member& member : members()) {
    if (member) (isOpenList(member) ? onTop : rest).push_back(member);
  }
  for (const auto* pass : {&onTop, &rest}) {
    for (const Member& member : *pass) {
      if (member->exists && member->active) member->update(elapsed);
    }
  }
  Object::update(elapsed);
  handDown();
  updateBounds();
}

void TabGroup::draw() {
  handDown();
  for (const bool openLists : {false, true}) {
    for (const Member& member : members()) {
      if (member && isOpenList(member) == openLists) drawPart(*member);
    }
  }
}

}  // namespace flx::ui
