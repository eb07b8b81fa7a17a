// mkmedia FOLDER: writes the eighteen face bitmaps depth0.bmp … normal5.bmp into FOLDER.
#include <cstdio>
#include <string>

#include "relief_maps.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mkmedia FOLDER\n");
    // Status 2 marks wrong usage, and 1 below marks a file that could not be written.
    return 2;
  }
  constexpr int kSize = 256;
  const std::string folder = argv[1];
  for (int face = 0; face < mkmedia::kMaterialCount; ++face) {
    // The file table below holds references into maps, so maps must outlive the inner loop.
    const mkmedia::ReliefMaps maps = mkmedia::MakeReliefMaps(mkmedia::MaterialOfFace(face), kSize);
    const std::string digit = std::to_string(face);
    const struct {
      const char* kind;
      const mkmedia::Image& image;
    } files[] = {{"depth", maps.depth}, {"color", maps.colour}, {"normal", maps.normal}};
    for (const auto& file : files) {
      const std::string path = folder + "/" + file.kind + digit + ".bmp";
      // The first failure ends the run, leaving the bitmaps already written in the folder.
      if (!mkmedia::WriteBmp(file.image, path)) {
        std::fprintf(stderr, "mkmedia: cannot write %s\n", path.c_str());
        return 1;
      }
    }
  }
  return 0;
}
