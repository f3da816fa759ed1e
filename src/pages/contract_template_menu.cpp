/*
 * Rebuilds the contracts page's template menu from contratsmodeles, clearing it first so that
 * repeated calls do not stack items.
 */
#include "pages/contract_template_menu.h"

#include "mainwindow/main_window.h"
#include "platform/sqlite.h"
#include "store/queries.h"

#include <QAction>
#include <QMenu>

void rempliMenuModelesContrats() {
    if (!workFileIsOpen()) return;
    QMenu* menu = Form1->popupContratsNouveauxModeles;
    menu->clear();
    menu->addAction(QStringLiteral("Gérer les modèles..."));
    // With no template, the menu keeps only the manage item, with no trailing separator.
    if (compteLignes(QStringLiteral("contratsmodeles")) == 0) return;

    menu->addSeparator();
    SqlStatement labels(Form1->DB,
                        QStringLiteral("SELECT cm_libelle FROM contratsmodeles ORDER BY cm_libelle ASC;"));
    while (labels.next()) {
        const QString label = labels.text(0);
        // A menu caption takes "&" as the mark of a shortcut letter; doubled, it shows as itself.
        QAction* item = menu->addAction(QString(label).replace(u'&', QStringLiteral("&&")));
        // The data keeps the label as stored, since the caption has its ampersands doubled.
        item->setData(label);
    }
}
