#pragma once

// A pop-up menu of the newer kind, which the plan document holds open. So
// far it only holds its place; its rows and layouts come with the menus.

#include "documents/DocumentMenu.h"

namespace Quorin {

class Menu : public DocumentMenu {
};

} // namespace Quorin
