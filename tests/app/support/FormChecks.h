// Checks every dialog form of the program shares.
#pragma once

class QWidget;

// Every control of the form (named in its .ui file) carries its control and string ids, and no
// text shows a template's placeholder mark.
void ExpectFormComplete(QWidget& form);
