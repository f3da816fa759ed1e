#pragma once

#include <functional>

class QApplication;
#include <QStringList>
class TForm3;

// The program's look: Qt's Fusion style with a calm light palette, and Qt's own dialogs in French
// (the "qtbase_fr" translation, when installed).
void applyProgramLook(QApplication& application);

// Creates every window and module (createApplicationWindows unless another creation is given) while
// the splash shows, then allows the splash to close. The splash may close also when a creation
// throws; the exception goes on to the caller.
void createWindowsBehindSplash(TForm3& splash, const std::function<void()>& createWindows = {});

// A file given as the program's first argument (the desktop's "Ouvrir avec Velmora") opens as the
// files page's open command opens it. Nothing without an argument. True when the file is open.
bool openFileGivenAtStart(const QStringList& arguments);

// Shows the main window (its first display) and opens the file given as first argument; the
// start-up wizard is not left over a file so opened. Errors are shown, not thrown.
void showMainWindow(const QStringList& arguments);
