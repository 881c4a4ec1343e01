#pragma once
// The number a window or control carries for its owner's use (the platform's Tag): header panels
// name the grid column they head by it, windows mark themselves with it.

class QObject;

// 0 when none was set.
int ControlTag(const QObject* object);
void SetControlTag(QObject* object, int tag);
