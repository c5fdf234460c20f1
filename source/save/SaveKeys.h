#pragma once
// Every name the game keeps in its save slot, spelled once. The saved file
// holds exactly these strings, so renaming one loses what players stored
// under it. Each group is read and written through the class named above it;
// a new key goes here, beside its owner's group.
#include <string_view>

namespace saveKey {

/// The slot the game binds at start-up (the chart editor's autosave binds
/// its own and comes back to this one).
inline constexpr std::string_view kGameSlot = "data";

// The gameplay settings: config::Config.
inline constexpr std::string_view kOffset = "offset";
inline constexpr std::string_view kAccuracy = "accuracy";
inline constexpr std::string_view kHealthMultiplier = "healthMultiplier";
inline constexpr std::string_view kHealthDrainMultiplier = "healthDrainMultiplier";
inline constexpr std::string_view kComboType = "comboType";
inline constexpr std::string_view kDownscroll = "downscroll";
inline constexpr std::string_view kNoteGlow = "noteGlow";
inline constexpr std::string_view kGhostTapType = "ghostTapType";
inline constexpr std::string_view kNoFpsCap = "noFpsCap";
inline constexpr std::string_view kFlashingLights = "flashingLights";
inline constexpr std::string_view kControllerScheme = "controllerScheme";
inline constexpr std::string_view kBgDim = "bgDim";
/// Set once the pixel calibration has been shown.
inline constexpr std::string_view kPixelCalibrationSeen = "ee1";

// The key and button bindings: config::KeyBinds (the input actions read
// them).
inline constexpr std::string_view kUpBind = "upBind";
inline constexpr std::string_view kDownBind = "downBind";
inline constexpr std::string_view kLeftBind = "leftBind";
inline constexpr std::string_view kRightBind = "rightBind";
inline constexpr std::string_view kKillBind = "killBind";
inline constexpr std::string_view kUpBindController = "upBindController";
inline constexpr std::string_view kDownBindController = "downBindController";
inline constexpr std::string_view kLeftBindController = "leftBindController";
inline constexpr std::string_view kRightBindController = "rightBindController";

// The best scores: Highscore.
inline constexpr std::string_view kSongScores = "songScores";

// The story weeks' unlock flags: StoryUnlocks.
inline constexpr std::string_view kThirdWeekUnlocked = "bastiWeekUnlocked";
inline constexpr std::string_view kWeekUnlocked = "weekUnlocked";

// The cache switches: config::CacheSwitches.
inline constexpr std::string_view kMusicPreload = "musicPreload2";
inline constexpr std::string_view kCharPreload = "charPreload2";
inline constexpr std::string_view kGraphicsPreload = "graphicsPreload2";

// The chart editor's autosave, in its own slot: ChartAutosave.
inline constexpr std::string_view kAutosave = "autosave";

}  // namespace saveKey
