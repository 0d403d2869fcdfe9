#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "app/fileformats.h"
#include "app/form.h"
#include "platform/gamemath.h"
#include "platform/surface.h"

namespace {

bool blockend(const std::string& line) { return line == "ENDGOAL" || line == "ONCOMPLETE" || line == "ONFAIL"; }

}  // namespace

void TForm1::onfinish(int32_t outcome) {
  files::TextReader reader(goalfilename(currentgoal), fileformat::battlefile);
  CommandLines lines(reader, "ENDGOAL");
  CommandRun run{lines, CommandForm::goal, 0};
  int textlines = 0;  // mission text lines stored by this call

  // DISPLAYTEXT: the text up to ENDTEXT, ten lines at most; a second text
  // follows the first on the same screen.
  auto displaytextcommand = [&] {
    for (int n = 0; n < 10 && !reader.eof(); ++n) {
      const std::string& text = lines.next();
      if (textlines < 10) displaytext[++textlines] = text;
      if (text == "ENDTEXT") break;
    }
    showtext = 1;
    frozen = 1;
  };
  auto showpicturecommand = [&] {
    const std::string name = lines.next();
    if (!files::isplainname(name)) {
      reporterror(lines.fault("not a plain picture name: \"" + name + "\""));
      return;
    }
    try {
      TPicture picture = pictureload("data\\scenarios\\" + name + ".bmp");
      if (ImageListBriefing.count() < 2) ImageListBriefing.add();
      ImageListBriefing[1].Picture = std::move(picture);
      ImageListBriefing[1].Transparent = false;
      imagerestore(ImageListBriefing);
      showpicture = 1;
    } catch (const FileError& e) {
      reporterror(e);
    }
  };

  auto runblock = [&] {
    lines.next();
    for (;;) {
      // The line read after a text or a picture is tested against every
      // command, so two texts in a row both show.
      if (lines.line() == "DISPLAYTEXT" || lines.line() == "SHOWPICTURE") {
        if (lines.line() == "DISPLAYTEXT")
          displaytextcommand();
        else
          showpicturecommand();
        lines.next();
        if (blockend(lines.line())) return;
        continue;
      }
      if (lines.line() == "SETPRESTIGE") missionprestige = addsaturated(missionprestige, lines.value());
      shipcommands(run);
      if (lines.line() == "SETFLEETWAYPOINTX") fleetwaypointx = lines.value() / static_cast<double>(meritko) + originx;
      if (lines.line() == "SETFLEETWAYPOINTY") fleetwaypointy = lines.value() / static_cast<double>(meritko) + originy;
      if (lines.line() == "ADDSHIP") addshipcommand(run);
      if (blockend(lines.line())) return;
      lines.next();
    }
  };

  // The line that ends a block is not taken as an opener: reading goes on
  // with the line after it.
  do {
    lines.next();
    if ((lines.line() == "ONCOMPLETE" && outcome == 1) || (lines.line() == "ONFAIL" && outcome == 0)) runblock();
  } while (lines.line() != "ENDGOAL");
}
