#pragma once
// Where the editor is the desktop's handler, its end cannot be followed: a small window beside the
// owner stays while the document is handed over, and its «Готово» ends the hand-over (a saved
// document then goes back). A followed editor needs no such window.

class QWidget;
class TDocumentHandOver;

// Shows the window for an unfollowed hand-over; it closes itself when the hand-over ends.
void ShowHandOverBox(QWidget* owner, TDocumentHandOver& handOver);
