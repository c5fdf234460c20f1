/*
 * Implements the dynamic Value and the insertion-ordered Object behind it. A Value holds null, a
 * scalar or a string directly, but an array or object through a shared pointer, so copies of a
 * Value refer to the same record. That is why the mutators can be const: they change the shared
 * record, not the handle, and every holder sees the change. Reading with the wrong type gives
 * null, zero or empty, while writing with the wrong type throws Error.
 */
#include "rt/Value.h"

#include "rt/Error.h"
#include "rt/Num.h"

#include <cmath>

namespace rt {

Value Value::array(std::initializer_list<Value> items) {
  Value v;
  v.data_ = std::make_shared<Array>(items);
  return v;
}

Value Value::object(std::initializer_list<std::pair<std::string, Value>> fields) {
  Value v;
  auto object = std::make_shared<Object>();
  // A repeated key keeps its first position and takes the last value.
  for (const auto& [key, value] : fields) object->set(key, value);
  v.data_ = std::move(object);
  return v;
}

const char* Value::typeName() const {
  switch (type()) {
    case Type::Null: return "null";
    case Type::Bool: return "Bool";
    case Type::Int: return "Int";
    case Type::Float: return "Float";
    case Type::String: return "String";
    case Type::Array: return "Array";
    case Type::Object: return "Object";
  }
  return "?";
}

// Zero, NaN, null and the empty string are false. Arrays and objects are true even when empty, and
// so is the string "0".
bool Value::asBool() const {
  switch (type()) {
    case Type::Null: return false;
    case Type::Bool: return std::get<bool>(data_);
    case Type::Int: return std::get<int>(data_) != 0;
    case Type::Float: {
      const double d = std::get<double>(data_);
      return d != 0 && !std::isnan(d);
    }
    case Type::String: return !std::get<std::string>(data_).empty();
    case Type::Array:
    case Type::Object: return true;
  }
  return false;
}

// Strings are not parsed: "42" gives 0, as do null and records. A Float goes through stdInt, so
// NaN and values out of range give INT_MIN.
int Value::asInt() const {
  switch (type()) {
    case Type::Bool: return std::get<bool>(data_) ? 1 : 0;
    case Type::Int: return std::get<int>(data_);
    case Type::Float: return stdInt(std::get<double>(data_));
    default: return 0;
  }
}

double Value::asFloat() const {
  switch (type()) {
    case Type::Bool: return std::get<bool>(data_) ? 1.0 : 0.0;
    case Type::Int: return std::get<int>(data_);
    case Type::Float: return std::get<double>(data_);
    default: return 0.0;
  }
}

// Null gives nullopt, unlike toString(), so a caller can tell it from the string "null".
std::optional<std::string> Value::asString() const {
  if (isNull()) return std::nullopt;
  if (isString()) return std::get<std::string>(data_);
  return toString();
}

// Meant for display, not as JSON: strings and keys are neither quoted nor escaped. An array looks
// like [1,2], an object like { a: 1, b: 2 } and an empty object like {}.
std::string Value::toString() const {
  switch (type()) {
    case Type::Null: return "null";
    case Type::Bool: return std::get<bool>(data_) ? "true" : "false";
    case Type::Int: return std::to_string(std::get<int>(data_));
    case Type::Float: return formatFloat(std::get<double>(data_));
    case Type::String: return std::get<std::string>(data_);
    case Type::Array: {
      std::string out = "[";
      const Array& items = *std::get<std::shared_ptr<Array>>(data_);
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        out += items[i].toString();
      }
      return out + "]";
    }
    case Type::Object: {
      std::string out = "{";
      bool first = true;
      for (const auto& field : std::get<std::shared_ptr<Object>>(data_)->fields()) {
        out += first ? " " : ", ";
        first = false;
        out += field.key + ": " + field.value.toString();
      }
      return out + (first ? "}" : " }");
    }
  }
  return {};
}

// A missing key and a key stored with null look the same here; has() tells them apart.
Value Value::get(std::string_view key) const {
  const Object* object = objectFields();
  if (!object) return {};
  const Value* found = object->find(key);
  return found ? *found : Value();
}

