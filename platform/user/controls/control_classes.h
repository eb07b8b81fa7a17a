// The built-in control classes: STATIC, BUTTON, COMBOBOX and the combo box's pop-up list.
#pragma once

namespace platform::user {

// Registers the classes once; later calls do nothing.
void RegisterControlClasses();

}  // namespace platform::user
