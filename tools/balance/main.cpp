// The balance measurement's command line: plays the equal-cost battles of
// every pair of factions and the flagship duels in parallel child processes
// (the ship array is global: one battle to a process) and prints the tables.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/soak.h"
#include "balance.h"
#include "platform/app.h"

using namespace balance;

namespace {

const char usage[] =
    "usage: balance [--quick] [--picks N] [--duel-seeds N] [--seed N] [--jobs N]\n"
    "Plays fleets of 7200..8400 prestige, each a seeded random pick of a faction's\n"
    "fighting classes, for every pair of factions: --picks picks a pair (16; 4 with\n"
    "--quick), each fleet on both sides, 9000 ticks, side 1 led by an idle transport\n"
    "so the AI flies every fighting ship; the side with more prestige alive wins.\n"
    "Then duels: each class as the player's ship, flown by nobody, against each\n"
    "other faction's class nearest its price (within 20 %), --duel-seeds times (2;\n"
    "1 with --quick), timed from the first hit. --jobs: processes at once (all cores).\n";

constexpr int32_t lowcost = 7200, highcost = 8400;
constexpr int battleticks = 9000;
// At 0.033 s a tick these are 99 s and 59.4 s. The second is also the life credited to a flagship
// that survives.
constexpr int duelticks = 3000, duelafterhit = 1800;  // 60 s after the first hit is plenty
constexpr double duelaim = 20;                        // seconds

// A jobs value of 0 means not given: main puts the processor count there, and the command line
// accepts nothing below 1.
struct Settings {
  int picks = 16, duelseeds = 2, jobs = 0;
  uint32_t seed = 1;
};

// The whole text must be a decimal number: "12x" fails because end stops at the x, "" because end
// never moves. A number too big for long comes back as the largest long and fails the range test.
// value is written even on failure.
bool number(const char* text, long low, long high, long& value) {
  char* end = nullptr;
  value = std::strtol(text, &end, 10);
  return end != text && *end == 0 && value >= low && value <= high;
}

// Runs work(i) for every i below count in child processes, at most jobs at
// once, and gives back each one's line; a child that failed gives "error ...".
std::vector<std::string> inchildren(int count, int jobs, const std::function<std::string(int)>& work,
                                    const char* what) {
  // Results are stored by job number, so the order in which children finish does not matter to the
  // caller.
  std::vector<std::string> out(static_cast<size_t>(count));
  std::map<pid_t, std::pair<int, int>> running;  // pid: job, read end
  int next = 0, done = 0;
  const bool progress = isatty(STDERR_FILENO) == 1;
  // Text still buffered at a fork would be copied into the child, which could print it a second
  // time.
  std::cout.flush();
  while (done < count) {
    while (next < count && static_cast<int>(running.size()) < jobs) {
      int fds[2];
      if (pipe(fds) != 0) throw std::runtime_error("no pipe");
      pid_t pid = fork();
      if (pid < 0) throw std::runtime_error("no fork");
      if (pid == 0) {
        close(fds[0]);
        std::string line;
        try {
          app::DummyDrivers drivers;
          if (!app::init("Voidfront balance")) throw std::runtime_error("no SDL");
          // The child has its own copy of next, which still holds this job's number because the
          // parent counts up only after the fork.
          line = work(next);
        } catch (const std::exception& e) {
          line = std::string("error ") + e.what();
        }
        line += "\n";
        // write may take only part of the line, so the rest is offered again until all of it is
        // gone or an error ends the loop.
        for (size_t at = 0; at < line.size();) {
          ssize_t n = write(fds[1], line.data() + at, line.size() - at);
          if (n <= 0) break;
          at += static_cast<size_t>(n);
        }
        // _exit skips the exit handlers and the flushing of buffers inherited from the parent, and
        // keeps the child out of the parent's loop.
        _exit(0);
      }
      // The parent must give up its write end, or the read loop below would never see the end of
      // the data. Doing it before the next fork also keeps later children from inheriting it.
      close(fds[1]);
      running[pid] = {next++, fds[0]};
    }
    int status = 0;
    // Whichever child ends first frees a place for the next job. Its exit status is not looked at:
    // a child that died early shows by its empty line.
    pid_t pid = wait(&status);
    auto found = running.find(pid);
    if (found == running.end()) continue;
    auto [job, fd] = found->second;
    running.erase(found);
    std::string line;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) line.append(buffer, static_cast<size_t>(n));
    close(fd);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    out[static_cast<size_t>(job)] = line.empty() ? "error the child ended without a result" : line;
    ++done;
    if (progress) std::cerr << "\r" << what << ": " << done << " of " << count << std::flush;
  }
  if (progress) std::cerr << "\n";
  return out;
}

