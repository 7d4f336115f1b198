// Memory over the player's road in a hidden window with the game's renderer and sound: the main
// menu, a level's task screen, the dress-up screen walked through every category (a full outfit),
// photo mode, the prize screen, the menu, the shop, the menu, the album and the menu again. After
// each room has settled it reports the process's resident memory, and what of it the game holds
// by kind: decoded pictures on the CPU side (package pictures, text pictures, skeleton images),
// textures (pictures of their own, render targets, atlas pages), skeleton data, sounds and
// voices, and the rest; at the end the peak over the road. Run it alone
// (--benchmark_filter=BM_RoadMemory/1; /2 plays the road twice) under `xvfb-run -a -s "-screen 0 1280x1024x24"`; without
// a display it plays on the software canvas. GAME_BENCH_PACKAGE names another asset pack;
// GAME_BENCH_SOFTWARE set plays it in the window with SDL's software renderer instead of GL;
// GAME_BENCH_TRACE set writes a line a frame to stderr (resident memory after and inside it,
// and the renderer's textures).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bench/bench_game.hpp"
#include "dressup/catalogue/scDrpGirlGetCategoryName.hpp"
#include "dressup/catalogue/wear_categories.hpp"
#include "dressup/level/level_file.hpp"
#include "dressup/photo/oDrpMainPhotoController.hpp"
#include "dressup/photo/oDrpMainPhotoNextBtn.hpp"
#include "dressup/screen/oDrpMainController.hpp"
#include "dressup/screen/oDrpMainThingsController.hpp"
#include "dressup/taskbar/oDrpMainNextTask.hpp"
#include "dressup/things/oDrpMainThingBtn.hpp"
#include "dressup/thingsbar/oDrpMainThingBar.hpp"
#include "engine/gfx/text.hpp"
#include "engine/sdl/sdl_audio.hpp"
#include "frame/rooms/obj_free_res.hpp"
#include "frame/rooms/obj_swap_room.hpp"
#include "frame/rooms/room_goto_ext.hpp"
#include "levels/album/oAlbumBackBtn.hpp"
#include "levels/album/oMenuAlbumBtn.hpp"
#include "levels/menu/oMenuSeriaBtn.hpp"
#include "levels/task/oDrpTaskNextBtn.hpp"
#include "shop/entry/obj_btnShop.hpp"
#include "shop/screen/obj_shopBtnBack.hpp"

