// Plugs the menus into the window core (menu_hooks.h) and registers the pop-up menus' window
// class; done once, by the first LoadMenuA.
#pragma once

namespace platform::user {

void InstallMenus();

}  // namespace platform::user
