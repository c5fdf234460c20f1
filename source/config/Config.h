#pragma once
// The gameplay settings as the game reads them. They live in the save slot
// "data"; these statics mirror it from the last reload on.
#include <string>

namespace config {

class Config {
 public:
  Config() = delete;

  static inline double offset = 0;
  static inline std::string accuracy;
  static inline double healthMultiplier = 0;
  static inline double healthDrainMultiplier = 0;
  static inline int comboType = 0;
  static inline bool downscroll = false;
  static inline bool noteGlow = false;
  static inline int ghostTapType = 0;
  static inline bool noFpsCap = false;
  static inline bool flashingLights = false;
  static inline int controllerScheme = 0;
  static inline int bgDim = 0;

  /// Stores the default of every setting the slot lacks (no flush).
  static void configCheck();
  /// Copies the slot's settings into the statics; absent ones read as 0,
  /// false or no text.
  static void reload();
  /// Stores the defaults of every setting but "bgDim" (and "ee1"), then
  /// reloads; no flush.
  static void resetSettings();
  /// Stores the settings, flushes, reloads.
  static void write(double offset, const std::string& accuracy, double healthMultiplier,
                    double healthDrainMultiplier, int comboType, bool downscroll, bool noteGlow,
                    int ghostTapType, bool noFpsCap, int controllerScheme, int bgDim, bool flashingLights);

  /// Whether the pixel calibration has been shown ("ee1"; read by the
  /// settings menu, never by reload).
  static bool pixelCalibrationSeen();
  /// Stores that flag (no flush).
  static void storePixelCalibrationSeen(bool seen);

  /// The statics as at program start (before any reload).
  static void resetStatics();
};

}  // namespace config
