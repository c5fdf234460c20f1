// Every input a fuzzer once broke a parser with is kept under
// tests/data/fuzz/<target>/ and replayed here through the same entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Targets.h"

namespace {

// The error_code form does not throw when the folder cannot be opened; the list is then empty and
// the target's test passes without running an input.
std::vector<std::filesystem::path> keptInputs(std::string_view target) {
  const std::filesystem::path folder = std::filesystem::path(QUORVEL_TEST_DATA_DIR) / "fuzz" / target;
  std::vector<std::filesystem::path> inputs;
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
    if (item.is_regular_file()) inputs.push_back(item.path());
  }
  // Directory order is unspecified; sorting makes each run replay in the same order.
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

std::string contents(const std::filesystem::path& file) {
  // Binary mode, because the inputs must reach the parser byte for byte.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

class FuzzReplayTest : public ::testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzReplayTest, KeptInputsPassTheEntry) {
  for (const auto& input : keptInputs(GetParam().name)) {
    SCOPED_TRACE(input.string());
    // There is no expectation on a result: the input passes when run returns without crashing or
    // throwing.
    GetParam().run(contents(input));
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplayTest, ::testing::ValuesIn(fuzz::targets().begin(), fuzz::targets().end()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
