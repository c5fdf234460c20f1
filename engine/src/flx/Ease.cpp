/*
 * Pure functions that reshape a tween's progress from 0 to 1. The In forms start slowly, the Out
 * forms end slowly, and the InOut forms join two half-size curves at the middle, where both give
 * 0.5. Inputs are not clamped.
 */
#include "flx/Ease.h"

#include <cmath>
#include <numbers>

namespace flx::Ease {
namespace {

constexpr double PI = std::numbers::pi;
constexpr double ELASTIC_AMPLITUDE = 1;
constexpr double ELASTIC_PERIOD = 0.4;

// Flat at both ends and 0.5 in the middle; the three public forms below use its first half, its
// second half or all of it.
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
// The second half mirrors the first: 0.25 gives 0.0625 and 0.75 gives 0.9375.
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

// Beyond 1 the root's argument turns negative and the result is NaN, so progress must stay within
// range for the circular curves.
double circIn(double t) { return -(std::sqrt(1 - t * t) - 1); }
double circOut(double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }
double circInOut(double t) {
  return t <= .5 ? (std::sqrt(1 - t * t * 4) - 1) / -2 : (std::sqrt(1 - (t * 2 - 2) * (t * 2 - 2)) + 1) / 2;
}

double elasticInOut(double t) {
  // With amplitude 1 the arcsine is a quarter turn, so the shift is 0.1. That puts the sine at -1
  // in the middle, where both branches meet at 0.5. An amplitude below 1 would make it NaN.
  const double shift = ELASTIC_PERIOD / (2 * PI) * std::asin(1 / ELASTIC_AMPLITUDE);
  if (t < 0.5) {
    t -= 0.5;
    return -0.5 * (ELASTIC_AMPLITUDE * std::pow(2, 20 * t) *
                   std::sin((2 * t - shift) * (2 * PI) / ELASTIC_PERIOD));
  }
  t -= 0.5;
  return ELASTIC_AMPLITUDE * std::pow(2, -20 * t) *
             std::sin((2 * t - shift) * (2 * PI) / ELASTIC_PERIOD) * 0.5 +
         1;
}

// Stretches the slow first half to full range: 0.5 gives 2 * smoothStep(0.25) = 0.3125.
double smoothStepIn(double t) { return 2 * smoothStep(t / 2); }
double smoothStepOut(double t) { return 2 * smoothStep(t / 2 + 0.5) - 1; }
double smoothStepInOut(double t) { return smoothStep(t); }

}  // namespace flx::Ease
