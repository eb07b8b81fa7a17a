// The relief effect's picture and cost at a fullscreen size: the demo's own frame (SceneApp's
// RenderFrame: faces, thumbnails, overlay) drawn at 1280 x 1024 with media/hlsl.fx and with a
// reference variant of the same file (RELIEF_LINEAR_STEPS defined as 256 before its text), at
// the start orientation and two grazing ones. Prints the PSNR of each frame against its
// reference and the frame cost (draw and Present, alternated in rounds, the fastest round) of hlsl.fx,
// and, when given, of a baseline effect file (an earlier hlsl.fx), with their ratio. It also
// draws the effect with 1024 linear steps and prints the reference's PSNR against that: the
// reference is only a reference where 256 steps have converged.
//   relief_quality MEDIA_DIR OUT_DIR [BASELINE.fx]
// Headless on real Mesa through the platform. The frames are written to OUT_DIR as BMP files.
// The exit status is 3 when a frame's box PSNR is under 35 dB.
#include <windows.h>
#include <d3d9.h>
#include <d3dx9.h>

#include <algorithm>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frame_compare.h"
#include "headless_device.h"
#include "scene_app.h"

namespace {

constexpr UINT kWidth = 1280, kHeight = 1024;
constexpr uint32_t kClearColour = 0x004080;  // SceneApp's clear colour without alpha
constexpr int kRounds = 15, kFramesPerRound = 4;
constexpr char kReferenceDefine[] = "#define RELIEF_LINEAR_STEPS 256\n";
constexpr char kFinerDefine[] = "#define RELIEF_LINEAR_STEPS 1024\n";

struct Orientation {
  const char* name;
  float yaw, pitch;
};
// The demo's start, then two turns that show a face nearly edge-on: the left face at about 75
// degrees from the view, the top face at about 80 degrees.
constexpr Orientation kOrientations[] = {
    {"start", 0.78539819f, -0.31415927f},
    {"grazing-side", 1.30f, -0.31415927f},
    {"grazing-top", 0.78539819f, -0.17f},
};

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

struct FrameCost {
  double wallMs = 0;
  double cpuMs = 0;
};

double ProcessCpuMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// One effect text drawn by the demo's own scene code on the shared device.
class SceneVariant {
 public:
  SceneVariant(const char* name, IDirect3DDevice9* device, HWND window, const D3DSURFACE_DESC& backBuffer,
               const std::string& effectText)
      : name_(name) {
    WriteText("hlsl.fx", effectText);
    app_.device = device;
    app_.mainWindow = window;
    app_.backBufferDesc = backBuffer;
    loaded_ = SUCCEEDED(app_.CreateDeviceObjects()) && SUCCEEDED(app_.RestoreVideoObjects()) && app_.effect;
  }
  ~SceneVariant() {
    app_.InvalidateVideoObjects();
    app_.DestroyDeviceObjects();
    app_.ShutdownScene();
    app_.device = nullptr;
  }

  bool Loaded() const { return loaded_; }
  const char* Name() const { return name_; }

  void Draw(const Orientation& orientation) {
    app_.world = BoxOrientation(orientation.yaw, orientation.pitch);
    app_.RenderFrame();
  }

  // Milliseconds per frame (draw and Present) over a few frames: wall time, and the process's
  // CPU time (the rasteriser's threads included), which other load on the machine disturbs less.
  FrameCost TimeFrames(const Orientation& orientation) {
    auto wallStart = std::chrono::steady_clock::now();
    double cpuStart = ProcessCpuMilliseconds();
    for (int frame = 0; frame < kFramesPerRound; ++frame) {
      Draw(orientation);
      app_.device->Present(nullptr, nullptr, nullptr, nullptr);
    }
    std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - wallStart;
    return {wall.count() / kFramesPerRound, (ProcessCpuMilliseconds() - cpuStart) / kFramesPerRound};
  }

 private:
  const char* name_;
  SceneApp app_;
  bool loaded_ = false;
};

bool ReadBackBuffer(IDirect3DDevice9* device, Frame* frame) {
  IDirect3DSurface9* surface = nullptr;
  if (FAILED(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &surface))) return false;
  D3DLOCKED_RECT locked;
  bool read = SUCCEEDED(surface->LockRect(&locked, nullptr, D3DLOCK_READONLY));
  if (read) {
    frame->width = kWidth;
    frame->height = kHeight;
    frame->pixels.resize(size_t(kWidth) * kHeight);
    for (UINT y = 0; y < kHeight; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const BYTE*>(locked.pBits) + y * locked.Pitch);
      // Opaque, so that viewers show the BMP as the screen did (the back buffer's X byte is not alpha).
      std::transform(row, row + kWidth, frame->pixels.begin() + std::ptrdiff_t(y) * kWidth,
                     [](uint32_t pixel) { return pixel | 0xFF000000u; });
    }
    surface->UnlockRect();
  }
  surface->Release();
  return read;
}

// Other load on the machine only ever adds time, so the fastest round is the cost.
double Fastest(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

HWND CreateHiddenWindow() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.lpszClassName = "ReliefQuality";
  RegisterClassA(&windowClass);
  return CreateWindowA("ReliefQuality", "relief_quality", WS_POPUP, 0, 0, kWidth, kHeight, nullptr, nullptr,
                       nullptr, nullptr);
}

