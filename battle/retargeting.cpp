// Automatic re-targeting: every ship and fighter whose target died gets the
// next one in the same tick, the player's ship included. Runs right after the
// end-of-battle flags, which tell which searches can find anything.
#include <algorithm>

#include "app/form.h"
#include "battle/classnames.h"
#include "platform/gamemath.h"

namespace {

// A dead target is one whose slot holds no ship any more, too.
bool targetdead(const Tlod& s) {
  const Tlod* t = targetship(s);
  return !t || t->hull <= 0;
}

struct Retargeting {
  TForm1& form;
  int count = std::min<int>(form.lodecount, maxlode);

  Tlod* at(int i) const { return shipat(i, count); }
  // w is the index the walk wraps to: 2 keeps the player's side off its own
  // ship.
  void step(Tlod& s, int w) const {
    s.targetindex = static_cast<uint8_t>(s.targetindex + 1 > count ? w : s.targetindex + 1);
  }
  bool far(const Tlod& s, const Tlod* c) const {
    return c && pointdistance(s.x, s.y, c->x, c->y) > 6000.0 / meritko;
  }
  bool bothsides() const { return form.noplayerships == 0 && form.noenemyships == 0; }
  bool fighterswanted(const Tlod& s) const {
    return (s.side == 1 && form.noenemyships == 1 && form.noenemyfighters == 0) ||
           (s.side == 2 && form.noplayerships == 1 && form.noplayerfighters == 0);
  }

  // Two rounds of the array visit every candidate; a walk that still finds
  // none gives up and leaves the old target.
  void shipsearch(Tlod& s, int own, int w, bool skipfar) const {
    const uint8_t entry = s.targetindex;
    for (int tries = 2 * count; tries > 0; --tries) {
      stopbeams(s);
      step(s, w);
      const Tlod* c = at(s.targetindex);
      if (s.targetindex == own || !c || c->hull <= 0 || (skipfar && far(s, c))) step(s, w);
      if (far(s, at(s.targetindex))) form.nejblizsinepritel(s);
      const Tlod* t = at(s.targetindex);
      if (t && t->hull > 0 && t->side != s.side) {
        s.target = lodeslot(s.targetindex);
        return;
      }
    }
    s.targetindex = entry;
  }

  // Walks the carriers' fighter slots from where the last search stopped and
  // stops at the first used one, a target or not; the next search goes on
  // from there.
  void fightersearch(Tlod& s, int w) const {
    stopbeams(s);
    if ((s.side == 1 && form.noenemyfighters == 1) || (s.side == 2 && form.noplayerfighters == 1)) return;
    int j = s.targetfighter;
    for (int tries = 2 * count * (maxfighters + 1); tries > 0; --tries) {
      Tlod* carrier = at(s.targetindex);
      ++j;
      if (!carrier || carrier->fightercapacity == 0 || j > carrier->fightercapacity || j > maxfighters) {
        step(s, w);
        j = 0;
        continue;
      }
      if (carrier->fighterused[j] != 1 || !carrier->fighters[j]) continue;
      if (carrier->fighters[j]->hull > 0 && carrier->side != s.side) s.target = &carrier->fighters[j];
      break;
    }
    s.targetfighter = static_cast<uint8_t>(j);
  }

  void player(Tlod& p) const {
    if (!targetdead(p)) return;
    if (form.noenemyships == 0) {
      stopbeams(p);
      const uint8_t entry = p.targetindex;
      step(p, 2);
      const Tlod* c = at(p.targetindex);
      bool found = c && c->hull >= 1 && c->side != 1;
      for (int tries = 2 * count; tries > 0 && !found; --tries) {
        step(p, 2);
        c = at(p.targetindex);
        found = c && c->hull > 0 && c->side == 2;
      }
      if (found) {
        p.target = lodeslot(p.targetindex);
        return;
      }
      p.targetindex = entry;
      return;
    }
    if (form.noenemyfighters != 0) return;
    for (int i = 2; i <= count; ++i) {
      bool used = false;
      if (lode[i]) eachfighter(*lode[i], [&](Tlod&) { used = true; });
      if (used) return fightersearch(p, 2);
    }
  }

  void run() const {
    Tlod* p = at(1);
    if (!p) return;
    player(*p);
    // The player's fighters look for enemy fighters as soon as the enemy has
    // no ships, whoever else is left.
    eachfighter(*p, [&](Tlod& f) {
      if (targetdead(f) && f.hull > 0 && form.noplayerfighters == 0 && form.noenemyships == 0)
        shipsearch(f, 1, 2, false);
      if ((f.side == 1 && form.noenemyships == 1) || (f.side == 2 && form.noplayerships == 1)) fightersearch(f, 1);
    });
    for (int i = 2; i <= count; ++i) {
      Tlod* s = lode[i];
      if (!s) continue;
      if (targetdead(*s) && s->hull > 0 && bothsides()) shipsearch(*s, i, 1, false);
      if (fighterswanted(*s)) fightersearch(*s, 1);
      eachfighter(*s, [&](Tlod& f) {
        if (targetdead(f) && f.hull > 0 && bothsides()) shipsearch(f, i, 1, false);
        if (fighterswanted(f)) fightersearch(f, 1);
      });
      if (s->classname == cloakfirer && bothsides()) {
        stopbeams(*s);
        form.nejblizsinepritel(*s);
      }
      if (alwaysretargets(s->classname) && s->hull > 0 && s->aitimer <= 0 && bothsides()) shipsearch(*s, i, 1, true);
    }
  }
};

}  // namespace

void TForm1::retargeting() { Retargeting{*this}.run(); }
