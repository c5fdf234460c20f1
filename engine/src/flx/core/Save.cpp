/*
 * Keeps save records in memory, one per slot, and moves them as JSON between the game and a
 * platform store. bind chooses the slot and exposes its record as data; flush writes data back and
 * erase empties it. Without a bound slot, flush and erase touch nothing and return false.
 */
#include "flx/core/Save.h"

#include "flx/core/Engine.h"
#include "flx/core/G.h"
#include "rt/Error.h"
#include "rt/Json.h"
#include "rt/Trace.h"

namespace flx {

Save::Save() = default;

Save::Save(std::shared_ptr<platform::SaveStore> store) : store_(std::move(store)) {}

void Save::setStore(std::shared_ptr<platform::SaveStore> store) {
  store_ = std::move(store);
  // Cached records belong to the former store, so they go with it; bind must be called again
  // before anything can be saved.
  records_.clear();
  bound_.reset();
  data = rt::Value();
}

const std::shared_ptr<platform::SaveStore>& Save::store() {
  if (!store_) throw rt::Error("save: no storage was given to the engine");
  return store_;
}

rt::Value Save::load(const platform::SaveSlot& slot) {
  std::optional<std::string> text = store()->read(slot);
  if (!text) return rt::Value::object();
  try {
    rt::Value record = rt::parseJson(*text, store()->describe(slot));
    if (record.isObject()) return record;
    TRACE("save ", store()->describe(slot), " holds ", record.typeName(), ", not a record");
  } catch (const rt::Error& e) {
    TRACE(e.what());
  }
  // Reached when the text fails to parse or holds something other than an object; the game then
  // starts from an empty record.
  store()->keepAside(slot);
  return rt::Value::object();
}

bool Save::bind(std::string_view name, std::string_view path) {
  platform::SaveSlot slot{std::string(path), std::string(name)};
  auto found = records_.find(slot);
  // The store is read just the first time a slot is bound; later binds find the record in memory.
  if (found == records_.end()) found = records_.emplace(slot, load(slot)).first;
  bound_ = slot;
  data = found->second;
  return true;
}

std::string Save::describe() {
  return bound_ ? store()->describe(*bound_) : std::string("no save slot");
}

bool Save::flush() {
  if (!bound_) return false;
  // Game code may have replaced `data` as a whole; that is what it saves.
  records_[*bound_] = data;
  std::string text;
  try {
    text = rt::writeJson(data, {.pretty = true, .keepFloatType = true});
  } catch (const rt::Error& e) {
    TRACE("cannot save ", store()->describe(*bound_), ": ", e.what());
    // The stored text stays as it was, though records_ already holds the new data.
    return false;
  }
  return store()->write(*bound_, text);
}

bool Save::erase() {
  if (!bound_) return false;
  if (rt::Object* fields = data.objectFields()) {
    fields->clear();  // in place: the game may hold the record
  } else {
    // A value that is not an object has no fields to clear, so a fresh object replaces it here and
    // in the cache.
    data = rt::Value::object();
    records_[*bound_] = data;
  }
  return store()->erase(*bound_);
}

bool Save::close() {
  // Must come first: flush needs both bound_ and data, which the next lines reset.
  const bool flushed = flush();
  bound_.reset();
  data = rt::Value();
  return flushed;
}

rt::Value Save::read(std::string_view key, const rt::Value& fallback) const {
  return readField(data, "", key, fallback);
}

rt::Value Save::readField(const rt::Value& values, std::string_view record, std::string_view key,
                          const rt::Value& fallback) {
  rt::Value saved = values[key];
  // Number types may differ from each other, but a saved string where the fallback is a number
  // yields the fallback.
  if (saved.isNull() || saved.type() == fallback.type() || (saved.isNumber() && fallback.isNumber())) return saved;
  TRACE("save value ", record, record.empty() ? "" : " ", "\"", key, "\" is ", saved.typeName(), ", not ",
        fallback.typeName(), "; ", fallback.toString(), " is used");
  return fallback;
}

Save& G::save() { return engine().service<Save>(); }

}  // namespace flx