// Copies the media folder's bitmaps to a scratch folder and works there (SceneApp reads its
// files from the working folder).
std::filesystem::path EnterScratchFolder(const std::filesystem::path& media) {
  std::string pattern = (std::filesystem::temp_directory_path() / "relief_quality_XXXXXX").string();
  std::filesystem::path scratch = mkdtemp(pattern.data());
  for (const auto& entry : std::filesystem::directory_iterator(media)) {
    if (entry.path().extension() == ".bmp") {
      std::filesystem::copy_file(entry.path(), scratch / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
  std::filesystem::current_path(scratch);
  return scratch;
}

int Run(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: relief_quality MEDIA_DIR OUT_DIR [BASELINE.fx]\n");
    return 2;
  }
  const std::filesystem::path media = std::filesystem::absolute(argv[1]);
  const std::filesystem::path out = std::filesystem::absolute(argv[2]);
  const std::string effect = ReadText(media / "hlsl.fx");
  const std::string baseline = argc > 3 ? ReadText(argv[3]) : std::string();
  std::filesystem::create_directories(out);
  const std::filesystem::path scratch = EnterScratchFolder(media);

  HWND window = CreateHiddenWindow();
  IDirect3D9* direct3d = Direct3DCreate9(D3D_SDK_VERSION);
  IDirect3DDevice9* device = nullptr;
  if (direct3d && FAILED(test_fixtures::CreateWindowedDevice(direct3d, D3DDEVTYPE_HAL, window, kWidth, kHeight, &device)))
    device = nullptr;
  if (!device) {
    std::fprintf(stderr, "no Direct3D device\n");
    return 1;
  }
  D3DSURFACE_DESC backBuffer{};
  IDirect3DSurface9* surface = nullptr;
  device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &surface);
  surface->GetDesc(&backBuffer);
  surface->Release();

  int status = 0;
  {
    std::vector<std::unique_ptr<SceneVariant>> variants;
    variants.push_back(std::make_unique<SceneVariant>("hlsl.fx", device, window, backBuffer, effect));
    variants.push_back(std::make_unique<SceneVariant>("reference", device, window, backBuffer, kReferenceDefine + effect));
    SceneVariant* earlier = nullptr;
    if (!baseline.empty()) {
      variants.push_back(std::make_unique<SceneVariant>("baseline", device, window, backBuffer, baseline));
      earlier = variants.back().get();
    }
    variants.push_back(std::make_unique<SceneVariant>("reference-1024", device, window, backBuffer, kFinerDefine + effect));
    SceneVariant* finer = variants.back().get();
    for (const auto& variant : variants) {
      if (!variant->Loaded()) {
        std::fprintf(stderr, "%s does not load\n", variant->Name());
        return 1;
      }
    }

    std::printf("%-14s %12s %12s %10s %24s\n", "orientation", "box PSNR", "frame PSNR", "box px",
                "reference vs 1024 (box)");
    for (const Orientation& orientation : kOrientations) {
      SceneVariant* drawn[] = {variants[0].get(), variants[1].get(), finer};
      Frame frames[std::size(drawn)];
      for (size_t k = 0; k < std::size(drawn); ++k) {
        drawn[k]->Draw(orientation);
        ReadBackBuffer(device, &frames[k]);
        WriteBmp(frames[k], (out / (std::string(orientation.name) + "-" + drawn[k]->Name() + ".bmp")).string());
      }
      FrameDifference difference = Compare(frames[0], frames[1], kClearColour);
      std::printf("%-14s %9.2f dB %9.2f dB %10ld %21.2f dB\n", orientation.name, difference.boxPsnr,
                  difference.framePsnr, difference.boxPixels, Compare(frames[1], frames[2], kClearColour).boxPsnr);
      if (difference.boxPsnr < 35.0) status = 3;
    }

    // Frame cost: each round times hlsl.fx and the baseline at every orientation, in turn (the
    // reference is for the picture only).
    std::vector<SceneVariant*> timed = {variants[0].get()};
    if (earlier) timed.push_back(earlier);
    std::vector<std::vector<double>> wall(timed.size()), cpu(timed.size());
    for (int round = 0; round < kRounds; ++round) {
      for (size_t v = 0; v < timed.size(); ++v) {
        FrameCost total;
        for (const Orientation& orientation : kOrientations) {
          FrameCost cost = timed[v]->TimeFrames(orientation);
          total.wallMs += cost.wallMs / double(std::size(kOrientations));
          total.cpuMs += cost.cpuMs / double(std::size(kOrientations));
        }
        wall[v].push_back(total.wallMs);
        cpu[v].push_back(total.cpuMs);
      }
    }
    std::printf("\n%-10s %16s %16s\n", "effect", "wall ms/frame", "CPU ms/frame");
    for (size_t v = 0; v < timed.size(); ++v) {
      std::printf("%-10s %16.2f %16.2f\n", timed[v]->Name(), Fastest(wall[v]), Fastest(cpu[v]));
    }
    if (timed.size() > 1) {
      std::printf("hlsl.fx ÷ baseline: %.3f wall, %.3f CPU\n", Fastest(wall[0]) / Fastest(wall[1]),
                  Fastest(cpu[0]) / Fastest(cpu[1]));
    }
  }
  device->Release();
  direct3d->Release();
  DestroyWindow(window);
  std::filesystem::current_path(out);
  std::filesystem::remove_all(scratch);
  return status;
}

}  // namespace

int main(int argc, char** argv) { return Run(argc, argv); }
