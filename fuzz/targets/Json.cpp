// The JSON reader and writer: a text that reads writes back (in each
// style) to a text that reads as the same value.
#include "Targets.h"
#include "rt/Error.h"
#include "rt/Json.h"

namespace fuzz {
namespace {

/// Same structure and values. With `sameTypes` Int and Float stay apart
/// (the save's style keeps them); otherwise numbers compare by value, as
/// the game's own style writes a whole Float like an Int.
bool same(const rt::Value& a, const rt::Value& b, bool sameTypes) {
  if (a.isNumber() && b.isNumber() && !sameTypes) return a.asFloat() == b.asFloat();
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case rt::Value::Type::Array:
      if (a.size() != b.size()) return false;
      for (std::size_t i = 0; i < a.size(); ++i) {
        if (!same(a.at(i), b.at(i), sameTypes)) return false;
      }
      return true;
    case rt::Value::Type::Object: {
      const auto& fieldsA = a.objectFields()->fields();
      const auto& fieldsB = b.objectFields()->fields();
      if (fieldsA.size() != fieldsB.size()) return false;
      for (std::size_t i = 0; i < fieldsA.size(); ++i) {
        if (fieldsA[i].key != fieldsB[i].key || !same(fieldsA[i].value, fieldsB[i].value, sameTypes)) return false;
      }
      return true;
    }
    case rt::Value::Type::Float:
      return a.asFloat() == b.asFloat();
    default:
      return a == b;
  }
}

}  // namespace

void json(std::string_view input) {
  rt::Value value;
  try {
    value = rt::parseJson(input, "fuzz.json");
  } catch (const rt::Error&) {
    return;
  }
  for (const rt::JsonStyle style : {rt::JsonStyle{}, rt::JsonStyle{.pretty = true, .keepFloatType = true}}) {
    const std::string written = rt::writeJson(value, style);
    rt::Value reread;
    try {
      reread = rt::parseJson(written, "written");
    } catch (const rt::Error& error) {
      broken(std::string("a written value does not read back: ") + error.what());
    }
    if (!same(value, reread, style.keepFloatType)) broken("a written value reads back as another: " + written);
  }
}

}  // namespace fuzz
