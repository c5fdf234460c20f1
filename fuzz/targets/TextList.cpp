// A text list (the week names, the dialogue lines) read by
// CoolUtil::coolTextFile.
#include "CoolUtil.h"
#include "InputAssets.h"
#include "Targets.h"
#include "rt/Str.h"

namespace fuzz {

void textList(std::string_view input) {
  InputAssets::put(InputAssets::kList, input);
  for (const std::string& line : CoolUtil::coolTextFile(InputAssets::kList)) {
    if (rt::trim(line) != line) broken("a line keeps white space around it");
  }
}

}  // namespace fuzz
