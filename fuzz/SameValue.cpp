/*
 * Walks two values in parallel and stops at the first difference.
 */
#include "SameValue.h"

namespace fuzz {

bool sameValue(const rt::Value& a, const rt::Value& b, bool sameTypes) {
  // Without sameTypes, Int 1 equals Float 1.0 here; with it, the type check below tells them
  // apart.
  if (a.isNumber() && b.isNumber() && !sameTypes) return a.asFloat() == b.asFloat();
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case rt::Value::Type::Array:
      if (a.size() != b.size()) return false;
      for (std::size_t i = 0; i < a.size(); ++i) {
        if (!sameValue(a.at(i), b.at(i), sameTypes)) return false;
      }
      return true;
    case rt::Value::Type::Object: {
      const auto& fieldsA = a.objectFields()->fields();
      const auto& fieldsB = b.objectFields()->fields();
      if (fieldsA.size() != fieldsB.size()) return false;
      // Fields pair up by position, so the same keys in another order count as different.
      for (std::size_t i = 0; i < fieldsA.size(); ++i) {
        if (fieldsA[i].key != fieldsB[i].key || !sameValue(fieldsA[i].value, fieldsB[i].value, sameTypes)) {
          return false;
        }
      }
      return true;
    }
    // Reached only with sameTypes set; a NaN differs even from itself.
    case rt::Value::Type::Float:
      return a.asFloat() == b.asFloat();
    default:
      return a == b;
  }
}

}  // namespace fuzz
