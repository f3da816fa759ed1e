#include "dialogs/record_popups.h"

#include "mainwindow/page_controls.h"
#include "platform/wheel_guard.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QLineEdit>
#include <QVBoxLayout>

TForm24* Form24 = nullptr;

namespace {

struct PopupRow {
    QString label;
    QWidget* field;
};

// Adds a popup's panel below the others, holding its fields in a form (they move into the panel).
void addPopupPanel(QWidget* window, const char* name, std::initializer_list<PopupRow> rows) {
    auto* panel = new QFrame(window);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* form = new QFormLayout(panel);
    for (const PopupRow& row : rows)
        form->addRow(row.label, row.field);
    window->layout()->addWidget(panel);
}

} // namespace

TForm24::TForm24(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form24"));
    new QVBoxLayout(this);

    dtpPeriodesGestionDebut = newDatePicker(this, "dtpPeriodesGestionDebut");
    dtpPeriodesGestionFin = newDatePicker(this, "dtpPeriodesGestionFin");
    editPeriodesGestionNotes = newLineEdit(this, "editPeriodesGestionNotes");
    addPopupPanel(this, "Panel5",
                  {{QStringLiteral("Début :"), dtpPeriodesGestionDebut},
                   {QStringLiteral("Fin :"), dtpPeriodesGestionFin},
                   {QStringLiteral("Notes:"), editPeriodesGestionNotes}});

    editFraisCategoriesGestionCategorie = newLineEdit(this, "editFraisCategoriesGestionCategorie");
    addPopupPanel(this, "Panel10", {{QStringLiteral("Catégorie :"), editFraisCategoriesGestionCategorie}});

    dtpAssedicHistoriqueDate = newDatePicker(this, "dtpAssedicHistoriqueDate");
    meAssedicHistoriqueMontant = newMoneyEdit(this, "meAssedicHistoriqueMontant");
    addPopupPanel(this, "Panel12",
                  {{QStringLiteral("Date:"), dtpAssedicHistoriqueDate},
                   {QStringLiteral("Montant:"), meAssedicHistoriqueMontant}});

    dtpCongesHistoriqueDate = newDatePicker(this, "dtpCongesHistoriqueDate");
    meCongesHistoriqueMontant = newMoneyEdit(this, "meCongesHistoriqueMontant");
    cbCongesHhistoriqueEncaisse =
        newCheckBox(this, "cbCongesHhistoriqueEncaisse", QStringLiteral("Encaissé"));
    addPopupPanel(this, "Panel13",
                  {{QStringLiteral("Date:"), dtpCongesHistoriqueDate},
                   {QStringLiteral("Montant:"), meCongesHistoriqueMontant},
                   {QString(), cbCongesHhistoriqueEncaisse}});

    editDVAjoutRapideCategorie = newLineEdit(this, "editDVAjoutRapideCategorie");
    addPopupPanel(this, "Panel15",
                  {{QStringLiteral("Nouvelle catégorie de droits voisins"), editDVAjoutRapideCategorie}});

    dtpFiscaliteHistoriqueDate = newDatePicker(this, "dtpFiscaliteHistoriqueDate");
    meFiscaliteHistoriqueMontant = newMoneyEdit(this, "meFiscaliteHistoriqueMontant");
    addPopupPanel(this, "Panel16",
                  {{QStringLiteral("Date"), dtpFiscaliteHistoriqueDate},
                   {QStringLiteral("Montant"), meFiscaliteHistoriqueMontant}});
    createProtectionPopup(this);
    installWheelGuard(this);
}
