// The game's data files: ship and fighter files, battle-file headers, the
// panel layout.
#include <string>

#include "app/fileformats.h"
#include "app/form.h"
#include "battle/lod.h"
#include "battle/shipfile.h"
#include "frontend/battlefiles.h"
#include "platform/files.h"
#include "tests/fuzz/entries.h"

namespace {

using fuzz::form;

// Both readers of a ship file get the same bytes, each through its own TextReader, because the
// first pass moves its reader on. fuzz::steps still runs the price reader when nactilod refuses
// the bytes.
void ship(std::string_view bytes) {
  const std::string name = "\\data\\game\\Fuzz.dat";
  fuzz::steps({[&] {
                 Tlod s(0, 255, 0, 0);
                 files::TextReader f(name, bytes, fileformat::shipfile);
                 form().nactilod(s, f);
               },
               [&] {
                 files::TextReader f(name, bytes, fileformat::shipfile);
                 typeprice(1, f);
               }});
}

// A carrier's squads are read from their file when they launch.
void fighter(std::string_view bytes) {
  // This nactilod takes a name and opens the file itself, so the bytes go to disk first, under the
  // path that name leads to.
  fuzz::writefile("\\data\\game\\Special\\Fuzz.dat", bytes);
  Tlod f(0, 255, 0, 0);
  form().nactilod(f, "Special\\Fuzz");
}

void battleheader(std::string_view bytes) {
  // Bytes beyond the battlefile limits are refused here, before the header is read.
  files::TextReader f("\\data\\scenarios\\fuzz.dat", bytes, fileformat::battlefile);
  readbattleheader(f);
}

void panel(std::string_view bytes) {
  files::TextReader f("\\data\\game\\interface\\panel.txt", bytes, fileformat::panellayout);
  form().readpanellayout(f);
}

}  // namespace

const std::vector<fuzz::Target> fuzz::gamefiletargets = {
    {"ship", ship}, {"fighter", fighter}, {"battleheader", battleheader}, {"panel", panel}};
