#pragma once

// Registers the dialog classes of the plan view with the page factory by
// page name, so that the UI root makes them with their arguments (and the
// page cache with defaults). The program and the test platform call it once
// at start.

void RegisterDialogPages();
