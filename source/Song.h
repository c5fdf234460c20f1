#pragma once
// A chart: one song at one difficulty. Charts are JSON files under the data
// folder whose member "song" holds the chart record; a loaded chart is that
// parsed record, so members the file lacks read as false, 0 or no text.
// The class itself gives the defaults of a chart built in code.
#include <string>
#include <string_view>

#include "rt/Value.h"

class Song {
 public:
  Song(std::string song, rt::Value notes, double bpm) : song(std::move(song)), notes(std::move(notes)), bpm(bpm) {}

  std::string song;
  rt::Value notes;
  double bpm;
  bool needsVoices = true;
  double speed = 1.0;
  std::string player1 = "bf";
  std::string player2 = "dad";
  std::string stage;
  std::string gf = "gf";

  /// The chart as a record, named as the chart file names it.
  rt::Value record() const;

  /// Reads "assets/data/<folder>/<file>.json", both names lower-cased.
  /// Anything after the last "}" is dropped. A missing file, text that is
  /// not a chart, a text without any "}", or a chart whose "bpm" is not a
  /// positive finite number is an rt::Error naming the file.
  static rt::Value loadFromJson(std::string_view file, std::string_view folder);
  /// What loadFromJson makes of a chart file's text: trimmed, cut after the
  /// last "}", parsed and its tempo checked. `source` names the file in errors.
  static rt::Value parseChartFile(std::string_view text, std::string_view source);
  /// The chart record of a chart text, its validScore set to true.
  /// `source` names the text in errors.
  static rt::Value parseJSONshit(std::string_view text, std::string_view source = "chart text");
};
