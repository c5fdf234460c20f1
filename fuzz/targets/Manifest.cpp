// The asset list (manifest/default.json) of an asset root.
#include "ScratchRoot.h"
#include "Targets.h"
#include "platform/Manifest.h"

namespace fuzz {

void manifest(std::string_view input) {
  static const ScratchRoot root;
  root.write(platform::Manifest::kPath, input);
  const platform::Manifest manifest = platform::Manifest::load(root.path());
  for (const platform::ManifestEntry& entry : manifest.entries()) {
    if (manifest.find(entry.id) != &entry) broken("an entry is not found under its own id");
  }
}

}  // namespace fuzz
