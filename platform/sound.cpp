// The sound list over SDL2_mixer. Each playing copy of a sound holds one mixer
// channel. Without an audio device the list still keeps its copies, timed by
// the sounds' lengths, so the copy rules behave the same and nothing is heard.
#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app.h"
#include "platform/fileerror.h"
#include "platform/files.h"
#include "platform/quiet.h"

namespace {

constexpr int firstchannels = 16;
constexpr int maxchannels = 64;

struct Copy {
  int channel = -1;
  uint64_t seq = 0;    // start order over all sounds
  uint64_t endms = 0;  // without a device: when it stops
};

struct Item {
  std::string name;
  Mix_Chunk* chunk = nullptr;
  uint64_t lengthms = 0;
  bool looped = false;
  int maxplaying = 0;
  int volume = MIX_MAX_VOLUME;
  int asked = 0;  // hundredths of a decibel, as given
  std::vector<Copy> copies;  // oldest first
};

struct Mixer {
  bool tried = false;
  bool open = false;
  bool toldsilent = false;  // once a run, not at every failed open
  uint64_t seq = 0;
  std::vector<int> owner;        // item index per channel, -1 free
  std::vector<uint64_t> chanseq; // seq of the copy on each channel
  std::vector<Item> items;
};

Mixer& mx() {
  static Mixer m;
  return m;
}

void allocate(Mixer& m, int n) {
  Mix_AllocateChannels(n);
  m.owner.resize(n, -1);
  m.chanseq.resize(n, 0);
}

void openaudio() {
  Mixer& m = mx();
  if (m.tried) return;
  m.tried = true;
  {
    QuietStderr quiet;
    m.open = (SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) &&
             Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  }
  if (!m.open && !m.toldsilent) {
    m.toldsilent = true;
    std::fprintf(stderr, "no sound device found: the game plays silent\n");
  }
  if (!m.open) return;
  allocate(m, firstchannels);
}

bool valid(int item) { return item >= 0 && item < static_cast<int>(mx().items.size()); }

bool alive(int item, const Copy& c) {
  Mixer& m = mx();
  if (!m.open) return m.items[item].looped || app::nowms() < c.endms;
  return c.channel >= 0 && m.owner[c.channel] == item && m.chanseq[c.channel] == c.seq && Mix_Playing(c.channel);
}

void prune(int item) {
  auto& cs = mx().items[item].copies;
  cs.erase(std::remove_if(cs.begin(), cs.end(), [&](const Copy& c) { return !alive(item, c); }), cs.end());
}

// A free channel; more while the limit allows; else the oldest sound's.
int takechannel() {
  Mixer& m = mx();
  int n = static_cast<int>(m.owner.size());
  for (int ch = 0; ch < n; ++ch)
    if (!Mix_Playing(ch)) return ch;
  if (n < maxchannels) {
    allocate(m, std::min(maxchannels, n * 2));
    return n;
  }
  // A looped sound plays until it is stopped, so it gives way only to another
  // when every channel holds one.
  int oldest = -1, oldestloop = 0;
  for (int ch = 0; ch < n; ++ch) {
    int owner = m.owner[ch];
    bool looped = owner >= 0 && owner < static_cast<int>(m.items.size()) && m.items[owner].looped;
    if (looped) {
      if (m.chanseq[ch] < m.chanseq[oldestloop]) oldestloop = ch;
    } else if (oldest < 0 || m.chanseq[ch] < m.chanseq[oldest]) {
      oldest = ch;
    }
  }
  return oldest >= 0 ? oldest : oldestloop;
}

// Plays the item on the copy's channel from the start (a new channel when the
// copy has none) and makes it the newest copy.
void start(int item, Copy c) {
  Mixer& m = mx();
  Item& it = m.items[item];
  c.seq = ++m.seq;
  c.endms = app::nowms() + it.lengthms;
  if (m.open && it.chunk) {
    if (c.channel < 0) c.channel = takechannel();
    Mix_HaltChannel(c.channel);
    Mix_Volume(c.channel, it.volume);
    Mix_PlayChannel(c.channel, it.chunk, it.looped ? -1 : 0);
    m.owner[c.channel] = item;
    m.chanseq[c.channel] = c.seq;
  }
  it.copies.push_back(c);
}

uint64_t chunkms(const Mix_Chunk* chunk) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&freq, &format, &channels) || freq <= 0) return 0;
  uint64_t frame = static_cast<uint64_t>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
  return frame ? chunk->alen * 1000ull / (frame * freq) : 0;
}

uint32_t le32(std::string_view d, size_t at) {
  uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<uint8_t>(d[at + k]);
  return v;
}

uint32_t le16(std::string_view d, size_t at) {
  return static_cast<uint8_t>(d[at]) | static_cast<uint32_t>(static_cast<uint8_t>(d[at + 1])) << 8;
}

// What a game sound may be. The mixer converts every sound to its own rate
// before it plays: a few kilobytes at 1 Hz would become gigabytes.
constexpr uint32_t minrate = 8000, maxrate = 192000, maxsoundchannels = 8, maxseconds = 60;
constexpr uint64_t maxsoundbytes = 32u << 20;

