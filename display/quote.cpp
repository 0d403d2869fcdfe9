// The quote screen: the battle field as set up, standing still, under a
// quotation and the prompt that Enter answers.
#include "app/form.h"
#include "battle/framedraw.h"
#include "battle/lod.h"
#include "display/quote.h"
#include "platform/surface.h"

void TForm1::randomquote() {
  vykreslihvezdy();
  canvasrelease();
  drawmapobjects();
  for (int i = 1; i <= lodecount; ++i) {
    const Tlod* s = lode[i];
    if (s && s->hull > 0) drawsprite(ImageListShips, *s, s->x, s->y);
  }
  const Quotation& q = quotation(quotenumber);
  quoteline1 = q.line1;
  quoteline2 = q.line2;
  quoteauthor1 = q.author1;
  quoteauthor2 = q.author2;
  quotex = screenwidth == 800 ? 60 : 180;
  TCanvas& c = surfacecanvas();
  c.Brush.Color = 0;
  c.Font.Color = rgbcolor(0, 160, 255);
  c.Font.Size = 15;
  c.Font.Name = "haettenschweiler";
  c.Font.Style = fsItalic;
  canvastextout(quotex, 70, quoteline1);
  canvastextout(quotex, 90, quoteline2);
  c.Font.Style = 0;
  // Without a second line everything below moves up a row.
  const int shift = quoteline2.empty() ? 20 : 0;
  canvastextout(quotex, 110 - shift, quoteauthor1);
  canvastextout(quotex, 130 - shift, quoteauthor2);
  const int gaps = quoteline2.empty() + quoteauthor2.empty();
  canvastextout(quotex, 170 - 20 * gaps, "Press enter to continue...");
  canvasrelease();
}
