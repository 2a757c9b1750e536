#pragma once

// Joins the start screen ("start"), the offline plans ("dialogs/offline")
// and the square-area group dialog to the page factory.

void RegisterStartScreens();
