/*
 * Keeps one settings record and one recent-file list per run as function-local statics, and copies
 * DataPath and the list to and from the profile. The list is kept newest first with at most kSize
 * entries, and Add and Remove save it at once, so the profile follows every change without a
 * separate save call.
 */
#include "app/AppSettings.h"

#include <algorithm>

#include "platform/gui/Profile.h"

namespace vek {

namespace {
constexpr const char* kRecentSection = "Recent File List";
}

AppSettingsRecord& AppSettings() {
  static AppSettingsRecord settings;
  return settings;
}

void LoadDataPath() { AppSettings().DataPath = GetProfileString("Environment", "DataPath", ""); }
void SaveDataPath() { WriteProfileString("Environment", "DataPath", AppSettings().DataPath); }

// Splits at the last '/', so "a/b/c.dvs" gives "a/b" and a bare "c.dvs" gives "".
std::string FolderOf(const std::string& path) {
  const auto cut = path.find_last_of('/');
  return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

std::string FileNameOf(const std::string& path) {
  const auto cut = path.find_last_of('/');
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

void RecentFileList::Load() {
  entries_.clear();
  // Empty keys are skipped, so gaps close up: File1 "x", File2 "", File3 "y" load as two entries.
  for (int i = 1; i <= kSize; ++i) {
    std::string p = GetProfileString(kRecentSection, "File" + std::to_string(i), "");
    if (!p.empty()) entries_.push_back(p);
  }
}

void RecentFileList::Save() const {
  // All kSize keys are written, with "" past the end, so the key of a removed entry is cleared
  // too.
  for (int i = 0; i < kSize; ++i)
    WriteProfileString(kRecentSection, "File" + std::to_string(i + 1), Entry(i));
}

void RecentFileList::Add(const std::string& path) {
  if (path.empty()) return;
  // A path already in the list is taken out first so that it moves to the front: [a,b,c,d] with
  // Add(c) becomes [c,a,b,d], while Add(e) becomes [e,a,b,c,d], which the resize cuts back to
  // [e,a,b,c].
  entries_.erase(std::remove(entries_.begin(), entries_.end(), path), entries_.end());
  entries_.insert(entries_.begin(), path);
  if (entries_.size() > static_cast<size_t>(kSize)) entries_.resize(kSize);
  Save();
}

void RecentFileList::Remove(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  entries_.erase(entries_.begin() + index);
  Save();
}

std::string RecentFileList::Entry(int i) const {
  return i >= 0 && i < static_cast<int>(entries_.size()) ? entries_[i] : std::string();
}

RecentFileList& RecentFiles() {
  static RecentFileList list;
  return list;
}

}  // namespace vek
