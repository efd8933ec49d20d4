/*
 * Turns the viewer's argument list into a ViewerCommand whose kind is chosen by the first
 * argument: "--pdf", "a", or otherwise an optional /ini setting followed by one document. Items
 * first lose their surrounding quotes. A single argument starting with "a " is split at unquoted
 * blanks, so a whole assembly list passed as one string parses like separate arguments. A count
 * that does not fit its form gives a Usage command with its message.
 */
#include "viewer/core/CommandLine.h"

namespace vek::view {
namespace {

std::string Unquote(std::string s) {
  // Only one outer pair of quotes is removed; a lone '"' is kept.
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

// Splits a command-line text at blanks outside double quotes, dropping the quotes; "" is an
// empty item.
std::vector<std::string> SplitQuoted(const std::string& text) {
  std::vector<std::string> items;
  std::string cur;
  // any marks an item as begun even when it is empty, so `a "D" ""` gives a, D and an empty item,
  // while runs of blanks give none.
  bool quoted = false, any = false;
  for (char c : text) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (c == ' ' && !quoted) {
      if (any) items.push_back(cur);
      cur.clear();
      any = false;
    } else {
      cur += c;
      any = true;
    }
  }
  if (any) items.push_back(cur);
  return items;
}

}  // namespace

ViewerCommand ParseCommandLine(std::vector<std::string> args) {
  ViewerCommand cmd;
  if (args.size() == 1 && args[0].rfind("a ", 0) == 0) args = SplitQuoted(args[0]);
  for (std::string& a : args) a = Unquote(a);
  // No arguments give a Show command with no document, meaning an empty window.
  if (args.empty()) return cmd;

  if (args[0] == "--pdf") {
    if (args.size() != 3 || args[1].empty() || args[2].empty()) {
      cmd.kind = CommandKind::Usage;
      cmd.error = "usage: vekview --pdf OUT.pdf DOCUMENT";
      return cmd;
    }
    cmd.kind = CommandKind::Pdf;
    cmd.pdf = args[1];
    cmd.document = args[2];
    return cmd;
  }
  if (args[0] == "a") {
    if (args.size() < 3 || args[1].empty() || args[2].empty()) {
      cmd.kind = CommandKind::Usage;
      cmd.error = "usage: vekview a DOCUMENT MARKUP [PATTERN...] [-wFOLDER]";
      return cmd;
    }
    cmd.kind = CommandKind::Assemble;
    cmd.document = args[1];
    cmd.markup = args[2];
    for (std::size_t i = 3; i < args.size(); ++i) {
      // A "-w" item may come anywhere after the markup, and a later one replaces an earlier one;
      // every other item, empty ones included, is a pattern.
      if (args[i].rfind("-w", 0) == 0)
        cmd.workFolder = args[i].substr(2);
      else
        cmd.patterns.push_back(args[i]);
    }
    return cmd;
  }
  std::size_t i = 0;
  if (args[0].rfind("/ini", 0) == 0) {
    // `/ini"x.ini"` keeps its quotes through the earlier Unquote because it does not start with
    // one, so they are stripped here, leaving x.ini.
    cmd.settings = Unquote(args[0].substr(4));
    i = 1;
  }
  // Exactly one document must remain after the optional settings item.
  if (args.size() - i != 1) {
    cmd.kind = CommandKind::Usage;
    cmd.error = "usage: vekview [/ini\"SETTINGS\"] \"DOCUMENT\" | --pdf OUT.pdf DOCUMENT";
    return cmd;
  }
  cmd.document = args[i];
  return cmd;
}

}  // namespace vek::view
