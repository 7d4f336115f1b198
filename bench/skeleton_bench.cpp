// Skeleton runtime costs: loading a 150-slot skeleton file and one frame (update + draw) of it.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/files.hpp"
#include "engine/gfx/graphics.hpp"
#include "engine/gfx/png_io.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "engine/skeleton/skeleton_instance.hpp"

namespace {

constexpr int kSlots = 150;
constexpr int kBones = 50;
constexpr int kImages = 30;

// Bones in five chains of ten under the root, three slots per bone, a default and a second
// skin, and an animation that turns, moves and scales every bone and tints some slots.
std::string makeSkeletonJson() {
  std::string j = R"({"skeleton":{"width":400,"height":800,"images":"./images/"},"bones":[{"name":"root"})";
  for (int b = 0; b < kBones; ++b) {
    std::string parent = "root";
    if (b % 10 != 0) parent.assign("b").append(std::to_string(b - 1));
    j += ",{\"name\":\"b" + std::to_string(b) + "\",\"parent\":\"" + parent +
         "\",\"length\":20,\"x\":" + std::to_string(b % 10 == 0 ? (b / 10) * 30 - 60 : 20) +
         ",\"y\":5,\"rotation\":" + std::to_string(b % 7) + "}";
  }
  j += "],\"slots\":[";
  for (int s = 0; s < kSlots; ++s) {
    if (s) j += ",";
    j += "{\"name\":\"s" + std::to_string(s) + "\",\"bone\":\"b" + std::to_string(s % kBones) +
         "\",\"attachment\":\"a" + std::to_string(s) + "\",\"color\":\"ffffffff\"}";
  }
  auto skin = [&](const std::string& name, int shift) {
    std::string k = "{\"name\":\"" + name + "\",\"attachments\":{";
    for (int s = 0; s < kSlots; ++s) {
      if (s) k += ",";
      k += "\"s" + std::to_string(s) + "\":{\"a" + std::to_string(s) + "\":{\"path\":\"img" +
           std::to_string((s + shift) % kImages) +
           "\",\"x\":4,\"y\":2,\"rotation\":10,\"width\":24,\"height\":16}}";
    }
    return k + "}}";
  };
  j += "],\"skins\":[" + skin("default", 0) + "," + skin("other", 7) + "],";
  j += "\"animations\":{\"idle\":{\"bones\":{";
  for (int b = 0; b < kBones; ++b) {
    if (b) j += ",";
    j += "\"b" + std::to_string(b) +
         "\":{\"rotate\":[{\"time\":0,\"value\":0},{\"time\":0.5,\"value\":8},{\"time\":1,\"value\":0}],"
         "\"translate\":[{\"time\":0},{\"time\":1,\"x\":2,\"y\":1}],"
         "\"scale\":[{\"time\":0},{\"time\":0.5,\"x\":1.1,\"y\":0.9,\"curve\":\"stepped\"},{\"time\":1}]}";
  }
  j += "},\"slots\":{";
  for (int s = 0; s < 20; ++s) {
    if (s) j += ",";
    j += "\"s" + std::to_string(s) +
         "\":{\"rgba\":[{\"time\":0,\"color\":\"ffffffff\"},{\"time\":1,\"color\":\"ff8080c0\"}]}";
  }
  j += "}}}}";
  return j;
}

engine::Image solid(int w, int h, int seed) {
  engine::Image img(w, h);
  for (std::size_t i = 0; i < img.rgba.size(); ++i)
    img.rgba[i] = static_cast<std::uint8_t>((i * 7 + static_cast<std::size_t>(seed) * 31) | 0x80);
  return img;
}

// A package folder with the skeleton file and its PNG images, removed at the end.
struct BenchPackage {
  std::filesystem::path root;
  BenchPackage() {
    root = std::filesystem::temp_directory_path() /
           ("skeleton_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "package/skel/images");
    std::ofstream(root / "package/skel/big.json") << makeSkeletonJson();
    for (int i = 0; i < kImages; ++i) {
      auto png = engine::encodePng(solid(24, 16, i));
      std::ofstream out(root / ("package/skel/images/img" + std::to_string(i) + ".png"),
                        std::ios::binary);
      out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    }
  }
  ~BenchPackage() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
};

// JSON to skeleton data, images stubbed out.
void BM_SkeletonParse(benchmark::State& state) {
  const std::string json = makeSkeletonJson();
  engine::SkeletonData::ImageLoader loader = [](const std::string&) {
    return engine::SkeletonData::LoadedImage{{1, 1}, 24, 16};
  };
  for (auto _ : state) {
    auto data = engine::SkeletonData::parse(json, "skel/big.json", loader);
    benchmark::DoNotOptimize(data);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(json.size()));
}
BENCHMARK(BM_SkeletonParse)->Unit(benchmark::kMillisecond);

// The whole load through the file areas: reading the file, parsing, decoding its PNGs.
void BM_SkeletonLoadWithImages(benchmark::State& state) {
  BenchPackage pkg;
  engine::Files files(pkg.root / "package", pkg.root / "save");
  engine::Graphics graphics(engine::makeNullRenderer(800, 600));
  for (auto _ : state) {
    auto data = engine::SkeletonData::load(files, graphics.sprites(), "skel/big.json");
    if (!data) state.SkipWithError("load failed");
    state.PauseTiming();
    if (data)
      for (engine::SpriteId id : data->images()) graphics.sprites().remove(id);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SkeletonLoadWithImages)->Unit(benchmark::kMillisecond);

// The package's skeleton loaded on the null renderer (data null when the load failed).
struct LoadedSkeleton {
  BenchPackage pkg;
  engine::Files files{pkg.root / "package", pkg.root / "save"};
  engine::Graphics graphics{engine::makeNullRenderer(800, 600)};
  std::shared_ptr<const engine::SkeletonData> data =
      engine::SkeletonData::load(files, graphics.sprites(), "skel/big.json");
};

// One game frame of a 150-slot skeleton: advance the animation, pose, draw.
void BM_SkeletonFrame(benchmark::State& state) {
  LoadedSkeleton loaded;
  if (!loaded.data) {
    state.SkipWithError("load failed");
    return;
  }
  engine::SkeletonInstance inst(loaded.data);
  inst.setSkin("other");
  inst.play("idle");
  int ends = 0;
  inst.setEndHandler([&](std::string_view) { ++ends; });
  inst.setPoseHook([](engine::SkeletonInstance& s) { s.setAttachment(3, "a3"); });
  const engine::SkeletonDrawParams params{.x = 400, .y = 500, .xscale = 0.8f, .yscale = 0.8f};
  for (auto _ : state) {
    inst.update(1);
    inst.draw(loaded.graphics, params);
  }
  benchmark::DoNotOptimize(ends);
}
BENCHMARK(BM_SkeletonFrame)->Unit(benchmark::kMicrosecond);

// Drawing only (the pose already computed), as when a held frame is drawn again.
void BM_SkeletonDrawOnly(benchmark::State& state) {
  LoadedSkeleton loaded;
  if (!loaded.data) {
    state.SkipWithError("load failed");
    return;
  }
  engine::SkeletonInstance inst(loaded.data);
  inst.play("idle");
  inst.setFrame(20);
  const engine::SkeletonDrawParams params{.x = 400, .y = 500};
  for (auto _ : state) inst.draw(loaded.graphics, params);
}
BENCHMARK(BM_SkeletonDrawOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
