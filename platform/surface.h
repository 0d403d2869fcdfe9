#pragma once
// The 16-bit back surface, its canvas and sprite drawing.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gamemath.h"
#include "platform/imagelist.h"

// Display mode: the back surface's size. Re-initialising keeps every picture
// list drawable.
void drawinitialize(int width, int height);
int surfacewidth();
int surfaceheight();
uint16_t* surfacepixels();  // RGB 565, row by row, surfacewidth() per row
uint16_t to565(TColor c);
TColor from565(uint16_t p);

// Off, the drawing calls and the page flip leave the screen as it is, so the
// benchmark can time a battle's tick without its drawing. On by default.
void surfacedrawing(bool on);
bool surfacedrawingon();

void surfacefill(TColor color);
// Presents the frame by copying the back surface (which keeps its content).
void pageflip();
// The frame as the player sees it, at the back surface's size: the back
// surface with the visible text boxes over it.
std::vector<uint16_t> presentedpixels();

// Canvas of the back surface.
enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2 };
struct TFont {
  std::string Name = "default";
  int Size = 8;  // points at 96 dots per inch; negative: pixels
  TColor Color = 0;
  uint8_t Style = 0;  // TFontStyle bits
};
struct TPen {
  TColor Color = 0;
  int Width = 1;
};
struct TBrush {
  TColor Color = 16777215;
};
struct TCanvas {
  TFont Font;
  TPen Pen;
  TBrush Brush;
};
TCanvas& surfacecanvas();
void canvasrelease();
void canvasmoveto(int x, int y);
void canvaslineto(int x, int y);  // the end point itself is not drawn
// Arc and pie inside the box x1,y1 - x2,y2, counter-clockwise from the ray
// towards (x3,y3) to the ray towards (x4,y4).
void canvasarc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
void canvaspie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
void canvasellipse(int x1, int y1, int x2, int y2);    // right and bottom excluded
void canvasrectangle(int x1, int y1, int x2, int y2);  // right and bottom excluded
void canvaspixel(int x, int y, TColor color);
void canvastextout(int x, int y, const std::string& text);  // Windows-1250 bytes
int canvastextwidth(const std::string& text);
int canvastextheight(const std::string& text);

// Sprites. Frames are cut left to right, then top to bottom; a frame past the
// last draws nothing. Alpha 0..255 blends in steps of 8 (16-bit colour shows
// no finer ones); 0 draws nothing, 255 is opaque.
void spritedraw(TPictureCollectionItem* item, int x, int y, int frame);
void spritedrawalpha(TPictureCollectionItem* item, int left, int top, int right, int bottom, int frame, int alpha);
void spritedrawrotated(TPictureCollectionItem* item, int x, int y, int w, int h, int frame, double cx, double cy,
                       int angle);
void spritedrawrotatedalpha(TPictureCollectionItem* item, int x, int y, int w, int h, int frame, double cx,
                            double cy, int angle, int alpha);
