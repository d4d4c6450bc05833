/*
 * Appends the registry's COM port names to `list` in natural order, keeping earlier entries; a
 * null list is ignored.
 */
#include "EnumPorts.h"

#include "WindowsSystem.h"

#include <algorithm>

void EnumComPorts(std::vector<std::string>* list, const std::string&, const std::string&, const std::string&) {
  if (!list) return;
  auto names = RegistryComPorts();
  std::sort(names.begin(), names.end(), NaturalLess);
  list->insert(list->end(), names.begin(), names.end());
}
