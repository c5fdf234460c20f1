#include "shell/ApplicationMeta.h"

#include <gtest/gtest.h>

namespace {

TEST(ApplicationMetaTest, ItsCompanyAndFileNameTheFolderTheSaveSlotsUse) {
  // The program's entry keeps the save slots and the sound preferences
  // under these names: the folder Quorvel/Quorvel of the data home.
  EXPECT_EQ(ApplicationMeta::get("company"), "Quorvel");
  EXPECT_EQ(ApplicationMeta::get("file"), "Quorvel");
  EXPECT_EQ(ApplicationMeta::get("no such key"), "");
}

}  // namespace
