// The layout walk over a wing dialog, and with VEK_SCREENSHOTS naming a folder its picture
// saved to <folder>/dialogs/<name>.png.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <string>

#include "../LayoutCheck.h"

namespace vek::test {

inline void CheckLayoutAndShoot(Dialog& d, const std::string& name) {
  for (const std::string& fault : CheckDialogLayout(d)) ADD_FAILURE() << name << ": " << fault;
  const char* folder = std::getenv("VEK_SCREENSHOTS");
  if (!folder || !*folder) return;
  const std::string dir = std::string(folder) + "/dialogs";
  QDir().mkpath(QString::fromStdString(dir));
  EXPECT_TRUE(d.Widget()->grab().save(QString::fromStdString(dir + "/" + name + ".png"))) << name;
}

}  // namespace vek::test
