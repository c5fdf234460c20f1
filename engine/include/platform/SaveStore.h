#pragma once
// Where save slots are kept. A slot is named by a folder path ("" for the
// default folder) and a name; its content is one text (the save record's
// JSON). The file store keeps slots on disk, the memory store in a map for
// tests; the save object cannot tell them apart.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct SaveSlot {
  std::string path;
  std::string name;
  auto operator<=>(const SaveSlot&) const = default;
};

class SaveStore {
 public:
  SaveStore() = default;
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;
  virtual ~SaveStore() = default;

  /// The slot's text, or nothing when the slot has never been written.
  virtual std::optional<std::string> read(const SaveSlot& slot) = 0;
  /// Replaces the slot's text as a whole: after a failure or a crash the
  /// slot holds the old text or the new one, never a mix. False on failure.
  virtual bool write(const SaveSlot& slot, std::string_view text) = 0;
  /// Removes the slot; true when it is gone afterwards.
  virtual bool erase(const SaveSlot& slot) = 0;
  /// Moves an unreadable slot's text out of the way (kept for inspection)
  /// so that the slot starts empty.
  virtual void keepAside(const SaveSlot& slot) = 0;
  /// Where the slot lives, for messages.
  virtual std::string describe(const SaveSlot& slot) const = 0;
};

}  // namespace platform
