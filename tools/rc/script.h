// What a resource script defines, ready to be emitted as tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

struct ResourceName {
  int id = -1;       // numeric name, or -1
  std::string text;  // string name when id is -1
};

struct MenuItem {
  std::string text;
  bool separator = false;
  bool popup = false;
  uint32_t id = 0;
  uint32_t flags = 0;  // MF_ option bits (GRAYED, CHECKED, ...)
  std::vector<MenuItem> items;
};

struct Accelerator {
  uint8_t flags = 0;  // FVIRTKEY, FNOINVERT, FSHIFT, FCONTROL, FALT
  uint16_t key = 0;
  uint16_t command = 0;
};

struct DialogControl {
  std::string className;
  std::string text;
  int id = 0;
  uint32_t style = 0;
  uint32_t exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
};

struct Dialog {
  uint32_t style = 0;
  uint32_t exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
  std::string caption;
  bool hasFont = false;
  std::string fontFace;
  int fontPointSize = 0;
  int fontWeight = 0;
  int fontItalic = 0;
  std::vector<DialogControl> controls;
};

struct Icon {
  std::string path;  // resolved at parse time
  std::vector<uint8_t> bytes;
};

struct Resource {
  enum class Kind { Icon, Menu, Accelerators, Dialog };
  Kind kind = Kind::Icon;
  ResourceName name;
  Icon icon;
  std::vector<MenuItem> menu;
  std::vector<Accelerator> accelerators;
  Dialog dialog;
};

struct Script {
  std::vector<Resource> resources;
};

}  // namespace rc