// Each part is folded into the hash of those before it, so their order counts and a part of 0
// still advances it. Callers put 1, 2 or 3 after the user's seed to keep the draws for fleets,
// battles and duels apart.
uint64_t mix(std::initializer_list<uint64_t> parts) {
  uint64_t h = 0;
  for (uint64_t p : parts) h = SoakRandom(h ^ (p * 0x9E3779B97F4A7C15ull)).next();
  return h;
}

// fleeta belongs to faction a whichever side it plays on; only swapped tells the sides.
struct Battle {
  int a, b, pick;
  bool swapped;  // faction b on side 1
  std::vector<int> fleeta, fleetb;
  uint32_t seed;
};

// The class pointers lead into the factions' vectors, which must stay unchanged while the list is
// in use.
struct Duel {
  int faction, enemyfaction;
  const ShipClass *flagship, *enemy;
  uint32_t seed;
};

std::string percent(double share) {
  char b[16];
  std::snprintf(b, sizeof b, "%5.1f %%", 100 * share);
  return b;
}

// Only the first error is printed, but a single one makes the caller drop the whole table.
bool failed(const std::vector<std::string>& lines) {
  bool any = false;
  for (const std::string& l : lines)
    if (l.rfind("error", 0) == 0 && !any) {
      std::cerr << "balance: " << l << "\n";
      any = true;
    }
  return any;
}

