/*
 * Keeps one map from command id to handler, created on first use so handlers installed at start-up
 * always find it. Installing an empty function erases the id rather than storing it, and running
 * an id without an entry reports false.
 */
#include "app/CommandHandlers.h"

#include <map>

namespace vek {

namespace {
std::map<int, CommandHandler>& Handlers() {
  // A function-local static is built on its first call, so installers that run before or during
  // static initialization see a ready map.
  static std::map<int, CommandHandler> handlers;
  return handlers;
}
}  // namespace

void SetCommandHandler(int id, CommandHandler handler) {
  if (handler)
    Handlers()[id] = std::move(handler);
  else
    Handlers().erase(id);
}

bool HasCommandHandler(int id) { return Handlers().count(id) != 0; }

bool RunCommandHandler(int id, CMainFrame& frame) {
  auto it = Handlers().find(id);
  if (it == Handlers().end()) return false;
  CommandHandler handler = it->second;  // a handler may replace itself while it runs
  handler(frame);
  return true;
}

void ClearCommandHandlers() { Handlers().clear(); }

}  // namespace vek
