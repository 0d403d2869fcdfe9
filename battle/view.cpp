// The battle view: display mode, zoom and the world's movement around the
// player's ship, which always stays at the view centre. Every position is a
// screen coordinate of the current zoom, so these routines are the only places
// where the frame of reference changes.
#include "battle/view.h"

#include <algorithm>

#include "app/form.h"
#include "battle/lod.h"
#include "platform/surface.h"

// Keeps the battle in screen coordinates of the current zoom, so each change of view rewrites the
// stored positions. The paths differ in how: zmenmeritko scales about centerx, centery,
// odectinepritel adds the tick's scroll vector and then moves the ships, and prepoctiobjekty adds
// a plain offset. fullscreen sets the centre that the scaling turns on, so a mode change must be
// complete before the next zoom. Slot 1 of lode is the player's ship, which the shifting loops
// leave in place while its shots and fighters move.
uint8_t meritko = 1;
int32_t radarscale = 64;
int32_t znaksize = 102, znakrowy = 5, slotrowy = 200, slotwidth = 70, slotheight = 50;
uint8_t arrowsize = 20;

namespace {

// The used fighters of a ship.

// Every torpedo and pulse shot in flight of one object.
template <class F>
void eachshot(Tlod& ship, F f) {
  // Visits every slot, whatever the bank's launchers or emitters say, and hands out references, so
  // the callback changes the stored shot itself.
  for (int k = 1; k <= 4; ++k) {
    torpedobank& t = ship.torpedobanks[k];
    for (int j = 1; j <= 12; ++j)
      for (int r = 1; r <= 5; ++r)
        if (t.inflight[j][r] == 1) f(t.shotx[j][r], t.shoty[j][r]);
    pulsebank& p = ship.pulsebanks[k];
    for (int j = 1; j <= 12; ++j)
      for (int r = 1; r <= 5; ++r)
        if (p.inflight[j][r] == 1) f(p.shotx[j][r], p.shoty[j][r]);
  }
}

void shiftshots(Tlod& ship, double dx, double dy) {
  eachshot(ship, [&](double& x, double& y) {
    x += dx;
    y += dy;
  });
}

void move(Tlod& ship, double divisor) {
  ship.x += bytecos(ship.course) * ship.speed / divisor;
  ship.y += bytesin(ship.course) * ship.speed / divisor;
}

// A missing picture gives size 0 instead of a null access.
int pictw(TDXImageList& list, int i) {
  TPictureCollectionItem* item = imageitem(list, i);
  return item ? itemwidth(item) : 0;
}
int picth(TDXImageList& list, int i) {
  TPictureCollectionItem* item = imageitem(list, i);
  return item ? itemheight(item) : 0;
}

}  // namespace

// With layout 1 it sets the editor metrics; with layout 0 it carries a running battle over to the
// new centre. The caller must then put ship 1 at centerx, centery, as displaykeys does.
void TForm1::fullscreen(int32_t width, int32_t height, uint8_t layout) {
  screenwidth = width;
  screenheight = height;
  drawinitialize(width, height);
  foreachlist([](TDXImageList& l) { imagerestore(l); });
  if (layout == 1) {
    znaksize = Round(screenwidth / 10.0);
    znakrowy = 5;
    slotrowy = 200;
    slotwidth = 70;
    slotheight = 50;
    arrowsize = 20;
    // 0.78125 is 800 / 1024. Rounded, the row 200 becomes 156, the slot 70 x 50 becomes 55 x 39
    // and the arrow 20 becomes 16. The values are reset just above, so repeated switches do not
    // shrink them further.
    if (screenwidth == 800) {
      znakrowy = Round(znakrowy * 0.78125);
      slotrowy = Round(slotrowy * 0.78125);
      slotwidth = Round(slotwidth * 0.78125);
      slotheight = Round(slotheight * 0.78125);
      arrowsize = static_cast<uint8_t>(Round(arrowsize * 0.78125));
    }
  }
  centerx = width / 2;
  // The centre lies half a panel height above mid-screen, which is the middle of the area the
  // panel leaves free.
  centery = height / 2 - picth(ImageListPanel, panelitem::general) / 2;
  if (layout == 0) {
    // The difference of the two view centres: 512 - 400 and 384 - 300.
    int c = screenwidth == 800 ? -1 : 1;
    // Shots of ship 1 move too, but its position does not, hence the different start of the next
    // loop. Going to 800 x 600, c is -1 and a ship at x 612, 100 right of the old centre 512,
    // lands on 500, 100 right of 400.
    for (int i = 1; i <= lodecount; ++i)
      if (lode[i]) shiftshots(*lode[i], 112.0 * c, 84.0 * c);
    for (int i = 2; i <= lodecount; ++i) {
      if (!lode[i]) continue;
      lode[i]->x += 112 * c;
      lode[i]->y += 84 * c;
    }
  }
  panelx = centerx - pictw(ImageListPanel, panelitem::general) / 2;
  panely = screenheight - picth(ImageListPanel, panelitem::general);
}

