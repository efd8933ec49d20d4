// The figures a report refers to by bare file name: DXF drawings and BMP pictures, read from
// the report's folder or from the figures bundled in a viewer document (.rlb).  Each file is
// read once and kept.
#pragma once

#include <cstddef>
#include <cstdint>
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
// The most memory the pictures of a document take once decoded (width x height x 4 bytes), all
// its pictures together, bundled in a viewer document or beside a report: as much as the figure
// files.  A picture's size is read from its header before it is decoded, so a header of a few
// bytes that claims thousands of pixels square is refused, never decoded.  All the pictures
// the program ships count 7 MB together.
constexpr std::size_t kMaxPictureTotalBytes = 64u << 20;
// The most entities the drawings of a document hold once read, all its drawings together: some
// 200 MB (an entity takes some 200 bytes read, and 18 bytes of a file may give one, so 64 MiB of
// drawings could take 0.7 GB).  The drawings of the largest whole report hold some 40,000.
constexpr std::size_t kMaxDrawingEntities = 1000000;

class FigureStore {
 public:
  // totalBytes: the most bytes read from figure files (bundled figures are bounded by their
  // document and do not count); pictureBytes: the most the pictures take decoded, bundled or
  // read; drawingEntities: the most entities the drawings hold read, bundled or beside.
  explicit FigureStore(std::size_t totalBytes = kMaxFigureTotalBytes,
                       std::size_t pictureBytes = kMaxPictureTotalBytes,
                       std::size_t drawingEntities = kMaxDrawingEntities)
      : budget_(totalBytes), pictureBudget_(pictureBytes), drawingBudget_(drawingEntities) {}
  // Figures are looked up in folder (CP932 path); bundled figures come first.
  void SetFolder(std::string folder) { folder_ = std::move(folder); }
  void AddBundled(std::string name, std::string bytes);

  // The file's bytes, or nullptr when it is missing, no regular file (a folder, a pipe, a
  // device, also behind a link), larger than kMaxFigureBytes, or larger than what is left of
  // the total of figure bytes, or a bitmap whose pixels would pass what is left of the total
  // of decoded pictures (these two are counted in LeftOutNotice).  A bare name is the file
  // beside the report; a name with folders ("/run/BMP/x.bmp", "bmp/x.bmp") is taken by its
  // last folder and its file name inside the report's folder ("BMP/x.bmp" beside the report),
  // or is the bundled figure of that file name.  Nothing outside the report's folder is read:
  // names with a ".." part, a backslash or a wildcard are refused, and so is a file whose
  // real path leaves the folder (a link, or a linked folder, that leads out of it).  Folder
  // and file names that differ from the ones on disk only in ASCII case are found too.
  const std::string* Bytes(std::string_view name);
  // The drawing of a DXF figure; nullptr when the file is missing or is no drawing, or when
  // its entities would pass what is left of the total of entities read (a missing figure from
  // then on, counted in LeftOutNotice).
  std::shared_ptr<const DxfDrawing> Drawing(std::string_view name);
  // Natural width and height of a figure (drawing units or pixels); false when missing or
  // unreadable.
  bool Size(std::string_view name, double& w, double& h);
  // Whether the picture of a figure may be decoded at width x height pixels (as its header
  // says, before anything is decoded): true while the decoded pictures of the document stay
  // within the total.  A figure is counted once, at the largest size asked; one that would
  // pass the total is left out (a missing figure from then on, counted in LeftOutNotice).
  bool AdmitPicture(std::string_view name, std::uint64_t width, std::uint64_t height);

  // File names (without folders) of every figure read or bundled so far, each once, with
  // their bytes (for a viewer document).
  std::vector<std::pair<std::string, std::string>> Loaded() const;

  // The message for the user when figures were left out as the total of figure bytes or of
  // decoded pictures was reached, or the total of drawing entities (CP932, naming the limit
  // and how many); empty when none was.
  std::string LeftOutNotice() const;

 private:
  struct Entry {
    bool present = false;
    bool bundled = false;
    std::string name;
    std::string bytes;
    std::shared_ptr<const DxfDrawing> drawing;
    bool drawingRead = false;
    bool pictureChecked = false;     // its bitmap header, if any, was counted
    std::uint64_t pictureBytes = 0;  // what its picture takes decoded, counted in pictures_
  };
  // The entry of a name, its file read when first asked for; Find also counts its picture.
  Entry& Lookup(std::string_view name);
  Entry& Find(std::string_view name);
  // Counts a picture of width x height pixels for e; false (e left out) past the total.
  bool Admit(Entry& e, std::uint64_t width, std::uint64_t height);
  // The path of the file a name leads to inside folder_; false when the name is refused.
  bool Resolve(std::string_view name, std::string& path) const;

  std::string folder_;
  std::map<std::string, Entry> entries_;  // by upper-cased name
  std::size_t budget_;    // the most bytes read from figure files
  std::size_t read_ = 0;  // bytes read from figure files so far
  int leftOut_ = 0;       // figures not read as the budget was reached
  std::size_t pictureBudget_;   // the most bytes the decoded pictures take
  std::uint64_t pictures_ = 0;  // bytes of the pictures admitted so far
  int picturesLeftOut_ = 0;     // pictures left out as that budget was reached
  std::size_t drawingBudget_;   // the most entities the drawings read hold
  std::size_t entities_ = 0;    // entities of the drawings read so far
  int drawingsLeftOut_ = 0;     // drawings left out as that budget was reached
};

// True when bytes look like a Windows bitmap; w and h its size in pixels.
bool BitmapSize(std::string_view bytes, double& w, double& h);
// True when the file name ends in ".dxf" (ASCII case ignored).
bool IsDxfName(std::string_view name);

}  // namespace vek::view
