#pragma once
// Save slots held in memory, for tests: nothing touches the disk.
#include "platform/SaveStore.h"

#include <map>

namespace platform {

class MemorySaveStore : public SaveStore {
 public:
  std::optional<std::string> read(const SaveSlot& slot) override;
  bool write(const SaveSlot& slot, std::string_view text) override;
  bool erase(const SaveSlot& slot) override;
  void keepAside(const SaveSlot& slot) override;
  std::string describe(const SaveSlot& slot) const override;

  /// The slots' texts; a test may fill or inspect them directly.
  std::map<SaveSlot, std::string> slots;
  /// Texts moved aside by keepAside.
  std::map<SaveSlot, std::string> keptAside;
};

}  // namespace platform
