// Leaks inside the system libraries that Qt loads (the font cache of fontconfig) are not
// ours; the sanitizer reads these suppressions even when the test runner passes none.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libQt6Gui\nleak:libQt6Core\nleak:libQt6Widgets\nleak:libdbus\nleak:libglib\n";
}
