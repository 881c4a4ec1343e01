#pragma once
// Lets the error messages of code without windows (ShowErrorMessage) appear as message boxes.
// A module's windows install it once before they open.

void InstallErrorMessageBox();