// f is the old zoom divisor over the new one, z the new divisor itself. Picture sizes are derived
// afresh from the image and z, so they gather no rounding error, while speeds, radii and shot
// positions are multiplied by f. The object's own position is left to rescaleposition.
void TForm1::rescaleobject(Tlod& s, double f, int z, bool fighter) {
  TDXImageList& pictures = fighter ? ImageListFighters : ImageListShips;
  s.width = pictw(pictures, s.imageindex) / z;
  s.height = picth(pictures, s.imageindex) / z;
  s.speed *= f;
  s.maxspeed *= f;
  s.minspeed *= f;
  s.basemaxspeed *= f;
  s.radius = Round(s.radius * f);
  s.torpedolife = Round(s.torpedolife * f);
  int torpedo = s.torpedotype >= 1 && s.torpedotype <= 2 ? s.torpedoimage[s.torpedotype] : -1;
  for (int k = 1; k <= 4; ++k) {
    // Swapped on purpose: the first field takes the height; drawing swaps back.
    s.torpedowidth[k] = picth(ImageListParticles, torpedo) / z;
    s.torpedoheight[k] = pictw(ImageListParticles, torpedo) / z;
    s.pulsewidth[k] = picth(ImageListParticles, s.pulsebanks[k].image) / z;
    s.pulseheight[k] = pictw(ImageListParticles, s.pulsebanks[k].image) / z;
  }
  // The view centre is the fixed point: with f 0.5, a shot 100 pixels right of it ends 50 pixels
  // right.
  auto scale = [&](double& x, double& y) {
    x = f * (x - centerx) + centerx;
    y = f * (y - centery) + centery;
  };
  for (int k = 1; k <= 4; ++k) {
    torpedobank& t = s.torpedobanks[k];
    t.torpedospeed *= f;
    // The counts come from the ship's data; the limits 12 and 5 keep the indexes inside the
    // arrays.
    for (int j = 1; j <= std::min<int>(t.launchers, 12); ++j) {
      t.mountradius[j] *= f;
      for (int r = 1; r <= std::min<int>(t.tubes[j], 5); ++r)
        if (t.inflight[j][r] == 1) scale(t.shotx[j][r], t.shoty[j][r]);
    }
  }
  for (int k = 1; k <= 4; ++k) {
    pulsebank& p = s.pulsebanks[k];
    p.shotspeed *= f;
    for (int j = 1; j <= std::min<int>(p.emitters, 12); ++j) {
      p.mountradius[j] *= f;
      for (int r = 1; r <= std::min<int>(p.cells[j], 5); ++r)
        if (p.inflight[j][r] == 1) scale(p.shotx[j][r], p.shoty[j][r]);
    }
  }
  for (int i = 1; i <= 20; ++i) s.beamradius[i] = Round(s.beamradius[i] * f);
}

