/*
 * Loads numbered SVG pictures from the resource folder into one dialog control, which Attach must
 * name first.
 */
#include "ui/CMetafileStatic.h"

#include "platform/core/Folders.h"

namespace vek {

void CMetafileStatic::Attach(Dialog& dlg, int id) {
  dialog_ = &dlg;
  id_ = id;
}

std::string CMetafileStatic::PicturePath(int id) {
  return ResourceFolder() + "pictures/" + std::to_string(id) + ".svg";
}

int CMetafileStatic::LoadMetafile(const char*, int id) {
  if (!dialog_ || id <= 0) return 0;
  if (!dialog_->SetItemPicture(id_, PicturePath(id))) return 0;
  // Set only on success, so a failed load keeps the old id.
  pictureId_ = id;
  return 1;
}

}  // namespace vek
