#pragma once

// Registers the energy-survey dialogs by page name: the lights dialog made
// with its room's id, the construction dialog with its building part, the
// totals dialogs with their floor (and building part).

void RegisterEPCDialogPages();
