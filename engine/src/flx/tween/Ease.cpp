#include "flx/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace flx::Ease {
namespace {

constexpr double PI = std::numbers::pi;
constexpr double ELASTIC_AMPLITUDE = 1;
constexpr double ELASTIC_PERIOD = 0.4;

double smoothStep(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double linear(double t) { return t; }

double quadIn(double t) { return t * t; }
double quadOut(double t) { return -t * (t - 2); }
double quadInOut(double t) {
  const double u = t - 1;
  return t <= .5 ? t * t * 2 : 1 - u * u * 2;
}

double cubeIn(double t) { return t * t * t; }
double cubeOut(double t) {
  const double u = t - 1;
  return 1 + u * u * u;
}
double cubeInOut(double t) {
  const double u = t - 1;
  return t <= .5 ? t * t * t * 4 : 1 + u * u * u * 4;
}

double quartIn(double t) { return t * t * t * t; }
double quartOut(double t) {
  const double u = t - 1;
  return 1 - u * u * u * u;
}
double quartInOut(double t) {
  const double u = t * 2 - 2;
  return t <= .5 ? t * t * t * t * 8 : (1 - u * u * u * u) / 2 + .5;
}

double quintIn(double t) { return t * t * t * t * t; }
double quintOut(double t) {
  const double u = t - 1;
  return u * u * u * u * u + 1;
}
double quintInOut(double t) {
  const double u = t * 2;
  const double v = u - 2;
  return u < 1 ? (u * u * u * u * u) / 2 : (v * v * v * v * v + 2) / 2;
}

double sineIn(double t) { return -std::cos(PI / 2 * t) + 1; }
double sineOut(double t) { return std::sin(PI / 2 * t); }
double sineInOut(double t) { return -std::cos(PI * t) / 2 + .5; }

double circIn(double t) { return -(std::sqrt(1 - t * t) - 1); }
double circOut(double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }
double circInOut(double t) {
  return t <= .5 ? (std::sqrt(1 - t * t * 4) - 1) / -2 : (std::sqrt(1 - (t * 2 - 2) * (t * 2 - 2)) + 1) / 2;
}

// The in-out elastic ease of amplitude a = 1 and period p = 0.4, with u = t - 1/2
// and the phase shift s = p / (2 pi) * asin(1 / a) (= 0.1):
//   t < 1/2:  -1/2 * a * 2^(10 u) * sin((u - s) * 2 pi / p)
//   t >= 1/2:  1/2 * a * 2^(-10 u) * sin((u - s) * 2 pi / p) + 1
// So -0.0625 at t = 0.25, 0.5 at t = 0.5, 0.75 at t = 0.55 and 1.0625 at
// t = 0.75. The common form that doubles t first (2^(20 u), sin((2u - s)...))
// differs from it by up to 0.26 of the change.
double elasticInOut(double t) {
  const double shift = ELASTIC_PERIOD / (2 * PI) * std::asin(1 / ELASTIC_AMPLITUDE);
  const double u = t - 0.5;
  const double wave = ELASTIC_AMPLITUDE * std::sin((u - shift) * (2 * PI) / ELASTIC_PERIOD);
  if (t < 0.5) return -0.5 * std::pow(2, 10 * u) * wave;
  return 0.5 * std::pow(2, -10 * u) * wave + 1;
}

double smoothStepIn(double t) { return 2 * smoothStep(t / 2); }
double smoothStepOut(double t) { return 2 * smoothStep(t / 2 + 0.5) - 1; }
double smoothStepInOut(double t) { return smoothStep(t); }

}  // namespace flx::Ease
