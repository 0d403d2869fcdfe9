// The editor's battle files: SAVE writes the map under the typed name, PREV
// and NEXT step through the sorted list, and the load they request puts the
// selected file's fleets on the map and its description in the panel.
#include <algorithm>
#include <string>

#include "app/form.h"
#include "frontend/battlefiles.h"
#include "frontend/editorlayout.h"
#include "frontend/playerfiles.h"
#include "platform/cp1250.h"
#include "platform/editbox.h"
#include "platform/fileerror.h"
#include "platform/files.h"

namespace {

bool savablename(const std::string& name) {
  return name != battlenameprompt && name.size() <= battlenamemax && files::isplainname(name);
}

void clearfleets(TForm1& f) {
  f.shipsonmap = 0;
  f.fleetcount[1] = f.fleetcount[2] = 0;
  for (auto& side : f.fleettypes) std::fill(std::begin(side), std::end(side), 0);
  std::fill(std::begin(f.fleettargets), std::end(f.fleettargets), 0);
  f.basechosen = 0;
  f.targetingship = 0;
  // Refunded already: kept, the next load would refund it once more.
  f.fleetcost = 0;
}

// Splits an error into panel lines the panel's width holds.
void panelwrap(TForm1& f, int first, const std::string& text) {
  constexpr std::size_t width = 52;
  int n = first;
  std::string line;
  std::size_t at = 0;
  while (at < text.size() && n <= 60) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      f.textlines[n++] = line;
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    at = end + 1;
  }
  if (!line.empty() && n <= 60) f.textlines[n++] = line;
  f.textcount = n - 1;
}

}  // namespace

void TForm1::savebattle() {
  if (mouseleft != 1 || !inbutton(editorbutton::save, mousex, mousey)) return;
  if (fleetcount[1] < 1 || fleetcount[2] < 1 || bitvycount >= folderlistmax) return;
  const std::string name = Edit1.Text;
  textfirst = 0;
  if (!savablename(name)) {
    playersound("notavailable", 0);
    panelstatus(refusal::battlename());
    return;
  }
  const std::string file = name + ".dat";
  if (replacename != file && files::fileexists(battlefile(file))) {
    replacename = file;
    playersound("beep", 0);
    panelstatus(utf8tocp1250("Bitva ") + name + utf8tocp1250(" již existuje."),
                utf8tocp1250("Dalším stiskem SAVE ji přepíšete."));
    return;
  }
  replacename.clear();
  playersound("confirm", 0);
  // Removing the ships of a free battle leaves a cost or rating below 0, which
  // the load refuses; the map keeps them only once the file holds them.
  FleetState saved = *this;
  saved.fleetcost = std::max(fleetcost, 0);
  const int32_t rating = std::max(enemyrating, 0);
  writebattlefile(file, saved, rating);
  fleetcost = saved.fleetcost;
  enemyrating = rating;
  nazevbitvy = name;
  prestigecheck = checkvalue(fleetcost);
  enemyratingcheck = checkvalue(enemyrating);
  bitvycount = buildbattlelist(bitvy);
  // The name as paths resolve it: "PILOT" replaced "pilot.dat".
  for (int i = 1; i <= bitvycount; ++i)
    if (files::comparefilenames(bitvy[i], file) == 0) {
      bitvaindex = i;
      loadrequested = 1;
      return;
    }
  nazevbitvy.clear();
}

void TForm1::selectbattle() {
  if (mouseleft != 1 || bitvycount < 1) return;
  if (inbutton(editorbutton::prev, mousex, mousey)) {
    playersound("confirm", 0);
    if (bitvaindex > 0) --bitvaindex;
    // A rebuild after a battle may have left the list shorter.
    if (bitvaindex == 0 || bitvaindex > bitvycount) bitvaindex = bitvycount;
    loadrequested = 1;
  } else if (inbutton(editorbutton::next, mousex, mousey)) {
    playersound("confirm", 0);
    if (bitvaindex <= bitvycount) ++bitvaindex;
    if (bitvaindex > bitvycount) bitvaindex = 1;
    loadrequested = 1;
  }
}

void TForm1::loadbattle() {
  if (loadrequested == 0) return;
  loadrequested = 0;
  replacename.clear();
  prestige += fleetcost;
  enemyrating = 0;
  clearfleets(*this);
  nazevbitvy.clear();
  if (bitvaindex < 1 || bitvaindex > std::min(bitvycount, folderlistmax)) return;
  nazevbitvy = bitvy[bitvaindex];
  BattleHeader h;
  try {
    h = readbattleheader(nazevbitvy);
  } catch (const FileError& e) {
    // Nothing of a refused file reaches the map.
    nazevbitvy.clear();
    panelclear(60);
    textlines[1] = refusal::battlefile();
    panelwrap(*this, 2, e.what());
    textfirst = 0;
    playersound("notavailable", 0);
    throw;
  }
  shipsonmap = h.fleets.shipsonmap;
  for (int s = 1; s <= 2; ++s) {
    fleetcount[s] = h.fleets.fleetcount[s];
    std::copy(std::begin(h.fleets.fleettypes[s]), std::end(h.fleets.fleettypes[s]), fleettypes[s]);
    for (int i = 1; i <= fleetcount[s]; ++i)
      if (isbasetype(fleettypes[s][i])) basechosen = 1;
  }
  std::copy(std::begin(h.fleets.fleettargets), std::end(h.fleets.fleettargets), fleettargets);
  fleetcost = h.fleetcost;
  prestigecheck = h.prestigecheck;
  enemyratingcheck = h.enemyratingcheck;

  panelclear(60);
  const int shown = static_cast<int>(std::min<std::size_t>(h.description.size(), 60));
  for (int n = 1; n <= shown; ++n) textlines[n] = h.description[n - 1];
  textcount = 60;
  for (int n = 1; n <= shown; ++n)
    if (textlines[n] == "#") {
      textcount = n;
      break;
    }
  textfirst = 0;

  if (prestige < fleetcost) {
    clearfleets(*this);
    panelstatus(refusal::battleprestige(), refusal::requiredprestige() + std::to_string(h.fleetcost));
    playersound("notavailable", 0);
    return;
  }
  prestige -= fleetcost;
  enemyrating = h.bitvarating;
}
