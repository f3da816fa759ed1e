/*
 * Runs the new-period assistant. Each time the dialog opens, showEvent resets the dates and some
 * figures; changing the start then proposes a new end. Validating, by the button or by Enter,
 * first checks for a duplicate period, then parses the three day counts and, when the profile
 * update is ticked, the SRJ and the allowance. The first invalid value stops validation with a
 * message. Only then does ajoutePeriode write the period, after which the period list, the profile
 * form and the edit panel are refreshed and the dialog is accepted.
 */
#include "dialogs/new_period_window.h"

#include "dialogs/profile_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/page_controls.h"
#include "pages/edit_panels.h"
#include "pages/periods_list.h"
#include "platform/clock.h"
#include "platform/handler_guard.h"
#include "platform/money_edit.h"
#include "platform/user_interaction.h"
#include "platform/wheel_guard.h"
#include "store/edit_panel_state.h"
#include "store/expense_writes.h"
#include "store/period_writes.h"
#include "store/profile_accessors.h"
#include "store/rule_aggregates.h"
#include "store/text_helpers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

// Starts null; the constructor does not assign it.
TForm5* Form5 = nullptr;

namespace {

// A field with "jours" after it.
QWidget* inDays(QWidget* parent, QWidget* field) {
    // The field stretches while the caption keeps its natural width; the form holds the returned
    // row, not the field itself.
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field, 1);
    layout->addWidget(new QLabel(QStringLiteral("jours"), row));
    return row;
}

std::optional<int> typedDays(const QLineEdit* edit, const QString& field) {
    // Text is trimmed before parsing, so " 7 " reads as 7; on failure, the message quotes the
    // field caption and the raw text.
    const std::optional<int> days = parseUnsignedInteger(edit->text().trimmed());
    if (!days)
        interaction().information(
            QStringLiteral("%1 « %2 » n'est pas un nombre de jours entier.").arg(field, edit->text()));
    return days;
}

std::optional<double> typedAmount(const QLineEdit* edit, const QString& field) {
    // The raw, untrimmed text goes to montantSaisi; a failure gets the same kind of message.
    const std::optional<double> amount = montantSaisi(edit->text());
    if (!amount)
        interaction().information(QStringLiteral("%1 « %2 » n'est pas un nombre.").arg(field, edit->text()));
    return amount;
}

} // namespace

TForm5::TForm5(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Assistant - Nouvelle période"));

    dtpPeriodesNouvelleDebut = newDatePicker(this, "dtpPeriodesNouvelleDebut");
    dtpPeriodesNouvelleFin = newDatePicker(this, "dtpPeriodesNouvelleFin");
    editPeriodesNouvelleNotes = newLineEdit(this, "editPeriodesNouvelleNotes");
    editArchivageTaux = newMoneyEdit(this, "editArchivageTaux");
    editArchivageConges = newMoneyEdit(this, "editArchivageConges");
    // These two counts start at 0 here only; showEvent does not reset them, so values typed
    // earlier remain at the next opening.
    editArchivageConges->setText(QStringLiteral("0"));
    editArchivageFranchiseSalaires = newMoneyEdit(this, "editArchivageFranchiseSalaires");
    editArchivageFranchiseSalaires->setText(QStringLiteral("0"));
    editArchivageAttente = newMoneyEdit(this, "editArchivageAttente");
    lblArchivageSRJ = newLabel(this, "lblArchivageSRJ", QStringLiteral("Salaire de référence (SRJ) :"));
    editArchivageSRJ = newMoneyEdit(this, "editArchivageSRJ");
    cbArchivesMAJ = newCheckBox(this, "cbArchivesMAJ", QStringLiteral("Mettre à jour automatiquement"),
                                QStringLiteral("Enregistre l'Allocation journalière dans le Profil"));
    bttnPeriodesNouvelleValider =
        newButton(this, "bttnPeriodesNouvelleValider", QStringLiteral("Valider"), QStringLiteral("Valider"));
    // Keeps the button from taking Enter itself, so the key reaches keyPressEvent, which runs the
    // same validation.
    bttnPeriodesNouvelleValider->setAutoDefault(false);

    auto* explanation =
        new QLabel(QStringLiteral("Si vous ouvrez des droits, Velmora peut actualiser votre profil avec les "
                                  "informations fournies par France Travail :"),
                   this);
    explanation->setWordWrap(true);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Date d'ouverture de vos droits:"), dtpPeriodesNouvelleDebut);
    form->addRow(QStringLiteral("Date butoir de votre période de référence:"), dtpPeriodesNouvelleFin);
    form->addRow(QStringLiteral("Notes :"), editPeriodesNouvelleNotes);
    form->addRow(explanation);
    form->addRow(QStringLiteral("Alloc. journalière :"), editArchivageTaux);
    form->addRow(lblArchivageSRJ, editArchivageSRJ);
    form->addRow(QStringLiteral("Congés Spectacles acquis :"), inDays(this, editArchivageConges));
    form->addRow(QStringLiteral("Franchise salaires :"), inDays(this, editArchivageFranchiseSalaires));
    form->addRow(QStringLiteral("Délai d'attente :"), inDays(this, editArchivageAttente));
    form->addRow(cbArchivesMAJ);
    form->addRow(bttnPeriodesNouvelleValider);
    // A tick box keeps its own width: a row-wide box would take clicks far from its caption.
    for (QCheckBox* box : findChildren<QCheckBox*>())
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    installWheelGuard(this);

    // userDateChanged fires only on user edits, not on setDate, so programmatic dates never
    // propose a new end.
    connect(dtpPeriodesNouvelleDebut, &QDateEdit::userDateChanged, this,
            guarded([this] { dtpPeriodesNouvelleDebutChange(); }));
    connect(bttnPeriodesNouvelleValider, &QPushButton::clicked, this,
            guarded([this] { bttnPeriodesNouvelleValiderClick(); }));
}

