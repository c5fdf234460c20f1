// Tracks that play together are levelled by their sum, under one gain.
#include <gtest/gtest.h>

#include <vector>

#include "synth/Mastering.h"

using assetgen::audio::masterTogether;
using assetgen::audio::peakOfSum;
using assetgen::audio::StereoBuffer;

namespace {

// Braced arguments become sample lists, so {0, 0} means two silent samples and {0} means one.
StereoBuffer track(std::vector<float> left, std::vector<float> right) {
  return StereoBuffer(std::move(left), std::move(right), false);
}

}  // namespace

TEST(Mastering, ThePeakOfTheSumIsTakenSampleBySampleOnEitherChannel) {
  struct Case {
    const char* name;
    StereoBuffer first, second;
    double peak;
  };
  // Each channel is added before its magnitude is taken: right samples of -0.6 and -0.6 give 1.2,
  // which beats 0.2 on the left. Peaks of 0.8 and 0.7 at different samples stay 0.8 rather than
  // 1.5.
  const Case cases[] = {
      {"in phase", track({0.5f, 0.1f}, {0, 0}), track({0.5f, 0.2f}, {0, 0}), 1.0},
      {"opposite phase cancels", track({0.9f}, {0.9f}), track({-0.9f}, {-0.9f}), 0.0},
      {"the louder channel counts", track({0.1f}, {-0.6f}), track({0.1f}, {-0.6f}), 1.2},
      {"peaks at different moments do not add", track({0.8f, 0}, {0, 0}), track({0, 0.7f}, {0, 0}), 0.8},
      {"the longer track's tail plays alone", track({0.1f}, {0}), track({0.1f, -0.9f}, {0, 0}), 0.9},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(peakOfSum(c.first, c.second), c.peak, 1e-6) << c.name;
  }
}

TEST(Mastering, ALoudPairIsScaledByOneGainUntilItsSumPeaksThereAndAQuietOneIsLeft) {
  // Left sums to 1.0 and -0.25, right to 0.125 and 1.0. These fractions are exact in binary, so
  // the checks below can compare for equality.
  StereoBuffer band = track({0.75f, -0.5f}, {0.25f, 0.5f});
  StereoBuffer singers = track({0.25f, 0.25f}, {-0.125f, 0.5f});
  masterTogether(band, singers, 0.5);
  EXPECT_EQ(peakOfSum(band, singers), 0.5);
  // A sum of 1 down to 0.5 halves every sample of both, so the balance stays.
  EXPECT_EQ(band.left(), (std::vector<float>{0.375f, -0.25f}));
  EXPECT_EQ(band.right(), (std::vector<float>{0.125f, 0.25f}));
  EXPECT_EQ(singers.left(), (std::vector<float>{0.125f, 0.125f}));
  EXPECT_EQ(singers.right(), (std::vector<float>{-0.0625f, 0.25f}));

  // The pair now peaks at 0.5, so reaching 0.9 would take a gain of 1.8; the unchanged samples
  // show that it isn't applied.
  masterTogether(band, singers, 0.9);
  EXPECT_EQ(band.left(), (std::vector<float>{0.375f, -0.25f})) << "already under: not made louder";
  EXPECT_EQ(singers.right(), (std::vector<float>{-0.0625f, 0.25f}));
}
