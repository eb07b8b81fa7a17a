// The life of everything a device makes. The application's references (AddRef/Release) keep a
// reference on the device, as Direct3D's do; the device's own bindings (a texture set on a
// stage, a buffer set as a stream, a state block's recorded values) keep the object alive
// without holding the device, so a device whose application references are gone can go away
// and take its bound objects with it.
#pragma once

#include <d3d9.h>

namespace platform::d3d9 {

class Device;

class DeviceObject {
 public:
  // Born with one application reference, or with none when it becomes public later (a state
  // block being recorded comes into being at EndStateBlock).
  enum class Birth { Public, Unpublished };
  DeviceObject(Device* device, bool blocksReset, Birth birth = Birth::Public);
  virtual ~DeviceObject();
  DeviceObject(const DeviceObject&) = delete;
  DeviceObject& operator=(const DeviceObject&) = delete;

  ULONG AddPublicReference();
  ULONG ReleasePublicReference();
  void AddBinding();
  void ReleaseBinding();
  void DestroyIfUnpublished();  // an object that never got an application reference

  Device* OwnerDevice() const { return device_; }
  HRESULT GetOwnerDevice(IDirect3DDevice9** device) const;  // GetDevice of every device child

 private:
  void DestroyIfUnused();
  Device* device_;
  bool blocksReset_;  // DEFAULT-pool resources and state blocks make Reset fail while alive
  ULONG publicReferences_;
  ULONG bindings_ = 0;
};

// A binding held by the device or a state block: copying adds a binding, dropping releases it.
// Only Reset needs T complete, so states holding bindings can be declared before the objects.
template <class T>
class Binding {
 public:
  Binding() = default;
  Binding(const Binding& other) : object_(other.object_), base_(other.base_) {
    if (base_) base_->AddBinding();
  }
  Binding& operator=(const Binding& other) {
    if (other.base_) other.base_->AddBinding();
    Clear();
    object_ = other.object_;
    base_ = other.base_;
    return *this;
  }
  ~Binding() { Clear(); }
  void Reset(T* object) {
    DeviceObject* base = object;
    if (base) base->AddBinding();
    Clear();
    object_ = object;
    base_ = base;
  }
  void Clear() {
    DeviceObject* old = base_;
    object_ = nullptr;
    base_ = nullptr;
    if (old) old->ReleaseBinding();
  }
  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
  DeviceObject* base_ = nullptr;
};

}  // namespace platform::d3d9
