#pragma once

// The screens' page classes and the top toolbar joined to the page factory
// and the object factory; the program and the tests call it once before
// making a plan view.

void RegisterScreens();
