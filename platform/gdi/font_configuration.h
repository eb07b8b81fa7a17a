// Loading fontconfig's configuration ahead of the first font (font_matching.cpp).
#pragma once

namespace platform::gdi {

// Loads fontconfig's configuration and font list on a thread of its own (parsing the
// configuration takes a few milliseconds) so that the first font need not wait for it; for the
// process entry, before the program starts. Without it, the first match loads them. A fork
// waits for the thread to end (font_matching.cpp).
void StartLoadingFontConfiguration();

}  // namespace platform::gdi
