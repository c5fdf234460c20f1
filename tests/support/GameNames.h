#pragma once
// The game's names as the program's entry gives them to the engine (the
// window's title; the company and file that name the save folder), for the
// engine's tests that stand in for the program.
#include <memory>
#include <string>

#include "platform/FileSaveStore.h"

namespace testsupport {

inline const std::string kGameTitle = "Quorvel";

/// Save slots as files in the game's folder of the data home.
inline std::shared_ptr<platform::FileSaveStore> gameSaveFiles() {
  return std::make_shared<platform::FileSaveStore>("Quorvel", "Quorvel");
}

}  // namespace testsupport
