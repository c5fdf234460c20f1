/*
 * Keeps saves in maps in memory instead of files; writing and erasing report success every time.
 * keepAside moves a slot's text to keptAside, after which the slot reads as empty.
 */
#include "platform/MemorySaveStore.h"

namespace platform {

std::optional<std::string> MemorySaveStore::read(const SaveSlot& slot) {
  auto it = slots.find(slot);
  if (it == slots.end()) return std::nullopt;
  return it->second;
}

bool MemorySaveStore::write(const SaveSlot& slot, std::string_view text) {
  slots[slot] = std::string(text);
  return true;
}

bool MemorySaveStore::erase(const SaveSlot& slot) {
  slots.erase(slot);
  return true;
}

void MemorySaveStore::keepAside(const SaveSlot& slot) {
  auto it = slots.find(slot);
  if (it == slots.end()) return;
  // Text set aside earlier for the same slot is replaced.
  keptAside[slot] = std::move(it->second);
  slots.erase(it);
}

std::string MemorySaveStore::describe(const SaveSlot& slot) const {
  return "memory slot " + (slot.path.empty() ? "" : slot.path + "/") + slot.name;
}

}  // namespace platform
