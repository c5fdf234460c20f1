#pragma once
// A run-time error is a thrown rt::Error carrying its text; the program's
// entry shows it in the "Error" box. A requested process exit is an
// rt::ExitRequest unwound to the entry.
#include <stdexcept>
#include <string>

namespace rt {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

struct ExitRequest {
  int code = 0;
};

}  // namespace rt
