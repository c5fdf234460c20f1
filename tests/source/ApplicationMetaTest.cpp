#include "ApplicationMeta.h"

#include <gtest/gtest.h>

#include "flx/Save.h"

namespace {

TEST(ApplicationMetaTest, ItsCompanyAndFileNameTheFolderTheSaveSlotsUse) {
  // The sound preferences are stored under these names, the save slots
  // under the engine's: they must be one folder.
  EXPECT_EQ(ApplicationMeta::get("company"), flx::Save::kCompany);
  EXPECT_EQ(ApplicationMeta::get("file"), flx::Save::kFile);
  EXPECT_EQ(ApplicationMeta::get("no such key"), "");
}

}  // namespace
