#pragma once
// Save slots as JSON files:
//   $XDG_DATA_HOME/<company>/<file>/<path>/<name>.json
// ($XDG_DATA_HOME defaults to ~/.local/share). Every part below the data
// folder goes through slotFileName, so no slot reaches outside it.
//
// A write goes to "<name>.json.tmp" in the same folder, is synced, renamed
// over the slot file and the folder synced: a crash at any point leaves the
// old file or the new one.
#include "platform/AtomicFile.h"
#include "platform/SaveStore.h"

#include <filesystem>

namespace platform {

class FileSaveStore : public SaveStore {
 public:
  /// Slots under the data folder for this company and program file name.
  FileSaveStore(std::string_view company, std::string_view file);

  std::optional<std::string> read(const SaveSlot& slot) override;
  bool write(const SaveSlot& slot, std::string_view text) override;
  bool erase(const SaveSlot& slot) override;
  void keepAside(const SaveSlot& slot) override;
  std::string describe(const SaveSlot& slot) const override;

  std::filesystem::path slotFile(const SaveSlot& slot) const;
  const std::filesystem::path& root() const { return root_; }
  /// Lets a test stop a write at one of its steps, as a crash would.
  void setCrashHook(AtomicWriteHook hook) { crashHook_ = std::move(hook); }

 private:
  std::filesystem::path root_;
  AtomicWriteHook crashHook_;
};

}  // namespace platform