// Lengths are only multiplied by f, whereas points are scaled about the centre. A ship standing
// exactly at the centre, as the player's does, therefore stays there.
void TForm1::rescaleposition(Tlod& s, double f) {
  auto aboutx = [&](double v) { return f * (v - centerx) + centerx; };
  auto abouty = [&](double v) { return f * (v - centery) + centery; };
  s.x = aboutx(s.x);
  s.y = abouty(s.y);
  for (int r = 1; r <= 3; ++r) s.traildist[r] = static_cast<uint8_t>(Round(s.traildist[r] * f));
  s.hitdistance = Round(s.hitdistance * f);
  s.warpx = Round(aboutx(s.warpx));
  s.warpy = Round(abouty(s.warpy));
  s.lasttargetx = Round(aboutx(s.lasttargetx));
  s.lasttargety = Round(abouty(s.lasttargety));
  for (int r = 1; r <= 3; ++r)
    for (int p = 1; p <= 16; ++p) {
      s.trailx[r][p] = Round(aboutx(s.trailx[r][p]));
      s.traily[r][p] = Round(abouty(s.traily[r][p]));
    }
}

// newz must not be 0, as it divides both f and the picture sizes. Going from zoom 1 to 2 gives f
// 0.5: distances halve and radarscale 64 becomes 32, so the radar still covers the same stretch of
// world. The caller sets meritko itself afterwards.
void TForm1::zmenmeritko(uint8_t newz, uint8_t keep) {
  double f = static_cast<double>(lastmeritko) / newz;
  auto aboutx = [&](double& v) { v = f * (v - centerx) + centerx; };
  auto abouty = [&](double& v) { v = f * (v - centery) + centery; };
  radarscale = Round(radarscale * f);
  for (int i = 1; i <= lodecount; ++i) {
    if (!lode[i]) continue;
    rescaleobject(*lode[i], f, newz, false);
    eachfighter(*lode[i], [&](Tlod& fighter) {
      rescaleobject(fighter, f, newz, true);
      rescaleposition(fighter, f);
    });
  }
  // A nonzero keep leaves these positions unscaled.
  if (keep == 0) {
    for (int k = 1; k <= mlhovinykinds; ++k) {
      aboutx(mlhovinyx[k]);
      abouty(mlhovinyy[k]);
    }
  }
  aboutx(waypointx);
  abouty(waypointy);
  aboutx(fleetwaypointx);
  abouty(fleetwaypointy);
  aboutx(originx);
  abouty(originy);
  for (int i = 1; i <= lodecount; ++i)
    if (lode[i]) rescaleposition(*lode[i], f);
  // Must come last: f is worked out from the old value, and the next zoom change starts from this
  // one.
  lastmeritko = newz;
}

// Advances the world by one tick, using the scroll vector that vykreslihvezdy stored, which is the
// player's motion reversed. With divisor 1 and both ships at speed 8 on course 0, sx is -8, and
// another ship at x 600 goes to 592 and back to 600: it keeps its distance.
void TForm1::odectinepritel() {
  const double sx = scrollx, sy = scrolly;
  waypointx += sx;
  waypointy += sy;
  fleetwaypointx += sx;
  fleetwaypointy += sy;
  originx += sx;
  originy += sy;
  for (int k = 1; k <= mlhovinykinds; ++k) {
    mlhovinyx[k] += sx;
    mlhovinyy[k] += sy;
  }
  // Ship 1 is the fixed point of the view, so only its fighters are scrolled and moved.
  if (lodecount >= 1 && lode[1]) {
    eachfighter(*lode[1], [&](Tlod& fighter) {
      fighter.x += sx;
      fighter.y += sy;
      move(fighter, enginedivisor(fighter));
      fighter.lasttargetx = Round(fighter.lasttargetx + sx);
      fighter.lasttargety = Round(fighter.lasttargety + sy);
    });
  }
  for (int i = 2; i <= lodecount; ++i) {
    if (!lode[i]) continue;
    Tlod& ship = *lode[i];
    ship.x += sx;
    ship.y += sy;
    eachfighter(ship, [&](Tlod& fighter) {
      fighter.x += sx;
      fighter.y += sy;
      fighter.lasttargetx = Round(fighter.lasttargetx + sx);
      fighter.lasttargety = Round(fighter.lasttargety + sy);
    });
    if (ship.enginedamage == 4) {
      move(ship, 1);
      eachfighter(ship, [&](Tlod& fighter) { move(fighter, 1); });
    } else {
      move(ship, enginedivisor(ship));
      eachfighter(ship, [&](Tlod& fighter) { move(fighter, enginedivisor(fighter)); });
    }
    // The heading, not the course, and the undivided speed.
    ship.hitx = Round(ship.hitx + sx + bytecos(ship.heading) * ship.speed);
    ship.hity = Round(ship.hity + sy + bytesin(ship.heading) * ship.speed);
    ship.warpx = Round(ship.warpx + sx);
    ship.warpy = Round(ship.warpy + sy);
    ship.lasttargetx = Round(ship.lasttargetx + sx);
    ship.lasttargety = Round(ship.lasttargety + sy);
  }
  // Shots get the scroll alone here, not their own flight. The loop starts at 1 because the
  // player's shots must drift with the world as well.
  for (int i = 1; i <= lodecount; ++i) {
    if (!lode[i]) continue;
    shiftshots(*lode[i], sx, sy);
    eachfighter(*lode[i], [&](Tlod& fighter) { shiftshots(fighter, sx, sy); });
  }
}

