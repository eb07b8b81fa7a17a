// RefreshFrameStats: counts frames and, once more than a second has passed, rebuilds
// framesPerSecond and the overlay's statistics line.
#include "app_framework.h"
#include "display_names.h"
#include "frame_stats.h"
#include "frame_timer.h"

#include <cstdio>

uint32_t statsFrameCount = 0;
float statsLastTime = 0.0f;

namespace {

// The helpers take their buffers as references to arrays of exactly this size, so a buffer of
// another size does not compile and the bound given to the copy and format calls is the real one.
constexpr int kPartSize = 100;

// Names the format once when adapter and back buffer agree. Otherwise it names both, back buffer
// first.
void FormatPart(const AppFramework& framework, char (&part)[kPartSize]) {
  const D3DFORMAT adapterFormat = framework.settings.CurrentDisplayMode().Format;
  const D3DFORMAT backBufferFormat = framework.backBufferDesc.Format;
  if (adapterFormat == backBufferFormat) {
    lstrcpynA(part, FormatName(adapterFormat, false), kPartSize);
    return;
  }
  std::snprintf(part, kPartSize, "backbuf %s, adapter %s", FormatName(backBufferFormat, false),
                FormatName(adapterFormat, false));
}

void DepthPart(const AppFramework& framework, char (&part)[kPartSize]) {
  // An empty part is a valid result: the caller prints all the parts with %s, so this one then
  // adds nothing to the line.
  part[0] = '\0';
  if (!framework.enumerator.needsDepthBuffer) return;
  std::snprintf(part, kPartSize, " (%s)", FormatName(framework.settings.CurrentDepthStencilFormat(), false));
}

// The enumerator's value is the sample count from 2 to 16, so type 4 gives " (4x Multisample)".
// D3DMULTISAMPLE_NONE matches neither branch and leaves the part empty.
void MultisamplePart(D3DMULTISAMPLE_TYPE type, char (&part)[kPartSize]) {
  part[0] = '\0';
  if (type == D3DMULTISAMPLE_NONMASKABLE)
    lstrcpynA(part, " (Nonmaskable Multisample)", kPartSize);
  else if (type >= D3DMULTISAMPLE_2_SAMPLES && type <= D3DMULTISAMPLE_16_SAMPLES)
    std::snprintf(part, kPartSize, " (%dx Multisample)", static_cast<int>(type));
}

}  // namespace

void AppFramework::RefreshFrameStats() {
  const float now = FrameTimer(TimerOp::ReadAbsolute);
  ++statsFrameCount;
  // Exactly one second is still too early. An early return keeps the count, so the frame just
  // added goes into the next rate.
  if (!(now - statsLastTime > 1.0f)) return;
  // Must run before the two resets below, which overwrite its inputs. 150 frames over 1.25 seconds
  // give 120.
  framesPerSecond = static_cast<float>(statsFrameCount) / (now - statsLastTime);
  statsLastTime = now;
  statsFrameCount = 0;

  char format[kPartSize];
  char depth[kPartSize];
  char multisample[kPartSize];
  FormatPart(*this, format);
  DepthPart(*this, depth);
  MultisamplePart(settings.CurrentMultisampleType(), multisample);
  // snprintf stops at 89 characters and terminates: the line fits its 90-character buffer;
  // a longer line is cut there on purpose.
  if (std::snprintf(frameStatsText, sizeof frameStatsText, "%.02f fps (%dx%d), %s%s%s",
                static_cast<double>(framesPerSecond), static_cast<int>(backBufferDesc.Width),
                static_cast<int>(backBufferDesc.Height), format, depth, multisample) < 0)
    frameStatsText[0] = '\0';
}
