// The application-wide settings of one run: the allowed unit systems, the folder of project
// files (profile "Environment" / "DataPath") and the recent-file list of four entries
// (profile section "Recent File List", keys "File1" .. "File4").  Paths are CP932.
#pragma once

#include <string>
#include <vector>

namespace vek {

struct AppSettingsRecord {
  int AllowedUnitSystems = 2;  // 0 SI only, 1 conventional only, 2 both; never changed
  int LoadFailed = 0;          // set while a failed open is being reported
  std::string DataPath;        // initial folder of the Open and Save As dialogs
};
AppSettingsRecord& AppSettings();

// DataPath from / to the profile.
void LoadDataPath();
void SaveDataPath();

// The folder part of a path without its trailing '/' ("" when the path has none).
std::string FolderOf(const std::string& path);
// The file-name part of a path.
std::string FileNameOf(const std::string& path);

class RecentFileList {
 public:
  static constexpr int kSize = 4;
  void Load();   // from the profile
  void Save() const;
  // Puts path first (removing an earlier entry of the same path) and saves the list.
  void Add(const std::string& path);
  void Remove(int index);
  const std::vector<std::string>& Entries() const { return entries_; }
  // Entry i, or "" when there is none.
  std::string Entry(int i) const;

 private:
  std::vector<std::string> entries_;
};
RecentFileList& RecentFiles();

}  // namespace vek
