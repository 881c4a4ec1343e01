#pragma once
// The windows of a project of waste-generation standards and disposal limits in the module's
// tables: the openers of the main window and the annotation, and the section windows the main
// window docks.

void RegisterProjectWindows();
