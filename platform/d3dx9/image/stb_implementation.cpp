// The stb_image and stb_image_resize implementations, built without our warning flags.
// Only the formats D3DX reads for this program: BMP, PNG, JPEG, TGA; no stdio (files are read by
// our own loader, which tells a missing file from a bad one).
// Zeroed allocations: a JPEG whose scan names a Huffman table the file never defined makes
// stb_image 2.27 decode with that table's memory as it was allocated (found by fuzzing); zeroed,
// such a file fails as a bad code instead of indexing with whatever the heap held.
// stb_image_guarded.h is the system's stb_image.h with one guard added by the build (see
// CMakeLists.txt): a JPEG whose codes run past the end of its scan shifts nothing undefined.
#include <cstdlib>
#define STBI_MALLOC(size) std::calloc(1, size)
#define STBI_REALLOC(pointer, size) std::realloc(pointer, size)
#define STBI_FREE(pointer) std::free(pointer)
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_BMP
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_TGA
#define STBI_MAX_DIMENSIONS 16384
#include "stb_image_guarded.h"

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb/stb_image_resize.h>
