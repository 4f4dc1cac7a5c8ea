// Where the saved games live: the user's data folder, readable by the user alone.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/store/store.h"

namespace qx::store {

namespace {

std::string homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

// Creates every missing folder of path, each for the owner only. A failure shows later, when
// the store cannot be opened there, with SQLite's own message.
void makeFolders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    std::string part = path.substr(0, slash);
    if (!part.empty()) ::mkdir(part.c_str(), 0700);
    if (slash == std::string::npos) break;
  }
}

}  // namespace

std::string defaultStorePath() {
  std::string base;
  // A relative XDG_DATA_HOME is to be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
    base = xdg;
  else
    base = homeFolder() + "/.local/share";
  std::string folder = base + "/qx27";
  makeFolders(folder);
  return folder + "/QX27.sqlite";
}

}  // namespace qx::store
