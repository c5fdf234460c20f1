// The JSON reader and writer: a text that reads writes back (in each
// style) to a text that reads as the same value.
#include "SameValue.h"
#include "Targets.h"
#include "rt/Error.h"
#include "rt/Json.h"

namespace fuzz {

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
    if (!sameValue(value, reread, style.keepFloatType)) broken("a written value reads back as another: " + written);
  }
}

}  // namespace fuzz
