// The 22 sounds, synthesised: short tones, sweeps and filtered noise with soft
// envelopes, kept well below full scale so that many can play at once.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "art.h"
#include "gendata.h"

namespace gendata {
namespace {

constexpr double rate = soundrate;
using Wave = std::vector<double>;

Wave silence(double seconds) { return Wave(size_t(seconds * rate), 0.0); }

// A tone whose frequency follows f(t) and whose loudness follows env(t), t in 0..1.
Wave tone(double seconds, const std::function<double(double)>& f, const std::function<double(double)>& env,
          double harmonics = 0) {
  Wave w = silence(seconds);
  double phase = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    double t = double(i) / w.size();
    phase += 2 * M_PI * f(t) / rate;
    double v = std::sin(phase) + harmonics * std::sin(2 * phase) * 0.5 + harmonics * std::sin(3 * phase) * 0.25;
    w[i] = v * env(t) / (1 + harmonics * 0.75);
  }
  return w;
}

// White noise through a one-pole low-pass whose cut-off follows cut(t) (Hz).
Wave noise(double seconds, const std::function<double(double)>& cut, const std::function<double(double)>& env,
           uint64_t seed) {
  Wave w = silence(seconds);
  Rng rng(seed);
  double y = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    double t = double(i) / w.size();
    double a = 1 - std::exp(-2 * M_PI * cut(t) / rate);
    y += a * (rng.range(-1, 1) - y);
    w[i] = y * env(t) * 2.2;
  }
  return w;
}

Wave mix(std::initializer_list<std::pair<const Wave*, double>> parts) {
  size_t n = 0;
  for (const auto& p : parts) n = std::max(n, p.first->size());
  Wave w(n, 0.0);
  for (const auto& [part, gain] : parts)
    for (size_t i = 0; i < part->size(); ++i) w[i] += (*part)[i] * gain;
  return w;
}

// Envelopes: quick attack, then decay; a short fade-in avoids clicks.
std::function<double(double)> pluck(double attack, double decay) {
  return [=](double t) { return t < attack ? t / attack : std::exp(-(t - attack) * decay); };
}
std::function<double(double)> swell(double attack, double release) {
  return [=](double t) { return std::min({1.0, t / attack, (1 - t) / release}); };
}
std::function<double(double)> fixed(double f) {
  return [=](double) { return f; };
}
std::function<double(double)> glide(double from, double to) {
  return [=](double t) { return from * std::pow(to / from, t); };
}

// A beam: a held buzz of two detuned tones with a wobble, in the faction's own pitch.
Wave beam(double f, double wobble, double seconds, double harmonics) {
  auto env = swell(0.04, 0.25);
  Wave a = tone(seconds, [=](double t) { return f * (1 + 0.02 * std::sin(t * wobble * 2 * M_PI)); }, env, harmonics);
  Wave b = tone(seconds, [=](double) { return f * 1.503; }, env, harmonics * 0.5);
  Wave n = noise(seconds, fixed(f * 4), env, uint64_t(f));
  return mix({{&a, 0.55}, {&b, 0.25}, {&n, 0.12}});
}

// The cloak: a tone and airy noise sliding together, up or down.
Wave shimmer(double from, double to, uint64_t seed) {
  Wave tonepart = tone(1.0, glide(from, to), swell(0.1, 0.5), 0.3);
  Wave air = noise(1.0, glide(from * 2, to * 3.3), swell(0.1, 0.5), seed);
  return mix({{&tonepart, 0.5}, {&air, 0.3}});
}

void write(const std::filesystem::path& root, std::string_view name, const Wave& w, double gain, bool looped) {
  std::vector<int16_t> samples(w.size());
  const double fade = 0.01 * rate;  // a one-shot starts and ends at rest: no click
  for (size_t i = 0; i < w.size(); ++i) {
    double v = std::tanh(w[i] * gain) * 0.8;  // soft limit, headroom for mixing
    if (!looped) v *= std::min({1.0, i / fade, (w.size() - 1 - i) / fade});
    samples[i] = int16_t(std::lround(v * 32767));
  }
  savewav(root / "sounds" / (std::string(name) + ".wav"), samples, soundrate);
}

