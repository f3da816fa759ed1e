#pragma once

#include <QList>

class QObject;

// Creates every window and module once, in the start-up order, each reachable through its global
// pointer: the main window Form1 first (its FormCreate runs then), then DataModule1, Form5, Form7,
// dmSQLite, Form10, formFraisCategories, formCongesHistorique, formFiscaliteHistorique,
// formAssedicHistorique, formContratsModeles, formProgression, Form12 to Form20, Form9,
// formDVCategories, Form24 and FrmComposants. The secondary windows are hidden dialogs of the main
// window. Does nothing when they exist already.
void createApplicationWindows();

// Destroys the windows and modules in the reverse order and resets every global pointer.
void destroyApplicationWindows();

// True once every window and module has been created, until they are destroyed.
bool applicationWindowsExist();

// The windows and modules in their creation order.
QList<QObject*> applicationWindows();