namespace {

constexpr double kMb = 1024.0 * 1024.0;

// The resident memory of the process now, in bytes.
double residentBytes() {
  std::ifstream in("/proc/self/statm");
  long pages = 0, resident = 0;
  in >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// The resident bytes of the process's mappings by kind, from the kernel's map of the process:
// mapped files (code and data of the program and its libraries, the driver's among them), the
// main heap, and the other anonymous mappings (big blocks of their own, the heaps of other
// threads, the driver's own memory); the biggest of those alone.
struct Mappings {
  double files = 0, heap = 0, anonymous = 0, biggestAnonymous = 0;
  int anonymousCount = 0;
};

Mappings mappings() {
  std::ifstream in("/proc/self/smaps");
  std::string line;
  enum { kFile, kHeap, kAnon, kOther } kind = kOther;
  Mappings m;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string range, perms, offset, dev, inode, path;
    words >> range >> perms;
    if (range.find('-') != std::string::npos && perms.size() == 4 && range.back() != ':') {
      // "start-end perms offset dev inode [path]"
      words >> offset >> dev >> inode >> path;
      kind = path.empty() ? kAnon : path[0] == '/' ? kFile : path == "[heap]" ? kHeap : kOther;
    } else if (range == "Rss:") {
      const double bytes = std::stod(perms) * 1024;
      if (kind == kFile) m.files += bytes;
      if (kind == kHeap) m.heap += bytes;
      if (kind == kAnon && bytes > 0) {
        m.anonymous += bytes;
        m.biggestAnonymous = std::max(m.biggestAnonymous, bytes);
        ++m.anonymousCount;
      }
    }
  }
  return m;
}

// The peak resident memory since the last reset, in bytes (the kernel's high-water mark).
double peakResidentBytes() {
  std::ifstream in("/proc/self/status");
  std::string key;
  while (in >> key) {
    if (key == "VmHWM:") {
      double kb = 0;
      in >> kb;
      return kb * 1024;
    }
    std::getline(in, key);
  }
  return 0;
}

// Starts the high-water mark again from what is resident now.
void resetPeak() {
  std::ofstream out("/proc/self/clear_refs");
  out << "5";
}

// What the game holds after one room of the road.
struct Row {
  std::string room;
  double rss = 0;
  double pictures = 0, textPictures = 0, skeletonImages = 0;
  double textures = 0, targets = 0, pages = 0, pageUse = 0;
  double textCache = 0, effectCache = 0;
  double skeletons = 0;
  double sounds = 0;
  double heapFree = 0;
  Mappings maps;
  // The highest resident memory after a frame on the way to this row, and the room then.
  double legPeak = 0;
  std::string legPeakRoom;
  // The highest resident memory inside a frame on the way to this row (the kernel's high-water
  // mark, started again before every frame).
  double legFramePeak = 0;
  std::size_t sprites = 0, liveTextures = 0, pageCount = 0, soundCount = 0, fonts = 0;
  double known() const {
    return pictures + textPictures + skeletonImages + textures + targets + pages + skeletons + sounds;
  }
  // Every texture but the rendered texts (which count with the text pictures).
  double allTextures() const { return textures + targets + pages - textCache; }
  double texts() const { return textPictures + textCache;
  }
};

Row measure(Game& game, const std::string& room) {
  Row r;
  r.room = room;
  r.rss = residentBytes();
  const engine::SpriteUsage s = game.sprites().usage();
  r.pictures = static_cast<double>(s.cpuBytes[static_cast<int>(engine::PictureKind::Picture)]);
  r.textPictures = static_cast<double>(s.cpuBytes[static_cast<int>(engine::PictureKind::Text)]);
  r.skeletonImages = static_cast<double>(s.cpuBytes[static_cast<int>(engine::PictureKind::Skeleton)]);
  r.sprites = game.sprites().liveCount();
  const engine::TextureUsage t = game.renderer().textureUsage();
  r.textures = static_cast<double>(t.textureBytes);
  r.targets = static_cast<double>(t.targetBytes);
  r.pages = static_cast<double>(t.pageBytes);
  r.pageUse = t.pageBytes ? static_cast<double>(t.pagePictureBytes) / static_cast<double>(t.pageBytes) : 0;
  r.pageCount = t.pages;
  r.liveTextures = game.renderer().liveTextureCount();
  const engine::Graphics::CacheUsage c = game.graphics().cacheUsage();
  r.textCache = static_cast<double>(c.textBytes);
  r.effectCache = static_cast<double>(c.effectBytes);
  r.fonts = c.fonts;
  for (const auto& [key, data] : game.globals.skeletons)
    if (data) r.skeletons += static_cast<double>(data->approxBytes());
  const engine::AudioUsage a = game.audio().usage();
  r.sounds = static_cast<double>(a.soundBytes + a.streamBytes);
  r.soundCount = a.sounds + a.streams;
  if (game.globals.textRenderer) r.fonts += game.globals.textRenderer->openFonts();
  r.heapFree = static_cast<double>(mallinfo2().fordblks);
  r.maps = mappings();
  return r;
}

void printTable(const std::vector<Row>& rows, double peak, const char* backend) {
  std::printf("\nResident memory over the road (%s), MB\n", backend);
  std::printf("%-15s %6s %6s %6s | %6s %6s | %6s %6s %5s %6s(%3s) %5s | %5s | %5s %3s | %5s | %6s %5s %5s %5s(%3s %4s) | %6s | %5s %5s %4s\n",
              "after", "RSS", "most", "inside", "pics", "skelim", "all", "own", "targs", "pages", "use", "fx", "skel",
              "texts", "fnt", "sound", "other", "files", "heap", "anon", "n", "big", "heapfr", "sprs", "texn", "sndn");
  for (const Row& r : rows)
    std::printf("%-15s %6.1f %6.1f %6.1f | %6.1f %6.1f | %6.1f %6.1f %5.1f %6.1f(%2.0f%%) %5.1f | %5.1f | %5.1f %3zu | %5.1f | %6.1f %5.1f %5.1f %5.1f(%3d %4.1f) | %6.1f | %5zu %5zu %4zu\n",
                r.room.c_str(), r.rss / kMb, r.legPeak / kMb, r.legFramePeak / kMb, r.pictures / kMb, r.skeletonImages / kMb,
                r.allTextures() / kMb, r.textures / kMb, r.targets / kMb, r.pages / kMb,
                100 * r.pageUse, r.effectCache / kMb, r.skeletons / kMb, r.texts() / kMb, r.fonts,
                r.sounds / kMb, (r.rss - r.known()) / kMb, r.maps.files / kMb, r.maps.heap / kMb,
                r.maps.anonymous / kMb, r.maps.anonymousCount, r.maps.biggestAnonymous / kMb, r.heapFree / kMb, r.sprites,
                r.liveTextures, r.soundCount);
  std::printf("peak %.1f MB\n"
              "most: the highest RSS after a frame on the way there; inside: the highest inside a frame;\n"
              "pics: decoded pictures kept on the CPU side; skelim: the same of skeleton images;\n"
              "all = own + targs + pages - rendered texts: textures of pictures of their own, render\n"
              "targets, atlas pages (use: share of a page's texels its pictures take); fx: converted\n"
              "and masked pictures among them; skel: skeleton data; texts: text pictures (CPU) and\n"
              "rendered texts (textures), fnt: fonts open; sound: decoded sounds and voices;\n"
              "other: RSS minus all these (code, libraries, the driver, the heap's own), of which\n"
              "files: mapped files (the program, its libraries, the driver), heap: the main heap, anon:\n"
              "other anonymous mappings (n of them, the biggest alone); heapfr: heap memory free\n"
              "in the allocator (resident or not); counts of sprites, textures and sounds.\n\n",
              peak / kMb);
  std::fflush(stdout);
}

// The road, played through the screens' own buttons and tiles.
class Road {
public:
  Road(Game& game, engine::FixedClock& clock) : game_(game), clock_(clock) {}

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      peak_ = std::max(peak_, peakResidentBytes());
      resetPeak();
      game_.runFrame();
      clock_.advanceSeconds(1.0 / engine::kRoomSpeed);
      const double rss = residentBytes();
      if (rss > legPeak_) legPeak_ = rss, legPeakRoom_ = game_.roomName();
      const double inFrame = peakResidentBytes();
      if (trace_) {
        const engine::TextureUsage u = game_.renderer().textureUsage();
        std::fprintf(stderr, "frame %d %s rss %.1f inside %.1f own %.1f targets %.1f pages %.1f textures %zu\n",
                     frame_, game_.roomName().c_str(), rss / kMb, inFrame / kMb, u.textureBytes / kMb,
                     u.targetBytes / kMb, u.pageBytes / kMb, game_.renderer().liveTextureCount());
      }
      ++frame_;
      if (inFrame > legFramePeak_) legFramePeak_ = inFrame;
    }
  }
  // The highest resident memory inside a frame since the last call.
  double takeLegFramePeak() { return std::exchange(legFramePeak_, 0.0); }
  // The peak over the whole road so far (the high-water mark is started again every frame).
  double peak() const { return std::max(peak_, peakResidentBytes()); }
  // The highest resident memory seen after a frame since the last call, and the room then.
  std::pair<double, std::string> takeLegPeak() {
    std::pair<double, std::string> p{legPeak_, legPeakRoom_};
    legPeak_ = 0;
    return p;
  }
  bool until(const std::function<bool()>& pred, int most) {
    for (int i = 0; i < most && !pred(); ++i) frames(1);
    return pred();
  }
  bool changing() { return game_.exists<obj_free_res>() || game_.exists<obj_swap_room>(); }
  // On the room, its change and cross-fade over, and a second more for what it builds late.
  bool settle(const std::string& room) {
    const bool there = until([&] { return game_.roomName() == room && !changing(); }, 1200);
    frames(60);
    return there;
  }
  template <class T>
  bool act() {
    T* button = game_.first<T>();
    if (!button) return false;
    button->event_user(oButtonParrent::kActionEvent);
    return true;
  }

  // Every category of the level asked (a full outfit): the first free thing of each chosen,
  // then the next arrow, into photo mode.
  void dress() {
    for (int guard = 0; guard < 40 && !game_.exists<oDrpMainPhotoController>(); ++guard) {
      until([&] {
        const auto* bar = game_.first<oDrpMainThingBar>();
        return bar && bar->tilesUsed > 0;
      }, 300);
      if (auto* bar = game_.first<oDrpMainThingBar>()) {
        for (int t = 0; t < bar->tilesUsed; ++t) {
          auto* tile = game_.get<oDrpMainThingBtn>(bar->tiles[static_cast<std::size_t>(t)]);
          if (tile && tile->hasThing && !tile->locked) {
            tile->event_user(oDrpMainThingBtn::kChooseEvent);
            break;
          }
        }
      }
      frames(20);
      until([&] {
        const auto* next = game_.first<oDrpMainNextTask>();
        return next && next->clickable && next->visible && next->mt_enable;
      }, 600);
      if (auto* next = game_.first<oDrpMainNextTask>()) next->event_user(oButtonParrent::kActionEvent);
      until([&] { return game_.exists<oDrpMainPhotoController>(); }, 120);
    }
  }

