/*
 * Checks the platform wrappers without a desktop. WebLink is first asked which addresses it
 * accepts, then told to open some, while TraceCapture collects the trace lines and BrowserPath
 * decides whether a browser can be found. The other tests cover leaving through System::exit, the
 * clipboard and the message box.
 */
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "platform/System.h"
#include "platform/WebLink.h"
#include "rt/Error.h"
#include "support/BrowserPath.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

TEST(WebLink, OnlyHttpsAddressesAreOpened) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org/donate", true},
      {"https://example.org", true},
      {"http://example.org", false},
      {"HTTPS://example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///path", false},
      {" https://example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n", false},
      {"xdg-open https://example.org", false},
      {"", false},
  };
  for (auto [url, allowed] : cases) EXPECT_EQ(platform::WebLink::isAllowed(url), allowed) << url;

  testsupport::TraceCapture traces;
  EXPECT_FALSE(platform::WebLink::open("file:///etc/passwd"));  // refused before anything is started
  ASSERT_EQ(traces.lines().size(), 1u);
  EXPECT_NE(traces.lines()[0].find("file:///etc/passwd"), std::string::npos);
}

TEST(WebLink, WithoutABrowserTheAddressIsNotOpenedAndATraceSaysWhy) {
  {
    // The inner braces end this BrowserPath and its capture before the second half sets up its
    // own.
    testsupport::BrowserPath noBrowser(false);
    testsupport::TraceCapture traces;
    EXPECT_FALSE(platform::WebLink::open("https://example.org/donate"));
    ASSERT_EQ(traces.lines().size(), 1u);
    EXPECT_NE(traces.lines()[0].find("https://example.org/donate"), std::string::npos);
    EXPECT_NE(traces.lines()[0].find("no browser"), std::string::npos);
  }
  testsupport::BrowserPath opener(true);
  testsupport::TraceCapture traces;
  EXPECT_TRUE(platform::WebLink::open("https://example.org/donate"));
  EXPECT_TRUE(traces.lines().empty());
}

TEST(System, ExitUnwindsWithTheCode) {
  try {
    // Leaving is an exception, so destructors on the stack run and the caller can read the code.
    platform::System::exit(3);
    FAIL() << "returned";
  } catch (const rt::ExitRequest& exit) {
    EXPECT_EQ(exit.code, 3);
  }
}

TEST(StandIns, HeadlessClipboardAndMessageBoxDoNotNeedADisplay) {
  EXPECT_TRUE(platform::Clipboard::setText("addOffset(\"idle\", 0, 0);\n"));
  EXPECT_EQ(platform::Clipboard::getText(), "addOffset(\"idle\", 0, 0);\n");
  // Empty text must replace the earlier text, not be ignored.
  EXPECT_TRUE(platform::Clipboard::setText(""));
  EXPECT_EQ(platform::Clipboard::getText(), "");

  testing::internal::CaptureStderr();
  platform::MessageBox::showError("Error", "null");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: null\n");
}
