#pragma once
// The step and beat counters of the screens that move with the music, and
// the rules that advance them from the song clock (Conductor). The screens
// take it as a base, so the counters stay their own fields, and compose
// their step and beat events from these rules; the events themselves (and
// whether they can be overridden) belong to the screens.
class BeatCounter {
 public:
  double lastBeat = 0;  // song time of the last beat event
  double lastStep = 0;  // song time of the last step event
  int totalBeats = 0;
  int totalSteps = 0;  // step events counted, or the caught-up step count
  int curStep = 0;
  int curBeat = 0;

  /// Whether the song has passed the last step by more than a step length.
  bool stepDue() const;
  /// Counts one step event: one more step, the last step a step length on.
  void countStep();
  /// When the song is still more than three steps past the last step, jumps
  /// there: the last step is the song time and the count is its step,
  /// rounded up.
  void catchUp();
  /// Whether the steps counted end a beat (every fourth).
  bool onBeat() const;
  /// Counts one beat event: one more beat, the last beat a beat length on.
  void countBeat();

  /// curStep from the song time, through the tempo changes.
  void stepFromTempoChanges();
  /// curStep from the song time over the current step length alone.
  void stepFromSongTime();
  /// curBeat from curStep.
  void beatFromStep();

  /// The nearest whole beat of a step, halves rounded up: steps 0 and 1 are
  /// beat 0, steps 2 to 5 beat 1.
  static int beatOfStep(int step);
};
