/*
 * Packs a code-built chart section into a record with the member names chart files use.
 */
#include "Section.h"

rt::Value Section::record() const {
  return rt::Value::object({{"sectionNotes", sectionNotes},
                            {"lengthInSteps", lengthInSteps},
                            {"typeOfSection", typeOfSection},
                            {"mustHitSection", mustHitSection}});
}
