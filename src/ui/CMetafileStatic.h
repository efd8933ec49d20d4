// A picture of the dialog (a section with its dimension names, a load arrangement) stretched
// to its control.  The pictures are SVG files under resources/pictures/, named after their
// resource id ("139.svg").
#pragma once

#include <string>

#include "platform/gui/Dialog.h"

namespace vek {

class CMetafileStatic {
 public:
  // Attaches to the picture control id of dlg.
  void Attach(Dialog& dlg, int id);
  // Loads picture id and shows it; 1 when loaded, 0 when it cannot be read (the old
  // picture stays).  type names the kind of resource ("METAFILE") and is kept for the
  // callers' form.
  int LoadMetafile(const char* type, int id);
  // The file of picture id (CP932 path).
  static std::string PicturePath(int id);
  int PictureId() const { return pictureId_; }

 private:
  Dialog* dialog_ = nullptr;
  int id_ = 0;
  int pictureId_ = 0;
};

}  // namespace vek