private:
  Game& game_;
  engine::FixedClock& clock_;
  double legPeak_ = 0, legFramePeak_ = 0, peak_ = 0;
  std::string legPeakRoom_;
  const bool trace_ = std::getenv("GAME_BENCH_TRACE") != nullptr;
  int frame_ = 0;
};

void BM_RoadMemory(benchmark::State& state) {
  if (!std::getenv("SDL_AUDIODRIVER")) ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (auto _ : state) {
    bench::SaveDir save;
    const bool software = std::getenv("GAME_BENCH_SOFTWARE") != nullptr;
    auto renderer = bench::makeRenderer(software ? 3 : 2);
    const char* backend = software ? "hidden window, SDL's software renderer" : "hidden window";
    if (!renderer) {
      renderer = bench::makeRenderer(1);
      backend = "software canvas, no display";
    }
    engine::EngineServices s;
    s.files = std::make_unique<engine::Files>(bench::packageDir(), save.path);
    auto clock = std::make_unique<engine::FixedClock>(engine::dateCreate(2026, 6, 15, 12, 0, 0));
    engine::FixedClock& clockRef = *clock;
    s.clock = std::move(clock);
    s.renderer = std::move(renderer);
    s.fonts = engine::makeSdlFontEngine();
    s.audio = engine::makeSdlAudio();
    Game game(std::move(s));
    game.console().setEcho(false);
    Road road(game, clockRef);
    resetPeak();
    std::vector<Row> rows;
    rows.push_back(measure(game, "(window open)"));
    bool ok = true;
    auto stop = [&](const std::string& room) {
      ok = road.settle(room) && ok;
      rows.push_back(measure(game, room));
      std::tie(rows.back().legPeak, rows.back().legPeakRoom) = road.takeLegPeak();
      rows.back().legFramePeak = road.takeLegFramePeak();
    };

    game.start(0);
    stop("rm_menu");
    // The road, the first menu's visit aside.
    for (std::int64_t round = 0; round < state.range(0); ++round) {
      // A level of the first series, asked for every category but the one-piece ones.
      Globals& g = game.globals;
      int seria = -1, index = -1;
      game.forEach<oMenuSeriaBtn>([&](oMenuSeriaBtn& t) {
        if (seria < 0 && t.state == oMenuSeriaBtn::kActive) seria = t.seria, index = t.index;
      });
      if (auto it = g.levelsData.find(levelKey(seria, index)); it != g.levelsData.end()) {
        for (WearCategory c : kWearCategories)
          it->second.finishDressup.things[scDrpGirlGetCategoryName(c)] =
              c == WearCategory::full || c == WearCategory::dress ? LookValue(kNone) : LookValue(true);
      }
      game.forEach<oMenuSeriaBtn>([&](oMenuSeriaBtn& t) {
        if (t.seria == seria && t.index == index) t.event_user(oMenuSeriaBtn::kTapEvent);
      });
      stop("rMgDressupTask");
      ok = road.act<oDrpTaskNextBtn>() && ok;
      stop("rMgDressupMain");
      road.dress();
      road.frames(60);
      rows.push_back(measure(game, "photo"));
      std::tie(rows.back().legPeak, rows.back().legPeakRoom) = road.takeLegPeak();
      rows.back().legFramePeak = road.takeLegFramePeak();
      if (auto* btn = game.first<oDrpMainPhotoNextBtn>()) btn->event_user(oButtonParrent::kActionEvent);
      stop("rMgDressupPrize");
      road.frames(240);  // the prize's sequence
      room_goto_ext(game, "rm_menu", kEffectCrossFade, true);
      stop("rm_menu");
      ok = road.act<obj_btnShop>() && ok;
      stop("rm_shop");
      ok = road.act<obj_shopBtnBack>() && ok;
      stop("rm_menu");
      ok = road.act<oMenuAlbumBtn>() && ok;
      stop("rAlbum");
      ok = road.act<oAlbumBackBtn>() && ok;
      stop("rm_menu");
    }

    const double peak = road.peak();
    printTable(rows, peak, backend);
    if (!ok) state.SkipWithError("the road did not reach every room");
    state.counters["peak_mb"] = peak / kMb;
    state.counters["menu_first_mb"] = rows[1].rss / kMb;
    state.counters["dressup_mb"] = rows[3].rss / kMb;
    state.counters["menu_after_dressup_mb"] = rows[6].rss / kMb;
    state.counters["menu_last_mb"] = rows.back().rss / kMb;
  }
}
// The road once, and twice in a row (what stays after the first time stays the same).
BENCHMARK(BM_RoadMemory)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
