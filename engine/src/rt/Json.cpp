/*
 * Converts between JSON text and Value trees. For reading, nlohmann's SAX parser sends events to a
 * ValueBuilder, which keeps a stack of the containers still open and fills the innermost one. For
 * writing, a JsonWriter walks the tree recursively and appends to one string. Each builder or
 * writer serves a single call, since its result is moved out at the end. Bad input, too deep
 * nesting and a record that contains itself all surface as Error.
 */
#include "rt/Json.h"

#include "rt/Error.h"
#include "rt/Trace.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

namespace rt {
namespace {

// Deep enough for any real record, shallow enough that neither building
// nor destroying the value can exhaust the stack.
constexpr std::size_t kMaxDepth = 512;

/// Builds Values straight from the parser's events, so that object members
/// keep their order and numbers their textual kind.
class ValueBuilder {
 public:
  using json = nlohmann::json;

  bool null() { return add(Value()); }
  bool boolean(bool b) { return add(Value(b)); }
  // A whole number outside the int range becomes a Float instead of wrapping: 2147483647 stays an
  // Int, 2147483648 is held as a double.
  bool number_integer(json::number_integer_t i) {
    return add(i >= INT_MIN && i <= INT_MAX ? Value(static_cast<int>(i)) : Value(static_cast<double>(i)));
  }
  bool number_unsigned(json::number_unsigned_t u) {
    return add(u <= static_cast<std::uint64_t>(INT_MAX) ? Value(static_cast<int>(u)) : Value(static_cast<double>(u)));
  }
  bool number_float(json::number_float_t d, const std::string&) { return add(Value(d)); }
  bool string(std::string& s) { return add(Value(std::move(s))); }
  bool binary(json::binary_t&) { return false; }
  bool start_object(std::size_t) { return open(Value::object()); }
  // The key waits here for the next value. Keys of a nested object may overwrite it, because
  // open() has already attached that object to its parent under the outer key.
  bool key(std::string& k) {
    key_ = std::move(k);
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(Value::array()); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    // The library's message starts with its own "[json.exception...] " tag.
    std::string_view what = e.what();
    if (auto tag = what.find("] "); what.starts_with('[') && tag != std::string_view::npos) what.remove_prefix(tag + 2);
    error_ = what;
    return false;
  }

  Value result() { return std::move(root_); }
  const std::string& error() const { return error_; }

 private:
  bool add(Value v) {
    if (stack_.empty()) {
      root_ = std::move(v);
    } else if (stack_.back().isArray()) {
      stack_.back().push(std::move(v));
    } else {
      stack_.back().set(key_, std::move(v));
    }
    return true;
  }
  // Attaches the container to its parent while still empty, then keeps a second handle on the
  // stack. Both handles share one record, so members added later through the stack show up in the
  // parent, and close() only has to pop.
  bool open(Value container) {
    // 512 open containers are accepted and the 513th is refused. Returning false stops the parser
    // without a parse_error event, so the message must be set here.
    if (stack_.size() >= kMaxDepth) {
      error_ = "nesting deeper than " + std::to_string(kMaxDepth) + " levels";
      return false;
    }
    add(container);
    stack_.push_back(std::move(container));
    return true;
  }
  bool close() {
    stack_.pop_back();
    return true;
  }

  Value root_;
  std::vector<Value> stack_;
  std::string key_;
  std::string error_;
};

// The open_ stack holds the records on the path from the root to the current one. It serves both
// to detect cycles and, by its size, to give the indentation depth.
class JsonWriter {
 public:
  explicit JsonWriter(JsonStyle style) : style_(style) {}

  void write(const Value& v) {
    switch (v.type()) {
      case Value::Type::Null: out_ += "null"; break;
      case Value::Type::Bool: out_ += v.asBool() ? "true" : "false"; break;
      case Value::Type::Int: out_ += std::to_string(v.asInt()); break;
      case Value::Type::Float: writeFloat(v.asFloat()); break;
      case Value::Type::String: writeString(*v.asString()); break;
      case Value::Type::Array: writeArray(v); break;
      case Value::Type::Object: writeObject(v); break;
    }
  }

  std::string take() { return std::move(out_); }

 private:
  void writeFloat(double d) {
    if (!std::isfinite(d)) {
      TRACE("JSON cannot hold ", d, "; written as null");
      out_ += "null";
      return;
    }
    // Shortest round-trip digits, except that a whole number below 1e21 is
    // written out in plain digits ("100000", never "1e+05"); from 1e21 up
    // the exponent form stays ("1e+21").
    constexpr double kPlainDigitsBelow = 1e21;
    // For 5.0 this gives "5", which becomes "5.0" under keepFloatType; without that suffix
    // parseJson would read it back as an Int. 1e21 already contains an "e" and gets no suffix.
    const bool plain = std::trunc(d) == d && std::abs(d) < kPlainDigitsBelow;
    char buffer[32];
    auto [end, ec] = plain ? std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::fixed)
                           : std::to_chars(buffer, buffer + sizeof buffer, d);
    (void)ec;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    out_ += text;
    if (style_.keepFloatType && text.find_first_of(".e") == std::string_view::npos) out_ += ".0";
  }

  void writeString(std::string_view s) {
    out_ += '"';
    for (char c : s) {
      switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        case '\b': out_ += "\\b"; break;
        case '\f': out_ += "\\f"; break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out_ += "\\u00";
            out_ += hex[(c >> 4) & 0xF];
            out_ += hex[c & 0xF];
          } else {
            out_ += c;
          }
      }
    }
    out_ += '"';
  }

  void writeArray(const Value& v) {
    const Array& items = *v.arrayItems();
    enter(&items);
    out_ += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i > 0) out_ += ',';
      newline();
      write(items[i]);
    }
    leave(!items.empty());
    out_ += ']';
  }

  void writeObject(const Value& v) {
    const Object& object = *v.objectFields();
    enter(&object);
    out_ += '{';
    bool first = true;
    for (const auto& field : object.fields()) {
      if (!first) out_ += ',';
      first = false;
      newline();
      writeString(field.key);
      out_ += style_.pretty ? ": " : ":";
      write(field.value);
    }
    leave(!first);
    out_ += '}';
  }

  // Only enclosing records count as a cycle. The same array appearing twice side by side is simply
  // written twice, because leave() has removed it in between.
  void enter(const void* record) {
    if (std::find(open_.begin(), open_.end(), record) != open_.end()) {
      throw Error("JSON: a record contains itself");
    }
    open_.push_back(record);
  }
  // Pops before the line break, so the closing bracket stands one tab left of the members. Empty
  // containers stay on one line as [] or {}.
  void leave(bool hadMembers) {
    open_.pop_back();
    if (hadMembers) newline();
  }
  void newline() {
    if (!style_.pretty) return;
    out_ += '\n';
    out_.append(open_.size(), '\t');
  }

  JsonStyle style_;
  std::string out_;
  std::vector<const void*> open_;
};

}  // namespace

Value parseJson(std::string_view text, std::string_view source) {
  ValueBuilder builder;
  // The parser is strict by default, so anything but whitespace after the first complete value is
  // an error too.
  if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) {
    throw Error(std::string(source) + ": " + builder.error());
  }
  return builder.result();
}

std::string writeJson(const Value& value, JsonStyle style) {
  JsonWriter writer(style);
  writer.write(value);
  return writer.take();
}

}  // namespace rt
