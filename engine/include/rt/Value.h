#pragma once
// A loosely typed run-time value, as the game's JSON records and save data
// are: null, Bool, Int, Float, String, Array or Object. Arrays and objects
// are shared: copying a Value copies the reference, so two Values can name
// the same record (the chart editor's selected note is an entry of the
// chart; the saved score map is the game's static map).
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace rt {

class Value;
class Object;
using Array = std::vector<Value>;

class Value {
 public:
  enum class Type { Null, Bool, Int, Float, String, Array, Object };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : data_(b) {}
  Value(int i) : data_(i) {}
  Value(double d) : data_(d) {}
  Value(const char* s) : data_(std::string(s)) {}
  Value(std::string s) : data_(std::move(s)) {}
  Value(std::string_view s) : data_(std::string(s)) {}
  // Other pointers would silently become Bool.
  template <typename T>
  Value(T*) = delete;

  /// A new, empty (or filled) array or object: each call makes a new record.
  static Value array(std::initializer_list<Value> items = {});
  static Value object(std::initializer_list<std::pair<std::string, Value>> fields = {});

  // Assigning to a temporary (`v["x"] = 5`) would change nothing; use set().
  Value(const Value&) = default;
  Value(Value&&) noexcept = default;
  Value& operator=(const Value&) & = default;
  Value& operator=(Value&&) & noexcept = default;

  Type type() const { return static_cast<Type>(data_.index()); }
  /// "null", "Bool", "Int", "Float", "String", "Array" or "Object", for errors.
  const char* typeName() const;
  bool isNull() const { return type() == Type::Null; }
  bool isBool() const { return type() == Type::Bool; }
  bool isInt() const { return type() == Type::Int; }
  bool isFloat() const { return type() == Type::Float; }
  bool isNumber() const { return isInt() || isFloat(); }
  bool isString() const { return type() == Type::String; }
  bool isArray() const { return type() == Type::Array; }
  bool isObject() const { return type() == Type::Object; }

  // Reads convert: null reads as false, 0 or no text; a Float read as Int
  // truncates (rt::stdInt).
  bool asBool() const;
  int asInt() const;
  double asFloat() const;
  /// The text of a String; null gives no text; other values their printed form.
  std::optional<std::string> asString() const;
  /// The printed form: "null", "true", 3, 0.5, the text itself, [1,2], {a: 1}.
  std::string toString() const;

  // Object fields. Reading a missing field (or any field of a non-object)
  // gives null; writing to a non-object is an rt::Error.
  Value get(std::string_view key) const;
  Value operator[](std::string_view key) const { return get(key); }
  Value operator[](const char* key) const { return get(key); }
  void set(std::string_view key, Value value) const;
  bool has(std::string_view key) const;
  /// True when the field existed.
  bool remove(std::string_view key) const;
  std::vector<std::string> keys() const;

  // Array elements. An index past the end reads null; setAt past the end
  // grows the array with nulls.
  std::size_t size() const;
  Value at(std::size_t index) const;
  Value operator[](std::size_t index) const { return at(index); }
  Value operator[](int index) const;
  void setAt(std::size_t index, Value value) const;
  void push(Value value) const;

  /// The shared storage, or null when this is not an array / object. Writes
  /// through it are seen by every Value naming the same record.
  Array* arrayItems() const;
  Object* objectFields() const;

  /// A new array or object with the same elements (shallow: the elements
  /// are shared); other values are returned as they are.
  Value copy() const;

  /// Numbers compare by value (1 == 1.0); other values only equal their own
  /// type: strings by text, arrays and objects by identity.
  friend bool operator==(const Value& a, const Value& b);

 private:
  std::variant<std::monostate, bool, int, double, std::string, std::shared_ptr<Array>,
               std::shared_ptr<Object>>
      data_;
};

/// The fields of an object in insertion order, with lookup by name.
class Object {
 public:
  struct Field {
    std::string key;
    Value value;
  };

  /// The value of a field, or null when it is absent.
  const Value* find(std::string_view key) const;
  /// Sets a field; a new key goes to the end, an existing one keeps its place.
  void set(std::string_view key, Value value);
  bool remove(std::string_view key);
  void clear();
  const std::vector<Field>& fields() const { return fields_; }
  std::size_t size() const { return fields_.size(); }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::vector<Field> fields_;
  std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
};

}  // namespace rt
