/*
 * Keeps a list of registered resource tables and searches it by type and name, newest table first.
 * The typed finders pass their resource type to FindResourceData and cast the untyped result. A
 * name may be an integer in a pointer, a "#id" string or plain text, and NameMatches sorts out
 * which. Tables are held by pointer, so they must outlive every lookup.
 */
#include "resource_lookup/resource_table.h"

#include <strings.h>

#include <cstdlib>
#include <vector>

namespace platform::user {

namespace {

std::vector<const ResourceTable*>& Tables() {
  // Built on first use, because tables are registered from static initialisers, whose order across
  // source files is not fixed.
  static std::vector<const ResourceTable*> tables;
  return tables;
}

bool IsIntegerName(LPCSTR name) { return (reinterpret_cast<ULONG_PTR>(name) >> 16) == 0; }
WORD IntegerOf(LPCSTR name) { return static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name)); }

// "#123" names resource 123, as with FindResource.
bool NumericString(LPCSTR name, WORD* id) {
  if (name[0] != '#' || name[1] == '\0') return false;
  char* end = nullptr;
  const long value = strtol(name + 1, &end, 10);
  // "#12a" fails as parsing stops at 'a', and "#70000" as it exceeds 0xFFFF. Both are then
  // compared as ordinary string names.
  if (*end != '\0' || value < 0 || value > 0xFFFF) return false;
  *id = static_cast<WORD>(value);
  return true;
}

bool NameMatches(const ResourceEntry& entry, LPCSTR name) {
  WORD id = 0;
  // This test must come first: an integer name is not an address, and the later branches read
  // through it.
  if (IsIntegerName(name)) return entry.name == nullptr && entry.id == IntegerOf(name);
  if (NumericString(name, &id)) return entry.name == nullptr && entry.id == id;
  return entry.name != nullptr && strcasecmp(entry.name, name) == 0;
}

bool IsProgramModule(HINSTANCE instance) {
  return instance == nullptr || instance == GetModuleHandleA(nullptr);
}

}  // namespace

bool RegisterResourceTable(const ResourceTable* table) {
  if (table == nullptr) return false;
  Tables().push_back(table);
  return true;
}

const void* FindResourceData(HINSTANCE instance, LPCSTR type, LPCSTR name) {
  if (!IsProgramModule(instance) || type == nullptr || name == nullptr || !IsIntegerName(type)) return nullptr;
  const std::vector<const ResourceTable*>& tables = Tables();
  for (auto table = tables.rbegin(); table != tables.rend(); ++table) {
    for (size_t i = 0; i < (*table)->count; ++i) {
      const ResourceEntry& entry = (*table)->entries[i];
      // Types are compared as pointer values, which works because they are integers in pointer
      // form; a string type was refused above.
      if (entry.type == type && NameMatches(entry, name)) return entry.data;
    }
  }
  return nullptr;
}

const IconResource* FindIconResource(HINSTANCE instance, LPCSTR name) {
  // The cast holds only if the table pairs each RT_GROUP_ICON entry with an IconResource; nothing
  // checks it at run time. The finders below depend on the same pairing.
  return static_cast<const IconResource*>(FindResourceData(instance, RT_GROUP_ICON, name));
}

const MenuResource* FindMenuResource(HINSTANCE instance, LPCSTR name) {
  return static_cast<const MenuResource*>(FindResourceData(instance, RT_MENU, name));
}

const AcceleratorResource* FindAcceleratorResource(HINSTANCE instance, LPCSTR name) {
  return static_cast<const AcceleratorResource*>(FindResourceData(instance, RT_ACCELERATOR, name));
}

const DialogResource* FindDialogResource(HINSTANCE instance, LPCSTR name) {
  return static_cast<const DialogResource*>(FindResourceData(instance, RT_DIALOG, name));
}

}  // namespace platform::user