// Six factions make 15 pairs, so 16 picks with both side orders come to 480 battles, and --quick's
// 4 picks to 120.
int battles(const Settings& s, const std::vector<Faction>& factions) {
  std::vector<Battle> list;
  for (int a = 0; a < factioncount; ++a)
    for (int b = a + 1; b < factioncount; ++b)
      for (int k = 0; k < s.picks; ++k) {
        // Each pair draws fleets of its own, so a faction's share does not
        // rest on a few lucky or unlucky picks.
        const uint64_t pair = uint64_t(a * factioncount + b);
        std::vector<int> fa = pickfleet(factions[a], mix({s.seed, 1, pair, uint64_t(a), uint64_t(k)}), lowcost, highcost, 8);
        std::vector<int> fb = pickfleet(factions[b], mix({s.seed, 1, pair, uint64_t(b), uint64_t(k)}), lowcost, highcost, 8);
        if (fa.empty() || fb.empty()) throw std::runtime_error("no fleet of the cost for " + factions[a].name);
        // The same two fleets meet twice with sides exchanged, so an advantage of one side falls
        // to both factions. The two battles have different seeds, as swapped is part of the mix.
        for (bool swapped : {false, true})
          list.push_back({a, b, k, swapped, fa, fb, uint32_t(mix({s.seed, 2, uint64_t(a), uint64_t(b), uint64_t(k), swapped}))});
      }
  std::vector<std::string> lines = inchildren(static_cast<int>(list.size()), s.jobs, [&](int i) {
    const Battle& t = list[static_cast<size_t>(i)];
    BattleResult r = t.swapped ? playbattle(t.fleetb, t.fleeta, t.seed, battleticks)
                               : playbattle(t.fleeta, t.fleetb, t.seed, battleticks);
    return std::to_string(r.alive1) + " " + std::to_string(r.alive2) + " " + std::to_string(r.ticks);
  }, "battles");
  if (failed(lines)) return 1;

  // wins[x][y] holds x's points against y. Each battle shares out one point, so wins[x][y] and
  // wins[y][x] add up to the games of the pair.
  double wins[factioncount][factioncount]{}, games[factioncount][factioncount]{};
  double length = 0;
  int undecided = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const Battle& t = list[i];
    std::istringstream in(lines[i]);
    int32_t alive1 = 0, alive2 = 0;
    int ticks = 0;
    in >> alive1 >> alive2 >> ticks;
    // Turns sides back into factions: in a swapped battle ending 3000 to 1200, a has 1200 and b
    // 3000, so b gets the point. Equal prestige, also 0 to 0, gives each half.
    int32_t a = t.swapped ? alive2 : alive1, b = t.swapped ? alive1 : alive2;
    double share = a > b ? 1 : a == b ? 0.5 : 0;
    wins[t.a][t.b] += share;
    wins[t.b][t.a] += 1 - share;
    games[t.a][t.b] += 1;
    games[t.b][t.a] += 1;
    length += ticks * secondspertick;
    // Such a battle reached the tick limit; it has been scored by prestige above all the same.
    if (alive1 > 0 && alive2 > 0) ++undecided;
  }
  std::printf("Battles: fleets of %d..%d prestige, %d picks a pair on both sides (%d battles a pair), %d ticks\n\n",
              lowcost, highcost, s.picks, 2 * s.picks, battleticks);
  std::printf("%-10s %8s\n", "faction", "wins");
  for (int a = 0; a < factioncount; ++a) {
    double w = 0, g = 0;
    for (int b = 0; b < factioncount; ++b) w += wins[a][b], g += games[a][b];
    std::printf("%-10s %s\n", factions[a].name.c_str(), percent(g > 0 ? w / g : 0).c_str());
  }
  std::printf("\nWins of the row's faction against the column's:\n%-10s", "");
  for (int b = 0; b < factioncount; ++b) std::printf(" %9.9s", factions[b].name.c_str());
  std::printf("\n");
  for (int a = 0; a < factioncount; ++a) {
    std::printf("%-10s", factions[a].name.c_str());
    for (int b = 0; b < factioncount; ++b)
      std::printf(" %9s", a == b ? "-" : percent(wins[a][b] / games[a][b]).c_str());
    std::printf("\n");
  }
  std::printf("\nMean battle length %.1f s; %d of %zu battles undecided at the end\n\n", length / list.size(),
              undecided, list.size());
  return 0;
}

