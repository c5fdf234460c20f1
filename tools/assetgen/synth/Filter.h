#pragma once
// A biquad filter (the usual cookbook forms). Instruments use it for the
// bass's low-pass, the hi-hat's high-pass and the voice's formants.
namespace assetgen::audio {

class Filter {
 public:
  static Filter lowPass(double hz, double q = 0.707);
  static Filter highPass(double hz, double q = 0.707);
  /// Constant 0 dB peak gain at `hz`.
  static Filter bandPass(double hz, double q);

  float process(float x);
  /// Moves the corner without clearing the state, for sweeps.
  void retuneLowPass(double hz, double q = 0.707);

 private:
  Filter(double b0, double b1, double b2, double a1, double a2) : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}
  double b0_, b1_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace assetgen::audio
