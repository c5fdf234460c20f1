#pragma once
// Ease functions map a tween's progress t in [0, 1] to the share of the
// change applied.

namespace flx {

using EaseFunction = double (*)(double t);

namespace Ease {

double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double cubeIn(double t);
double cubeOut(double t);
double cubeInOut(double t);
double quartIn(double t);
double quartOut(double t);
double quartInOut(double t);
double quintIn(double t);
double quintOut(double t);
double quintInOut(double t);
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double circIn(double t);
double circOut(double t);
double circInOut(double t);
double elasticInOut(double t);
double smoothStepIn(double t);
double smoothStepOut(double t);
double smoothStepInOut(double t);

}  // namespace Ease
}  // namespace flx
