#include "frontend/menustate.h"
#include "platform/files.h"

int32_t buildfolderlist(const std::string& folder, std::string* list) {
  int32_t count = 0;
  for (const files::DirEntry& e : files::dirscan(folder, "*.dat")) {
    if (count >= folderlistmax) break;
    // A name that is no plain file name would lead out of the folder.
    if (e.size > 50000 || !files::isplainname(e.name)) continue;
    list[++count] = e.name.substr(0, 20);
  }
  return count;
}
