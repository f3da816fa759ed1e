#include "dialogs/periods_window.h"

#include "dialogs/list_window_layout.h"
#include "mainwindow/page_controls.h"
#include "platform/grid.h"

#include <QToolButton>

TForm10* Form10 = nullptr;

TForm10::TForm10(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Gestion des périodes"));

    bttnPeriodesGestionNouveau =
        newPictureButton(this, "bttnPeriodesGestionNouveau", QStyle::SP_FileDialogNewFolder,
                         QStringLiteral("Ajouter une nouvelle Période"));
    listePeriodes = newGrid(this, "listePeriodes", 7, 2);
    layOutListWindow(this, {bttnPeriodesGestionNouveau}, listePeriodes);
}
