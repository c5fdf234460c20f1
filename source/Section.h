#pragma once
// One section of a chart built in code, with the defaults a new section
// has. A loaded chart's sections are the parsed records themselves.
#include "rt/Value.h"

class Section {
 public:
  /// Read by nothing; kept with the record's other names.
  static constexpr int COPYCAT = 0;

  explicit Section(int lengthInSteps = 16) : lengthInSteps(lengthInSteps) {}

  rt::Value sectionNotes = rt::Value::array();
  int lengthInSteps;
  int typeOfSection = 0;
  bool mustHitSection = true;

  /// The section as a chart record, named as the chart file names it.
  rt::Value record() const;
};