void TForm5::showEvent(QShowEvent* event) {
    const QDate today = currentDate();
    {
        // Both pickers' signals stay blocked while the defaults are written, until the end of this
        // block.
        const QSignalBlocker start(dtpPeriodesNouvelleDebut), end(dtpPeriodesNouvelleFin);
        dtpPeriodesNouvelleDebut->setDate(today);
        // The proposed end comes from changedPeriodEnd, given today and the profile's job id.
        dtpPeriodesNouvelleFin->setDate(changedPeriodEnd(today, profilEmploiId()));
    }
    editArchivageTaux->setText(QStringLiteral("0"));
    editArchivageSRJ->setText(QStringLiteral("0"));
    // Allowance and SRJ are reset to 0 and waiting days to 7 on every opening.
    editArchivageAttente->setText(QStringLiteral("7"));
    // Depends on the start of the period already in progress (debutPeriodeEnCours), not on the
    // start chosen in this dialog.
    const bool before2007 = debutPeriodeEnCours() < QDate(2007, 4, 1);
    lblArchivageSRJ->setVisible(before2007);
    editArchivageSRJ->setVisible(before2007);
    QDialog::showEvent(event);
}

void TForm5::keyPressEvent(QKeyEvent* event) {
    // Return and keypad Enter both validate; on failure, the message is shown and the dialog stays
    // open.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        runGuarded([this] { bttnPeriodesNouvelleValiderClick(); });
        return;
    }
    // Other keys go to QDialog, which handles Escape by rejecting the dialog.
    QDialog::keyPressEvent(event);
}

void TForm5::dtpPeriodesNouvelleDebutChange() {
    // Only the end picker is blocked; the start picker's change is what triggered this call.
    const QSignalBlocker blocker(dtpPeriodesNouvelleFin);
    dtpPeriodesNouvelleFin->setDate(changedPeriodEnd(dtpPeriodesNouvelleDebut->date(), profilEmploiId()));
}

bool TForm5::bttnPeriodesNouvelleValiderClick() {
    PeriodeSaisie period{dtpPeriodesNouvelleDebut->date(), dtpPeriodesNouvelleFin->date(),
                         editPeriodesNouvelleNotes->text()};
    // Checked first, so a duplicate is reported even when the numbers are also invalid.
    if (periodeExiste(period.debut, period.fin)) {
        interaction().information(QStringLiteral("Cette période existe déjà."));
        return false;
    }
    // The day counts are parsed in form order, and the first bad field stops validation with its
    // own message.
    const std::optional<int> conges =
        typedDays(editArchivageConges, QStringLiteral("Congés Spectacles acquis :"));
    if (!conges) return false;
    const std::optional<int> franchise =
        typedDays(editArchivageFranchiseSalaires, QStringLiteral("Franchise salaires :"));
    if (!franchise) return false;
    const std::optional<int> attente = typedDays(editArchivageAttente, QStringLiteral("Délai d'attente :"));
    if (!attente) return false;
    period.conges = *conges;
    period.franchiseSalaires = *franchise;
    period.attente = *attente;
    std::optional<OuvertureDroits> opening;
    // SRJ and allowance are parsed only for a profile update; a hidden SRJ field still holds the 0
    // written by showEvent, so it parses.
    if (cbArchivesMAJ->isChecked()) {
        const std::optional<double> srj =
            typedAmount(editArchivageSRJ, QStringLiteral("Salaire de référence (SRJ) :"));
        if (!srj) return false;
        const std::optional<double> taux =
            typedAmount(editArchivageTaux, QStringLiteral("Alloc. journalière :"));
        if (!taux) return false;
        // The opening carries the new period's start together with the SRJ and the allowance.
        opening = OuvertureDroits{period.debut, *srj, *taux};
    }
    // On a failed write, the database's last error is appended to the message and the dialog stays
    // open.
    if (!ajoutePeriode(period, opening)) {
        interaction().error(QStringLiteral("La période n'a pas pu être enregistrée : ") +
                            Form1->DB.lastError());
        return false;
    }
    // Refreshes follow only a successful write: the main period list first, then the profile form,
    // then the periods edit panel.
    refillMainPeriodList();
    // The profile window's fields are the profile the other pages read.
    if (opening) chargeFormulaireProfil();
    reinitialisePanneauEdition(QStringLiteral("periodes"));
    // Closes the dialog with an accepted result.
    accept();
    return true;
}