// The hum loops seamlessly: every partial completes a whole number of cycles.
Wave tractorhum() {
  const double seconds = 1.0;
  Wave w = silence(seconds);
  const double partials[][2] = {{60, 0.5}, {120, 0.3}, {181, 0.12}, {240, 0.1}};
  for (size_t i = 0; i < w.size(); ++i) {
    double t = i / rate;
    double throb = 0.8 + 0.2 * std::sin(2 * M_PI * 3 * t);
    for (const auto& p : partials) w[i] += p[1] * std::sin(2 * M_PI * p[0] * t) * throb;
  }
  return w;
}

}  // namespace

void gensounds(const std::filesystem::path& root) {
  auto out = [&](std::string_view name, const Wave& w, double gain = 1) {
    write(root, name, w, gain, name == "tractor");
  };

  Wave whoosh = noise(0.7, glide(3000, 400), pluck(0.03, 5), 1);
  Wave thump = tone(0.7, glide(320, 70), pluck(0.01, 7));
  out("Photonsnd", mix({{&whoosh, 0.6}, {&thump, 0.7}}));
  out("Stralor", beam(220, 6, 1.2, 0.6));
  out("Edisruptor", beam(150, 11, 1.2, 1.0));
  out("Vdisruptor", beam(110, 17, 1.2, 1.2));
  out("Obeam", beam(330, 4, 1.2, 0.3));
  out("Xbeam", beam(175, 23, 1.2, 0.8));
  out("Hbeam", beam(260, 9, 1.2, 0.5));
  out("Pulse", tone(0.22, glide(1400, 300), pluck(0.01, 9), 0.4));

  Wave fizz = noise(0.4, glide(5000, 1500), pluck(0.01, 8), 2);
  Wave ring = tone(0.4, fixed(880), pluck(0.005, 10));
  out("HitShield", mix({{&fizz, 0.5}, {&ring, 0.35}}));
  Wave clank = tone(0.35, fixed(420), pluck(0.002, 14), 1.2);
  Wave grit = noise(0.35, fixed(2500), pluck(0.002, 18), 3);
  out("HitArmour", mix({{&clank, 0.6}, {&grit, 0.5}}));
  Wave crunch = noise(0.5, glide(1800, 300), pluck(0.005, 8), 4);
  Wave knock = tone(0.5, glide(160, 60), pluck(0.005, 9));
  out("HitHull", mix({{&crunch, 0.7}, {&knock, 0.7}}));
  out("tractor", tractorhum(), 0.9);

  Wave blast = noise(1.8, glide(2500, 120), pluck(0.01, 3.2), 5);
  Wave rumble = tone(1.8, glide(90, 35), pluck(0.02, 3));
  out("Exploze", mix({{&blast, 0.9}, {&rumble, 0.6}}), 1.3);

  out("Beep", tone(0.08, fixed(1320), swell(0.1, 0.3)), 0.5);
  Wave low1 = tone(0.3, fixed(220), swell(0.05, 0.2), 0.6);
  out("Notavailable", low1, 0.6);
  Wave c1 = tone(0.22, [](double t) { return t < 0.45 ? 660.0 : 990.0; }, swell(0.05, 0.2));
  out("Confirm", c1, 0.5);
  out("Back", tone(0.22, [](double t) { return t < 0.45 ? 880.0 : 587.0; }, swell(0.05, 0.2)), 0.5);

  out("CloakEngaged", shimmer(300, 1200, 6));
  out("CloakDisengaged", shimmer(1200, 300, 7));

  Wave rise = tone(1.6, glide(120, 900), swell(0.3, 0.15), 0.8);
  Wave rush = noise(1.6, glide(300, 6000), swell(0.5, 0.1), 8);
  out("WarpIn", mix({{&rise, 0.5}, {&rush, 0.4}}));
  Wave fall = tone(1.2, glide(900, 110), pluck(0.02, 3), 0.8);
  Wave burst = noise(1.2, glide(6000, 300), pluck(0.01, 4), 9);
  out("WarpOut", mix({{&fall, 0.5}, {&burst, 0.45}}));

  // Three pings, each with a falling echo.
  Wave sweep = silence(1.3);
  for (int k = 0; k < 3; ++k) {
    Wave ping = tone(0.45, glide(1500, 1100), pluck(0.01, 7));
    size_t at = size_t(k * 0.4 * rate);
    for (size_t i = 0; i < ping.size() && at + i < sweep.size(); ++i) sweep[at + i] += ping[i] * (1 - 0.25 * k);
  }
  out("SensorSweep", sweep, 0.6);
}

}  // namespace gendata
