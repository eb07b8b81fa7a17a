// Memory DCs: CreateCompatibleDC and DeleteDC.
#include "bitmap.h"
#include "device_context.h"
#include "stock_objects.h"

namespace platform::gdi {

DeviceContext::~DeviceContext() {
  if (Bitmap* selected = Resolve<Bitmap>(bitmap)) selected->selectedInto = nullptr;
}

HDC MakeDeviceContext(DeviceContext::Target target, HWND window) {
  auto dc = std::make_unique<DeviceContext>();
  dc->target = target;
  dc->window = window;
  dc->font = DefaultFont();
  dc->brush = DefaultBrush();
  dc->pen = DefaultPen();
  if (target == DeviceContext::Target::Memory) dc->bitmap = DefaultBitmap();
  return AddObject<HDC>(std::move(dc));
}

}  // namespace platform::gdi

using namespace platform::gdi;

// Any live DC, or none, is a fine reference: memory DCs here all draw in 32-bit colour.
HDC WINAPI CreateCompatibleDC(HDC hdc) {
  if (hdc != nullptr && Resolve<DeviceContext>(hdc) == nullptr) return nullptr;
  return MakeDeviceContext(DeviceContext::Target::Memory, nullptr);
}

BOOL WINAPI DeleteDC(HDC hdc) {
  const DeviceContext* dc = Resolve<DeviceContext>(hdc);
  if (dc == nullptr || dc->target != DeviceContext::Target::Memory) return FALSE;
  return Objects().Remove(hdc);
}