// SDL takes a chunk's length from its header and allocates that much before
// reading it: a few bytes could ask for gigabytes. Every chunk must fit, and
// the sound must stay inside the rates and the length above.
std::string soundproblem(std::string_view d) {
  if (d.size() < 12 || d.substr(0, 4) != "RIFF" || d.substr(8, 4) != "WAVE") return "not a WAV sound";
  std::string_view format, data;
  for (size_t at = 12; at + 8 <= d.size();) {
    const uint32_t length = le32(d, at + 4);
    if (length > d.size() - at - 8) return "a chunk runs past the end of the sound";
    const std::string_view id = d.substr(at, 4), body = d.substr(at + 8, length);
    if (id == "fmt " && format.empty()) format = body;
    if (id == "data" && data.empty()) data = body;
    at += 8 + static_cast<size_t>(length) + (length & 1);
  }
  if (format.size() < 16) return "no sound format";
  uint32_t tag = le16(format, 0);
  if (tag == 0xFFFE && format.size() >= 26) tag = le16(format, 24);  // the extensible form names its own
  const uint32_t channels = le16(format, 2), rate = le32(format, 4);
  if (channels < 1 || channels > maxsoundchannels) return std::to_string(channels) + " channels";
  if (rate < minrate || rate > maxrate)
    return "a rate of " + std::to_string(rate) + " Hz, outside " + std::to_string(minrate) + ".." + std::to_string(maxrate);
  // The ADPCM kinds hold a sample in 4 bits: the most samples any data can give.
  const bool adpcm = tag == 0x0002 || tag == 0x0011;
  const uint64_t bits = adpcm ? 4 : std::max<uint32_t>(le16(format, 14), 4);
  const uint64_t frames = data.size() * 8 / (bits * channels);
  if (frames > uint64_t{maxseconds} * rate) return "longer than " + std::to_string(maxseconds) + " seconds";
  return {};
}

std::string readsound(const std::string& relativefile) {
  std::string bytes = files::readfile(relativefile, maxsoundbytes);
  const std::string problem = soundproblem(bytes);
  if (!problem.empty()) throw FileError(relativefile, 0, "cannot read the sound: " + problem);
  return bytes;
}

}  // namespace

int soundadd(const std::string& name, const std::string& relativefile, bool looped, int maxplaying) {
  openaudio();
  Mixer& m = mx();
  Item it;
  it.name = name;
  it.looped = looped;
  it.maxplaying = std::max(0, maxplaying);
  const std::string bytes = readsound(relativefile);
  auto memory = [&bytes] { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); };
  if (m.open) {
    it.chunk = Mix_LoadWAV_RW(memory(), 1);
    if (!it.chunk) throw FileError(relativefile, 0, std::string("cannot read the sound: ") + Mix_GetError());
    it.lengthms = chunkms(it.chunk);
  } else {
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV_RW(memory(), 1, &spec, &buf, &len))
      throw FileError(relativefile, 0, std::string("cannot read the sound: ") + SDL_GetError());
    uint64_t frame = static_cast<uint64_t>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    it.lengthms = frame && spec.freq ? len * 1000ull / (frame * spec.freq) : 0;
    SDL_FreeWAV(buf);
  }
  m.items.push_back(std::move(it));
  return static_cast<int>(m.items.size()) - 1;
}

int soundcount() { return static_cast<int>(mx().items.size()); }

void soundclear() {
  Mixer& m = mx();
  for (int i = 0; i < soundcount(); ++i) soundstop(i);
  for (Item& it : m.items)
    if (it.chunk) Mix_FreeChunk(it.chunk);
  m.items.clear();
  std::fill(m.owner.begin(), m.owner.end(), -1);
}

int soundfind(const std::string& name) {
  auto& items = mx().items;
  for (size_t i = 0; i < items.size(); ++i)
    if (SDL_strcasecmp(items[i].name.c_str(), name.c_str()) == 0) return static_cast<int>(i);
  return -1;
}

void soundvolume(int item, int v) {
  if (!valid(item)) return;
  double gain = std::pow(10.0, std::min(v, 0) / 2000.0);
  Item& it = mx().items[item];
  it.asked = v;
  it.volume = std::clamp(static_cast<int>(std::floor(gain * MIX_MAX_VOLUME + 0.5)), 0, MIX_MAX_VOLUME);
  if (!mx().open) return;
  prune(item);
  for (const Copy& c : it.copies) Mix_Volume(c.channel, it.volume);
}

int soundvolumeof(int item) { return valid(item) ? mx().items[item].asked : 0; }
int soundlevel(int item) { return valid(item) ? mx().items[item].volume : -1; }

void soundplay(int item) {
  if (!valid(item)) return;
  prune(item);
  Item& it = mx().items[item];
  bool room = !it.looped && (it.maxplaying == 0 || static_cast<int>(it.copies.size()) < it.maxplaying);
  if (it.copies.empty() || room) {
    start(item, Copy{});
    return;
  }
  // The looped sound's one copy, or the oldest copy, starts again.
  Copy oldest = it.copies.front();
  it.copies.erase(it.copies.begin());
  start(item, oldest);
}

void soundstop(int item) {
  if (!valid(item)) return;
  prune(item);
  Item& it = mx().items[item];
  if (mx().open)
    for (const Copy& c : it.copies) {
      Mix_HaltChannel(c.channel);
      mx().owner[c.channel] = -1;
    }
  it.copies.clear();
}

int soundplaying(int item) {
  if (!valid(item)) return 0;
  prune(item);
  return static_cast<int>(mx().items[item].copies.size());
}

bool soundavailable() {
  openaudio();
  return mx().open;
}

void soundclose() {
  Mixer& m = mx();
  soundclear();
  if (m.open) Mix_CloseAudio();
  if (m.tried && SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  m.open = false;
  m.tried = false;
  m.owner.clear();
  m.chanseq.clear();
}

void soundreset() {
  soundclose();
  mx().toldsilent = false;
}
