#pragma once
class QWidget; class CInstallation; class IUserQuestions;
// Opens the help of the current language (the three messages of a missing or bad help file).
void ShowHelp(QWidget* parent, CInstallation& installation, IUserQuestions& questions);
