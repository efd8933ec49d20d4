// The figures a report refers to by bare file name: DXF drawings and BMP pictures, read from
// the report's folder or from the figures bundled in a viewer document (.rlb).  Each file is
// read once and kept.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/core/DxfReader.h"

namespace vek::view {

// The largest figure file read (bytes): far above any drawing or picture of a report.
constexpr std::size_t kMaxFigureBytes = 64u << 20;
// The most bytes read from figure files beside a report, all its figures together: as much as
// a viewer document may hold (kMaxDocumentBytes), markup and figures.  The largest whole report
// has 6 MB of figures; a drawing takes about four times its file's size once read.
constexpr std::size_t kMaxFigureTotalBytes = 64u << 20;

class FigureStore {
 public:
  // totalBytes: the most bytes read from figure files (bundled figures are bounded by their
  // document and do not count).
  explicit FigureStore(std::size_t totalBytes = kMaxFigureTotalBytes) : budget_(totalBytes) {}
  // Figures are looked up in folder (CP932 path); bundled figures come first.
  void SetFolder(std::string folder) { folder_ = std::move(folder); }
  void AddBundled(std::string name, std::string bytes);

  // The file's bytes, or nullptr when it is missing, no regular file (a folder, a pipe, a
  // device, also behind a link), larger than kMaxFigureBytes, or larger than what is left of
  // the total of figure bytes (then it is counted in LeftOutNotice).  A bare name is the file beside the
  // report; a name with folders ("/run/BMP/x.bmp", "bmp/x.bmp") is taken by its last folder
  // and its file name inside the report's folder ("BMP/x.bmp" beside the report), or is the
  // bundled figure of that file name.  Nothing outside the report's folder is read: names
  // with a ".." part, a backslash or a wildcard are refused.  Folder and file names that
  // differ from the ones on disk only in ASCII case are found too.
  const std::string* Bytes(std::string_view name);
  // The drawing of a DXF figure; nullptr when the file is missing or is no drawing.
  std::shared_ptr<const DxfDrawing> Drawing(std::string_view name);
  // Natural width and height of a figure (drawing units or pixels); false when missing or
  // unreadable.
  bool Size(std::string_view name, double& w, double& h);

  // File names (without folders) of every figure read or bundled so far, each once, with
  // their bytes (for a viewer document).
  std::vector<std::pair<std::string, std::string>> Loaded() const;

  // The message for the user when figures were left out as the total of figure bytes was
  // reached (CP932, naming the limit and how many); empty when none was.
  std::string LeftOutNotice() const;

 private:
  struct Entry {
    bool present = false;
    bool bundled = false;
    std::string name;
    std::string bytes;
    std::shared_ptr<const DxfDrawing> drawing;
    bool drawingRead = false;
  };
  Entry& Find(std::string_view name);
  // The path of the file a name leads to inside folder_; false when the name is refused.
  bool Resolve(std::string_view name, std::string& path) const;

  std::string folder_;
  std::map<std::string, Entry> entries_;  // by upper-cased name
  std::size_t budget_;    // the most bytes read from figure files
  std::size_t read_ = 0;  // bytes read from figure files so far
  int leftOut_ = 0;       // figures not read as the budget was reached
};

// True when bytes look like a Windows bitmap; w and h its size in pixels.
bool BitmapSize(std::string_view bytes, double& w, double& h);
// True when the file name ends in ".dxf" (ASCII case ignored).
bool IsDxfName(std::string_view name);

}  // namespace vek::view
