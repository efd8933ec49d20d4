// Every project file kept in the repository (the fuzz corpus, the test data and the examples,
// whichever of these folders exist) opens, and what it opens to is stable: saving it, opening
// that file and saving again writes the same bytes.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "ProjectTestSupport.h"
#include "app/file/ProjectFile.h"
#include "model/DesignCond.h"
#include "model/LongData.h"
#include "platform/core/Files.h"

namespace vek {
namespace {

// Program paths of the ".dvs" and ".dvc" files (any case) under the repository's project
// folders.
std::vector<std::string> RepositoryProjects() {
  std::vector<std::string> found;
  for (const char* folder : {"fuzz/corpus", "tests/data", "examples"}) {
    const std::filesystem::path root = ToFsPath(std::string(VEK_SOURCE_DIR) + "/" + folder);
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) continue;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      std::string ext = it->path().extension().string();
      for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (ext == ".dvs" || ext == ".dvc") found.push_back(FromFsPath(it->path().string()));
    }
  }
  return found;
}

class RepositoryProjectsTest : public test::ProjectFileFixture {};

TEST_F(RepositoryProjectsTest, EveryProjectOpensAndSavesTheSameBytesTwice) {
  const std::vector<std::string> files = RepositoryProjects();
  // The fuzz corpus alone holds files of versions 1 to 29 and both predecessor files.
  EXPECT_GE(files.size(), 10u);
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    ProjectFileResult opened = OpenProject(file, settings_, output_);
    ASSERT_TRUE(opened.Ok()) << opened.Message;
    // The longitudinal analysis sees the foundation of the design conditions.
    EXPECT_EQ(LongData.Foundation, DesignCond.LongFoundation);
    const std::string first = Path("first.dvs"), second = Path("second.dvs");
    ASSERT_TRUE(SaveProject(first, output_).Ok());
    opened = OpenProject(first, settings_, output_);
    ASSERT_TRUE(opened.Ok()) << opened.Message;
    ASSERT_TRUE(SaveProject(second, output_).Ok());
    EXPECT_EQ(test::FirstDifference(first, second), std::string::npos);
  }
}

}  // namespace
}  // namespace vek
