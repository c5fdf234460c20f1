#pragma once
// The game's save object: bind a slot, read and write named values in
// `data`, flush them to storage. Values are held by reference, so an array
// or map stored in `data` stays the very object the game keeps in its
// statics; later changes to it are written by the next flush.
//
// A slot's record is kept for the whole run: binding "data" again (after
// another slot was bound in between) gives back the same record, with any
// values not yet flushed.
#include "flx/core/EngineService.h"
#include "platform/SaveStore.h"
#include "rt/Value.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace flx {

class Save : public EngineService {
 public:
  /// Without storage until one is given: the program's entry gives the
  /// files of its own save folder (platform::FileSaveStore under its
  /// company and file names), tests a memory store.
  Save();
  explicit Save(std::shared_ptr<platform::SaveStore> store);

  /// Replaces the storage. Unbinds and forgets the records read from the
  /// old storage.
  void setStore(std::shared_ptr<platform::SaveStore> store);
  /// The storage in use, so that other engine settings can be kept beside
  /// the game's slots. Throws rt::Error when none was given.
  const std::shared_ptr<platform::SaveStore>& store();

  /// Binds the slot `name` in the folder `path` ("" for the default one),
  /// reading it when it has not been bound in this run. A slot whose text
  /// is not a JSON object is moved aside and starts empty. Always true:
  /// the slot can be used even when storage cannot be read.
  bool bind(std::string_view name, std::string_view path = "");
  /// Writes the whole record of the bound slot; false when unbound or when
  /// storage failed.
  bool flush();
  /// Empties the record and removes the slot from storage; stays bound.
  bool erase();
  /// Flushes and unbinds.
  bool close();
  bool isBound() const { return bound_.has_value(); }
  /// Where the bound slot lives, for messages; "no save slot" while unbound.
  std::string describe();

  /// The bound slot's named values (an object); null while unbound. Absent
  /// names read as null.
  rt::Value data;

  /// The value saved as `key` (null when nothing is saved there) when it has
  /// the type of `fallback` (any number counts as a number); a value of
  /// another type gives `fallback` and a trace naming the key (a hand-edited
  /// save must not silently unbind a key).
  rt::Value read(std::string_view key, const rt::Value& fallback) const;
  /// The same for a field of a record kept in the save; `record` names it
  /// in the trace.
  static rt::Value readField(const rt::Value& values, std::string_view record, std::string_view key,
                             const rt::Value& fallback);

 private:
  rt::Value load(const platform::SaveSlot& slot);

  std::shared_ptr<platform::SaveStore> store_;
  std::map<platform::SaveSlot, rt::Value> records_;
  std::optional<platform::SaveSlot> bound_;
};

namespace G {
Save& save();
}

}  // namespace flx
