/*
 * Checks that a trace line reads file name, line number, message, with the folders cut off.
 */
#include "rt/Trace.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Trace, LineCarriesFileNameAndLine) {
  std::vector<std::string> lines;
  auto old = rt::setTraceSink([&](const std::string& l) { lines.push_back(l); });
  rt::trace("/a/b/Sprite.cpp", 42, "missing image x.png");
  TRACE("count ", 3);
  // Restored before the assertions, since the sink refers to the local vector.
  rt::setTraceSink(old);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Sprite.cpp:42: missing image x.png");
  EXPECT_NE(lines[1].find("TraceTest.cpp:"), std::string::npos);
  EXPECT_NE(lines[1].find(": count 3"), std::string::npos);
}
