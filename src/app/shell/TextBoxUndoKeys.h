// Ctrl+Z and the redo keys in a text box of a page: the box takes back what was typed in it, and
// with nothing typed to take back the keys reach Edit > Undo and Redo, as from anywhere else in
// the window. The filter it installs is owned by the box.
#pragma once

class QLineEdit;

void LeaveSpareUndoKeysToTheWindow(QLineEdit& box);