int duels(const Settings& s, const std::vector<Faction>& factions) {
  std::vector<Duel> list;
  for (int a = 0; a < factioncount; ++a)
    for (const ShipClass& x : factions[a].classes)
      for (int b = 0; b < factioncount; ++b) {
        // A flagship priced 5000 is matched only with an enemy of 4000 to 6000. Without one, or
        // against its own faction, y is null and the loop below adds no duel.
        const ShipClass* y = b == a ? nullptr : nearestinprice(factions[b], x.price, 0.2);
        for (int k = 0; y && k < s.duelseeds; ++k)
          list.push_back({a, b, &x, y, uint32_t(mix({s.seed, 3, uint64_t(x.type), uint64_t(y->type), uint64_t(k)}))});
      }
  std::vector<std::string> lines = inchildren(static_cast<int>(list.size()), s.jobs, [&](int i) {
    const Duel& d = list[static_cast<size_t>(i)];
    DuelResult r = playduel(d.flagship->type, d.enemy->type, d.seed, duelticks, duelafterhit);
    return std::to_string(r.firsthit) + " " + std::to_string(r.destroyed);
  }, "duels");
  if (failed(lines)) return 1;

  // The shortest life of each flagship and enemy over the seeds.
  struct Life {
    // Points into list, which no longer grows once the lives are collected.
    const Duel* duel;
    double seconds;  // from the first hit; past the limit: not lost
    bool lost;
  };
  std::map<std::pair<int, int>, Life> lives;
  int neverhit = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    std::istringstream in(lines[i]);
    int firsthit = -1, destroyed = -1;
    in >> firsthit >> destroyed;
    // A duel without a hit has no starting point for a life, so it is only counted and stays out
    // of the table.
    if (firsthit < 0) {
      ++neverhit;
      continue;
    }
    // A hit at tick 500 and loss at 1100 give 600 ticks, or 19.8 s, just under the aim.
    Life l{&list[i], (destroyed >= 0 ? destroyed - firsthit : duelafterhit) * secondspertick, destroyed >= 0};
    auto key = std::make_pair(list[i].flagship->type, list[i].enemy->type);
    auto found = lives.find(key);
    // Keeping the smallest value leaves one entry for each flagship and enemy, however many seeds
    // were played.
    if (found == lives.end() || l.seconds < found->second.seconds) lives[key] = l;
  }
  std::printf("Duels: each class as the player's ship, flown by nobody, against each other faction's class\n"
              "nearest its price (within 20 %%), %d seeds; the flagship's life from the first hit\n\n",
              s.duelseeds);
  std::printf("%-10s %7s %9s %9s\n", "flagship", "duels", "shortest", "under 20 s");
  std::vector<Life> all;
  for (const auto& [key, l] : lives) all.push_back(l);
  std::sort(all.begin(), all.end(), [](const Life& p, const Life& q) { return p.seconds < q.seconds; });
  for (int a = 0; a < factioncount; ++a) {
    // n counts pairs of flagship and enemy that saw a hit, not single duels, since the seeds are
    // already merged.
    int n = 0, under = 0;
    double shortest = 1e9;
    for (const Life& l : all)
      if (l.duel->faction == a) ++n, under += l.seconds < duelaim, shortest = std::min(shortest, l.seconds);
    std::printf("%-10s %7d %8.1f s %9d\n", factions[a].name.c_str(), n, n ? shortest : 0.0, under);
  }
  std::printf("\nThe shortest lives:\n");
  for (size_t i = 0; i < all.size() && i < 12; ++i)
    std::printf("  %5.1f s  %s (%d) against %s (%d)\n", all[i].seconds, all[i].duel->flagship->name.c_str(),
                all[i].duel->flagship->price, all[i].duel->enemy->name.c_str(), all[i].duel->enemy->price);
  if (neverhit > 0) std::printf("%d duels saw no hit in %d ticks\n", neverhit, duelticks);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Settings s;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    long v = 0;
    if (a == "--help") {
      std::cout << usage;
      return 0;
    } else if (a == "--quick") {
      // Options apply in the order given, so a --picks after --quick overrides the 4, while one
      // before it is lost.
      s.picks = 4;
      s.duelseeds = 1;
    } else if (i + 1 < argc && number(argv[i + 1], 1, 1000000, v) &&
               (a == "--picks" || a == "--duel-seeds" || a == "--seed" || a == "--jobs")) {
      ++i;
      if (a == "--picks") s.picks = static_cast<int>(v);
      else if (a == "--duel-seeds") s.duelseeds = static_cast<int>(v);
      else if (a == "--seed") s.seed = static_cast<uint32_t>(v);
      else s.jobs = static_cast<int>(v);
    } else {
      // A known option with a missing, malformed or out-of-range value also ends up here.
      std::cerr << "balance: bad argument \"" << a << "\"\n" << usage;
      return 2;
    }
  }
  // sysconf gives -1 when it cannot tell, which max turns into one process.
  if (s.jobs == 0) s.jobs = std::max(1, static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
  try {
    std::vector<Faction> factions = readfactions();
    // Duels run only if the battles returned 0, and || makes the exit code 0 or 1; 2 is kept for
    // bad arguments.
    return battles(s, factions) || duels(s, factions);
  } catch (const std::exception& e) {
    std::cerr << "balance: " << e.what() << "\n";
    return 1;
  }
}