// Shifts the world without advancing any ship, for scrolling after the player's ship is lost.
// Calls add up: with UP and RIGHT held, viewscrollkeys makes three, for a total of -17, 17.
void TForm1::prepoctiobjekty(int32_t dx, int32_t dy) {
  for (int i = 1; i <= lodecount; ++i) {
    if (!lode[i]) continue;
    Tlod& ship = *lode[i];
    ship.lasttargetx += dx;
    ship.lasttargety += dy;
    shiftshots(ship, dx, dy);
    eachfighter(ship, [&](Tlod& fighter) {
      fighter.lasttargetx += dx;
      fighter.lasttargety += dy;
      shiftshots(fighter, dx, dy);
    });
  }
  waypointx += dx;
  waypointy += dy;
  fleetwaypointx += dx;
  fleetwaypointy += dy;
  originx += dx;
  originy += dy;
  for (int k = 1; k <= mlhovinykinds; ++k) {
    mlhovinyx[k] += dx;
    mlhovinyy[k] += dy;
  }
  if (lodecount >= 1 && lode[1]) {
    eachfighter(*lode[1], [&](Tlod& fighter) {
      fighter.x += dx;
      fighter.y += dy;
    });
  }
  for (int i = 2; i <= lodecount; ++i) {
    if (!lode[i]) continue;
    Tlod& ship = *lode[i];
    ship.x += dx;
    ship.y += dy;
    eachfighter(ship, [&](Tlod& fighter) {
      fighter.x += dx;
      fighter.y += dy;
    });
    ship.hitx += dx;
    ship.hity += dy;
    ship.warpx += dx;
    ship.warpy += dy;
    for (int r = 1; r <= 3; ++r)
      for (int p = 1; p <= 16; ++p) {
        ship.trailx[r][p] += dx;
        ship.traily[r][p] += dy;
      }
  }
  // Corrects by one screen size at most, which is enough while a step is smaller than the screen:
  // -10 on a width of 1024 becomes 1014.
  auto wrap = [](double& v, int size) {
    if (v < 0) v += size;
    if (v > size) v -= size;
  };
  for (int i = 1; i <= std::min<int>(hvezdycount, hvezdymax); ++i) {
    hvezdyx[i] += dx;
    hvezdyy[i] += dy;
    // The second layer takes a smaller share of the offset than the first, which keeps it looking
    // farther away.
    hvezdy2x[i] += 0.8 * dx;
    hvezdy2y[i] += 0.8 * dy;
    wrap(hvezdyx[i], screenwidth);
    wrap(hvezdyy[i], screenheight);
    wrap(hvezdy2x[i], screenwidth);
    wrap(hvezdy2y[i], screenheight);
  }
}
