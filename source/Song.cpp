/*
 * Turns chart text into a checked chart record, and packs a chart built in code into a record of
 * the same shape. Loading runs in one line: loadFromJson fetches the text, parseChartFile trims
 * and cuts it, parseJSONshit unwraps the "song" member and requireTempo checks the result last. A
 * step that fails throws, so no half-checked chart is returned.
 */
#include "Song.h"

#include <string>

#include "Paths.h"
#include "platform/Assets.h"
#include "rt/Error.h"
#include "rt/Json.h"
#include "rt/Num.h"
#include "rt/Str.h"

namespace {

// Every beat and step length is derived from the chart's tempo: one that is
// not a positive finite number would make them all infinite or negative.
void requireTempo(const rt::Value& chart, const std::string& source) {
  const rt::Value tempo = chart["bpm"];
  // The type is tested before the value, so a quoted "120" is refused just as 0, -5 or NaN is.
  if (tempo.isNumber() && tempo.asFloat() > 0 && rt::isFinite(tempo.asFloat())) return;
  throw rt::Error(source + ": \"bpm\" is " +
                  (tempo.isNull() ? std::string("missing") : tempo.toString() + " (" + tempo.typeName() + ")") +
                  ", not a tempo above 0");
}

}  // namespace

rt::Value Song::record() const {
  return rt::Value::object({{"song", song},
                            {"notes", notes},
                            {"bpm", bpm},
                            {"needsVoices", needsVoices},
                            {"speed", speed},
                            {"player1", player1},
                            {"player2", player2},
                            {"stage", stage},
                            {"gf", gf}});
}

rt::Value Song::loadFromJson(std::string_view file, std::string_view folder) {
  const std::string path = Paths::json(rt::toLowerCase(folder) + "/" + rt::toLowerCase(file));
  return parseChartFile(platform::Assets::getText(path), "chart " + path);
}

rt::Value Song::parseChartFile(std::string_view fileText, std::string_view source) {
  const std::string text = rt::trim(fileText);
  // The chart editor's files may carry stray bytes after the record.
  const auto lastBrace = text.rfind('}');
  if (lastBrace == std::string::npos) throw rt::Error(std::string(source) + ": no closing \"}\", not a chart");
  // The cut keeps the brace itself: in {"song":{}}xy the last one is at index 10, so 11 characters
  // are parsed.
  const rt::Value chart = parseJSONshit(std::string_view(text).substr(0, lastBrace + 1), source);
  requireTempo(chart, std::string(source));
  return chart;
}

// Called directly, this does not check the tempo; only parseChartFile adds that step.
rt::Value Song::parseJSONshit(std::string_view text, std::string_view source) {
  const rt::Value root = rt::parseJson(text, source);
  const rt::Value chart = root["song"];
  if (!chart.isObject()) {
    throw rt::Error(std::string(source) + ": member \"song\" is " +
                    (chart.isNull() ? std::string("missing") : std::string("a ") + chart.typeName() + ", not a record"));
  }
  chart.set("validScore", true);
  return chart;
}
