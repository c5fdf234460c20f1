#pragma once
// JSON text to rt::Value and back. A number written without '.' or
// exponent that fits 32 bits is an Int, anything else a Float.
#include "rt/Value.h"

#include <string>
#include <string_view>

namespace rt {

/// Parses a whole JSON text. A text that is not JSON throws rt::Error
/// "<source>: <what was wrong> at line L, column C", where `source` names
/// where the text came from (usually its path).
Value parseJson(std::string_view text, std::string_view source);

struct JsonStyle {
  /// Tab-indented, one member per line; otherwise no white space at all.
  bool pretty = false;
  /// Writes integral Floats as "3.0" so that they read back as Floats (the
  /// save file keeps Int and Float apart). The game's own JSON prints them
  /// as "3".
  bool keepFloatType = false;
};

/// Writes a value as JSON. Floats print in their shortest round-trip form,
/// whole ones below 1e21 in plain digits ("100000", not "1e+05");
/// NaN and infinities, which JSON cannot hold, are written as null with a
/// trace. A record that contains itself throws rt::Error.
std::string writeJson(const Value& value, JsonStyle style = {});

}  // namespace rt
