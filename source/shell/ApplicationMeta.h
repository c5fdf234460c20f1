#pragma once
// What the program says about itself, in the order it is set: its build
// number and version text, and the company and file names that also name
// the folder its saves live in.
#include <array>
#include <string_view>

class ApplicationMeta {
 public:
  ApplicationMeta() = delete;

  struct Entry {
    std::string_view key;
    std::string_view value;
  };

  static constexpr std::array<Entry, 6> entries{{
      {"build", "104"},
      {"company", "Quorvel"},
      {"file", "Quorvel"},
      {"name", "Quorvel"},
      {"packageName", "org.quorvel.game"},
      {"version", "XKQ: v0.2.7 | Vantor: v3.7"},
  }};

  /// The value under `key`; empty for a key the table does not hold.
  static constexpr std::string_view get(std::string_view key) {
    for (const Entry& entry : entries) {
      if (entry.key == key) return entry.value;
    }
    return {};
  }
};
