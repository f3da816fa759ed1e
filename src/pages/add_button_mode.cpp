/*
 * Switches the main window's add button between its adding and cancelling looks, through one
 * helper that sets picture and caption together.
 */
#include "pages/add_button_mode.h"

#include "mainwindow/main_window.h"
#include "platform/tagged_tool_button.h"
#include "platform/toolbar_pictures.h"

#include <QPixmap>

namespace {

// Looks the picture up by name, then converts it from image to pixmap to icon.
void setAddButton(const QString& picture, const QString& caption) {
    Form1->bttnAddEverything->setIcon(QIcon(QPixmap::fromImage(toolbarPictures().picture(picture))));
    Form1->bttnAddEverything->setText(caption);
}

} // namespace

void boutonAjoutModeAnnuler() {
    setAddButton(QStringLiteral("TB_CANCEL"), QStringLiteral("Annuler"));
}

void boutonAjoutModeNouveau() {
    setAddButton(QStringLiteral("TB_ADD"), QStringLiteral("Nouveau"));
}