void Value::set(std::string_view key, Value value) const {
  Object* object = objectFields();
  if (!object) throw Error("cannot set field \"" + std::string(key) + "\" of " + typeName());
  object->set(key, std::move(value));
}

bool Value::has(std::string_view key) const {
  const Object* object = objectFields();
  return object && object->find(key);
}

bool Value::remove(std::string_view key) const {
  Object* object = objectFields();
  return object && object->remove(key);
}

std::vector<std::string> Value::keys() const {
  std::vector<std::string> out;
  if (const Object* object = objectFields()) {
    out.reserve(object->size());
    for (const auto& field : object->fields()) out.push_back(field.key);
  }
  return out;
}

// Counts array elements only; objects and strings report 0.
std::size_t Value::size() const {
  const Array* items = arrayItems();
  return items ? items->size() : 0;
}

Value Value::at(std::size_t index) const {
  const Array* items = arrayItems();
  if (!items || index >= items->size()) return {};
  return (*items)[index];
}

Value Value::operator[](int index) const {
  if (index < 0) return {};
  return at(static_cast<std::size_t>(index));
}

void Value::setAt(std::size_t index, Value value) const {
  Array* items = arrayItems();
  if (!items) throw Error("cannot set element " + std::to_string(index) + " of " + typeName());
  // Writing past the end grows the array and fills the gap with nulls: index 3 on a one-element
  // array leaves four elements, with null at 1 and 2.
  if (index >= items->size()) items->resize(index + 1);
  (*items)[index] = std::move(value);
}

void Value::push(Value value) const {
  Array* items = arrayItems();
  if (!items) throw Error(std::string("cannot push onto ") + typeName());
  items->push_back(std::move(value));
}

// The pointer is borrowed. It lasts only while some Value still holds the record, and is null for
// other types.
Array* Value::arrayItems() const {
  const auto* p = std::get_if<std::shared_ptr<Array>>(&data_);
  return p ? p->get() : nullptr;
}

Object* Value::objectFields() const {
  const auto* p = std::get_if<std::shared_ptr<Object>>(&data_);
  return p ? p->get() : nullptr;
}

// Copies one level only: the new record has its own list of members, but arrays and objects nested
// in it stay shared with the source.
Value Value::copy() const {
  Value v;
  if (const Array* items = arrayItems()) {
    v.data_ = std::make_shared<Array>(*items);
  } else if (const Object* object = objectFields()) {
    v.data_ = std::make_shared<Object>(*object);
  } else {
    v = *this;
  }
  return v;
}

// Int and Float compare as numbers, so 1 equals 1.0, and NaN is unequal even to itself. Two
// separate arrays with the same contents are unequal.
bool operator==(const Value& a, const Value& b) {
  if (a.isNumber() && b.isNumber()) return a.asFloat() == b.asFloat();
  if (a.type() != b.type()) return false;
  // Same alternative: scalars compare by value, records by their pointer.
  return a.data_ == b.data_;
}

// index_ maps each key to its position in fields_, and the two must change together. The returned
// pointer goes into fields_, so adding or removing a key can invalidate it.
const Value* Object::find(std::string_view key) const {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &fields_[it->second].value;
}

void Object::set(std::string_view key, Value value) {
  auto it = index_.find(key);
  if (it != index_.end()) {
    fields_[it->second].value = std::move(value);
    return;
  }
  // The size before the push is the position the new field will get, so this must come first.
  index_.emplace(std::string(key), fields_.size());
  fields_.push_back({std::string(key), std::move(value)});
}

bool Object::remove(std::string_view key) {
  auto it = index_.find(key);
  if (it == index_.end()) return false;
  const std::size_t at = it->second;
  index_.erase(it);
  fields_.erase(fields_.begin() + static_cast<std::ptrdiff_t>(at));
  // Fields behind the gap have moved down by one. Removing b from a, b, c leaves c at position 1,
  // so its index entry must drop from 2 to 1. This makes removal linear in the number of fields.
  for (auto& [name, position] : index_) {
    if (position > at) --position;
  }
  return true;
}

void Object::clear() {
  fields_.clear();
  index_.clear();
}

}  // namespace rt
