/*
 * Checks how file paths become file URIs, including escaping, dot segments and relative paths.
 */
#include "libvlc/Uri.h"

#include <gtest/gtest.h>

TEST(FileUri, PercentEncodesEverythingButUnreservedCharactersAndSlashes) {
  struct Case {
    const char* path;
    const char* uri;
  };
  // Escapes work on bytes: the two UTF-8 bytes of the accented letter become %C3%A9. In the last
  // path, "x/.." cancels out.
  const Case cases[] = {
      {"/videos/week1cutscene.mp4", "file:///videos/week1cutscene.mp4"},
      {"/a b/c#1%2?.mp4", "file:///a%20b/c%231%252%3F.mp4"},
      {"/v/caf\xC3\xA9.mp4", "file:///v/caf%C3%A9.mp4"},
      {"/v/./x/../y.mp4", "file:///v/y.mp4"},
  };
  for (const auto& c : cases) EXPECT_EQ(vlc::fileUri(c.path), c.uri) << c.path;
}

TEST(FileUri, RelativePathsStartAtTheWorkingDirectory) {
  std::string expected = vlc::fileUri(std::filesystem::current_path() / "assets/videos/x.mp4");
  EXPECT_EQ(vlc::fileUri("assets/videos/x.mp4"), expected);
  // Searching backwards from position 0 can match only at the start, so this is a prefix check.
  EXPECT_EQ(expected.rfind("file:///", 0), 0u);
}
