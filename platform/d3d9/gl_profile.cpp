/*
 * Finds out what the current GL context can do by trying it. MeasureGlProfile builds a small
 * framebuffer for each row of the format tables and records the formats that come out complete,
 * with their multisample counts. The GlProfile lookups then search those lists and make no GL
 * calls.
 */
#include "gl_profile.h"

#include <algorithm>

#include "formats.h"

namespace platform::d3d9 {
namespace {

// glGetString returns null on an error, and building a std::string from null is undefined, so null
// becomes an empty string.
std::string GlString(GLenum name) {
  const GLubyte* text = glGetString(name);
  return text ? reinterpret_cast<const char*>(text) : "";
}

int GlInteger(GLenum name) {
  // GL leaves the variable untouched when it rejects the query, so a limit it does not know reads
  // as 0.
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

// Whether a framebuffer with renderbuffers of these formats (0: none) is complete.
bool FramebufferAccepts(GLenum colorFormat, GLenum depthFormat, bool stencil) {
  GLuint framebuffer = 0, renderbuffers[2] = {0, 0};
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(2, renderbuffers);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[0]);
  glRenderbufferStorage(GL_RENDERBUFFER, colorFormat, 16, 16);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers[0]);
  if (depthFormat) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, depthFormat, 16, 16);
    // A packed format such as GL_DEPTH24_STENCIL8 goes to the combined attachment point, so
    // completeness covers its stencil part too.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, stencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                              GL_RENDERBUFFER, renderbuffers[1]);
  }
  // A storage call that GL refuses leaves an error, which rules the format out before completeness
  // is asked about.
  const bool complete = glGetError() == GL_NO_ERROR &&
                        glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // Leaves the default framebuffer and no renderbuffer bound, not what was bound on entry.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glDeleteRenderbuffers(2, renderbuffers);
  glDeleteFramebuffers(1, &framebuffer);
  return complete;
}

// Asks first how many counts there are, then for the counts themselves.
std::vector<int> MultisampleCounts(GLenum internalFormat) {
  GLint count = 0;
  glGetInternalformativ(GL_RENDERBUFFER, internalFormat, GL_NUM_SAMPLE_COUNTS, 1, &count);
  std::vector<GLint> samples(std::max(count, 0));
  if (count > 0) glGetInternalformativ(GL_RENDERBUFFER, internalFormat, GL_SAMPLES, count, samples.data());
  std::vector<int> result;
  // Keeps 2 to 16 samples and sorts them upwards: 32, 8, 4, 2, 1 becomes 2, 4, 8.
  for (GLint s : samples)
    if (s > 1 && s <= 16) result.push_back(s);
  std::sort(result.begin(), result.end());
  return result;
}

}  // namespace

bool GlProfile::IsRenderTarget(D3DFORMAT format) const {
  return std::find(renderTargetFormats.begin(), renderTargetFormats.end(), format) != renderTargetFormats.end();
}

bool GlProfile::IsDepthFormat(D3DFORMAT format) const {
  return std::find(depthFormats.begin(), depthFormats.end(), format) != depthFormats.end();
}

// Null means the format was not accepted; an empty list means it was, but without multisampling.
// The pointer leads into sampleCounts and lasts only while that vector is unchanged.
const std::vector<int>* GlProfile::SampleCountsOf(D3DFORMAT format) const {
  for (const auto& [f, counts] : sampleCounts)
    if (f == format) return &counts;
  return nullptr;
}

GlProfile MeasureGlProfile() {
  GlProfile profile;
  profile.renderer = GlString(GL_RENDERER);
  profile.version = GlString(GL_VERSION);
  profile.vendor = GlString(GL_VENDOR);
  profile.maxTextureSize = GlInteger(GL_MAX_TEXTURE_SIZE);
  profile.maxRenderbufferSize = GlInteger(GL_MAX_RENDERBUFFER_SIZE);
  profile.maxTextureUnits = GlInteger(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS);
  profile.maxVertexAttributes = GlInteger(GL_MAX_VERTEX_ATTRIBS);
  int colorCount = 0, depthCount = 0;
  const ColorFormatInfo* colors = ColorFormats(&colorCount);
  const DepthFormatInfo* depths = DepthFormats(&depthCount);
  for (int i = 0; i < colorCount; ++i) {
    if (!FramebufferAccepts(colors[i].internalFormat, 0, false)) continue;
    profile.renderTargetFormats.push_back(colors[i].format);
    profile.sampleCounts.emplace_back(colors[i].format, MultisampleCounts(colors[i].internalFormat));
  }
  for (int i = 0; i < depthCount; ++i) {
    // Depth formats are tried beside a GL_RGBA8 colour buffer, so acceptance is proven for that
    // pairing only.
    if (!FramebufferAccepts(GL_RGBA8, depths[i].internalFormat, depths[i].hasStencil)) continue;
    profile.depthFormats.push_back(depths[i].format);
    profile.sampleCounts.emplace_back(depths[i].format, MultisampleCounts(depths[i].internalFormat));
  }
  // Refused formats may leave errors behind; they are dropped so that later checks do not see
  // them.
  while (glGetError() != GL_NO_ERROR) {
  }
  return profile;
}

}  // namespace platform::d3d9
