/*
 * Saves what the record popups hold: expense categories, periods, discounts, and the three payment
 * histories through the shared savePayment. The period and payment saves act on
 * Form1->etatEditionDonnees: "ajout" inserts, "modif" updates, and any other state only resets the
 * editor panel and closes the popup. Input that fails to parse shows a French message and leaves
 * the popup open, and a failed write shows the database's last error. connectSaves connects every
 * save button and the period start date through guarded.
 */
#include "dialogs/expense_categories_window.h"
#include "dialogs/paid_leave_payments_window.h"
#include "dialogs/periods_window.h"
#include "dialogs/record_popups.h"
#include "dialogs/tax_payments_window.h"
#include "dialogs/unemployment_payments_window.h"
#include "mainwindow/main_window.h"
#include "pages/dashboard_fill.h"
#include "pages/edit_panel_steps.h"
#include "pages/edit_panels.h"
#include "pages/expense_categories_list.h"
#include "pages/periods_list.h"
#include "pages/reference_combo_fills.h"
#include "platform/anchored_popup.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/handler_guard.h"
#include "platform/money_edit.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "platform/user_interaction.h"
#include "rules/rounding.h"
#include "store/edit_panel_state.h"
#include "store/expense_writes.h"
#include "store/period_writes.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/reference_lookups.h"
#include "store/text_helpers.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The callback binds the statement's parameters. The result is true only when a row comes back and
// its first column is above 0.
bool exists(const QString& sql, const std::function<void(SqlStatement&)>& bind) {
    SqlStatement query(Form1->DB, sql);
    bind(query);
    return query.next() && query.integer(0) > 0;
}

void saveFailed() {
    interaction().error(QStringLiteral("L'enregistrement n'a pas pu être fait : ") + Form1->DB.lastError());
}

// An amount typed in a popup; a French message and nothing when it is not a number.
std::optional<double> typedAmount(const QLineEdit* edit) {
    const std::optional<double> amount = montantSaisi(edit->text());
    if (!amount)
        interaction().warning(QStringLiteral("Le montant « %1 » n'est pas un nombre.").arg(edit->text()));
    return amount;
}

} // namespace

void TForm24::AdvMetroButton8Click() {
    // With no work file open, the message is shown and the popup closes.
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        FraisCategoriePopup->closePopup();
        return;
    }
    const QString name = editFraisCategoriesGestionCategorie->text();
    // The name is not trimmed, so text made only of spaces passes this check.
    if (name.isEmpty()) {
        interaction().information(QStringLiteral("Veuillez saisir un nom pour la nouvelle catégorie."));
        FraisCategoriePopup->closePopup();
        return;
    }
    // A non-zero tag, set by the edit opener, returns here without this function closing the
    // popup.
    if (FraisCategoriePopup->tag() != 0) {
        renameExpenseCategory();
        return;
    }
    // LOWER on both sides makes the check ignore case for ASCII letters, so "Repas" and "repas"
    // clash.
    if (exists(QStringLiteral("SELECT COUNT(*) FROM fraistypes WHERE LOWER(ft_type) = LOWER(?);"),
               [&](SqlStatement& q) { q.bind(1, name); })) {
        interaction().information(QStringLiteral("Cette catégorie existe déjà..."));
        return;
    }
    SqlStatement insert(Form1->DB, QStringLiteral("INSERT INTO fraistypes (ft_type) VALUES (?);"));
    if (!insert.bind(1, name).execute()) {
        saveFailed();
        return;
    }
    TForm1* f = Form1;
    // lastInsertRowId is read straight after the insert, so it is this row's id, narrowed to int.
    refillExpenseCategoryCombos(static_cast<int>(Form1->DB.lastInsertRowId()));
    f->cbFraisTypeClick(f->cbFraisType);
    rempliGrilleCategoriesFrais();
    formFraisCategories->bttnFraisCategoriesGestionSupprimer->hide();
    formFraisCategories->AdvMetroButton12->hide();
    editFraisCategoriesGestionCategorie->clear();
    FraisCategoriePopup->closePopup();
}

void TForm24::dtpPeriodesGestionDebutChange() {
    // The end date's signals are blocked while it is set. changedPeriodEnd derives the end from
    // the new start and the profile's job id.
    const QSignalBlocker blocker(dtpPeriodesGestionFin);
    dtpPeriodesGestionFin->setDate(changedPeriodEnd(dtpPeriodesGestionDebut->date(), profilEmploiId()));
}

void TForm24::AdvMetroButton4Click() {
    const QString state = Form1->etatEditionDonnees;
    // Any state other than "ajout" or "modif" writes nothing; it only resets the panel and closes
    // the popup.
    if (state != QLatin1String("ajout") && state != QLatin1String("modif")) {
        reinitialisePanneauEdition(QStringLiteral("periodes"));
        ArchivesPopup->closePopup();
        return;
    }
    PeriodeSaisie period{dtpPeriodesGestionDebut->date(), dtpPeriodesGestionFin->date(),
                         editPeriodesGestionNotes->text()};
    // An end equal to the start is accepted; only an end before the start is refused.
    if (period.fin < period.debut) {
        interaction().information(QStringLiteral("La fin de la période précède son début."));
        return;
    }
    // days, fields and names line up by index. The first field that fails to parse stops the save,
    // with that field's name in the message.
    int* days[3] = {&period.conges, &period.franchiseSalaires, &period.attente};
    const MoneyEdit* fields[] = {dtpPeriodesGestionConges, dtpPeriodesFranchiseSalaires,
                                 dtpPeriodesDelaiAttente};
    const char* const names[] = {"Franchise congés payés", "Franchise salaires", "Délai d'attente"};
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> count = parseUnsignedInteger(fields[i]->text().trimmed());
        if (!count) {
            interaction().information(QStringLiteral("%1 : « %2 » n'est pas un nombre de jours entier.")
                                          .arg(QString::fromUtf8(names[i]), fields[i]->text()));
            return;
        }
        *days[i] = *count;
    }
    Grid& list = *Form10->listePeriodes;
    const int row = list.currentRow();
    if (state == QLatin1String("ajout")) {
        // The duplicate check looks at the start and end dates only.
        if (periodeExiste(period.debut, period.fin)) {
            interaction().information(QStringLiteral("Cette période existe déjà."));
            return;
        }
        if (!ajoutePeriode(period)) {
            saveFailed();
            return;
        }
        refillMainPeriodList();
        rempliListePeriodes();
    } else {
        // A current row below 1 is refused, as is a failed update. The period's id comes from
        // column 0 of that row.
        if (row < 1 || !modifiePeriode(list.cell(0, row).toInt(), period)) {
            saveFailed();
            return;
        }
        // The edited row is rewritten in place instead of refilling the list. The
        // franchiseSalaires value is not written to any column.
        list.setCell(1, row, formatDate(period.debut));
        list.setCell(2, row, formatDate(period.fin));
        list.setCell(3, row, escapeCellText(libellePeriode(period.debut, period.fin)));
        list.setCell(4, row, escapeCellText(period.notes));
        list.setCell(5, row, QString::number(period.conges));
        list.setCell(6, row, QString::number(period.attente));
        refillMainPeriodList();
        // The dashboard shows the changed period at once.
        rempliTableauDeBord(Form1->fichierPreferences->readString(
            QStringLiteral("LISTE CACHETS"), QStringLiteral("Sens"), QStringLiteral("ASC")));
    }
    // The panel is reset and the popup closed only after a successful save. Every refusal above
    // returns with the popup still open.
    reinitialisePanneauEdition(QStringLiteral("periodes"));
    ArchivesPopup->closePopup();
}

void TForm24::AdvMetroButton7Click() {
    if (!workFileIsOpen()) {
        RemisePopup->closePopup();
        return;
    }
    const std::optional<double> typed = typedAmount(meProposRemiseMontant);
    // A non-number stops here, with the warning already shown by typedAmount.
    if (!typed) return;
    // The lists show discounts to the cent: what they show is what is stored.
    const double amount = roundToCents(*typed);
    // Index 1 is the euro kind and any other index is "%". The index itself is what gets stored in
    // r_type.
    const int kind = cbProposRemiseType->currentIndex();
    // The lookup uses the two-decimal amount text and the unit, so 10 % and 10 € count as
    // different discounts.
    if (idRemiseDepuisMontantEtUnite(formatTwoDecimals(amount),
                                     kind == 1 ? symboleEuro : QStringLiteral("%")) != 0) {
        interaction().information(QStringLiteral("Cette remise existe déjà..."));
        return;
    }
    SqlStatement insert(Form1->DB,
                        QStringLiteral("INSERT INTO remises (r_montant, r_type, r_note) VALUES (?, ?, ?);"));
    if (!insert.bind(1, amount).bind(2, kind).bind(3, memoProposRemiseNote->toPlainText()).execute()) {
        saveFailed();
        return;
    }
    showNewDiscount(static_cast<int>(Form1->DB.lastInsertRowId()));
    meProposRemiseMontant->setText(QStringLiteral("0"));
    memoProposRemiseNote->clear();
    RemisePopup->closePopup();
}

namespace {

// One payment popup: its table, its statements and fields, and the history window it edits.
struct PaymentPopup {
    // The table name, used to reset its editor panel after a save.
    const char* table;
    const char* insertSql;
    const char* updateSql;
    QDateEdit* date;
    QLineEdit* amount;
    QCheckBox* flag; // nullptr for the job centre
    // The history window, which gives the loaded payment's id and is refilled after a save.
    PaymentHistoryWindow* window;
    AnchoredPopup* popup;
};

// True once the popup closed.
bool savePayment(const PaymentPopup& p) {
    // With no work file open, the popup closes, so the result is true.
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        p.popup->closePopup();
        return true;
    }
    const QString state = Form1->etatEditionDonnees;
    const bool adding = state == QLatin1String("ajout");
    const bool writes = adding || state == QLatin1String("modif");
    if (writes) {
        const std::optional<double> amount = typedAmount(p.amount);
        // A non-number returns false with the popup still open.
        if (!amount) return false;
        SqlStatement write(Form1->DB, QString::fromLatin1(adding ? p.insertSql : p.updateSql));
        write.bind(1, dateVersSql(p.date->date())).bind(2, *amount);
        // Parameters 1 and 2 are the date and amount, the flag takes the next one if the table has
        // a flag, and the update's id comes last. The id is parameter 3 for assedichistorique and
        // 4 for the two flagged tables.
        int position = 2;
        if (p.flag) write.bind(++position, p.flag->isChecked() ? 1 : 0);
        // The payment the list's selection loaded, even when the current row moved since.
        const int id = p.window->loadedPaymentId();
        if (!adding) write.bind(++position, id);
        // In the "modif" state, an id of 0 means no payment was loaded, and the save is refused
        // before anything executes.
        if ((!adding && id == 0) || !write.execute()) {
            saveFailed();
            return false;
        }
    }
    // When nothing was written, only the job-centre window is still refilled.
    if (writes || p.window == formAssedicHistorique) p.window->refill();
    reinitialisePanneauEdition(QString::fromLatin1(p.table));
    p.popup->closePopup();
    return true;
}

} // namespace

void TForm24::AdvMetroButton13Click() {
    savePayment({"assedichistorique", "INSERT INTO assedichistorique (ah_date, ah_montant) VALUES (?, ?);",
                 "UPDATE assedichistorique SET ah_date = ?, ah_montant = ? WHERE ah_id = ?;",
                 dtpAssedicHistoriqueDate, meAssedicHistoriqueMontant, nullptr, formAssedicHistorique,
                 HistoriquePEPopup});
}

void TForm24::AdvMetroButton14Click() {
    savePayment({"congeshistorique",
                 "INSERT INTO congeshistorique (ch_date, ch_montant, ch_encaisse) VALUES (?, ?, ?);",
                 "UPDATE congeshistorique SET ch_date = ?, ch_montant = ?, ch_encaisse = ? WHERE ch_id = ?;",
                 dtpCongesHistoriqueDate, meCongesHistoriqueMontant, cbCongesHhistoriqueEncaisse,
                 formCongesHistorique, HistoriqueCongesPopup});
}

void TForm24::AdvMetroButton17Click() {
    const bool closed = savePayment(
        {"fiscalitehistorique",
         "INSERT INTO fiscalitehistorique (fh_date, fh_montant, fh_credit) VALUES (?, ?, ?);",
         "UPDATE fiscalitehistorique SET fh_date = ?, fh_montant = ?, fh_credit = ? WHERE fh_id = ?;",
         dtpFiscaliteHistoriqueDate, meFiscaliteHistoriqueMontant, cbFiscaliteHistoriqueCredit,
         formFiscaliteHistorique, FiscaliteHistoriquePopup});
    // The fiscal window's delete and edit buttons hide only once the popup has closed.
    if (!closed) return;
    formFiscaliteHistorique->bttnFiscaliteHistoriqueSupprimer->hide();
    formFiscaliteHistorique->AdvMetroButton12->hide();
}

void TForm24::connectSaves() {
    const auto onClick = [](QPushButton* button, auto handler) {
        QObject::connect(button, &QPushButton::clicked, button, guarded(std::move(handler)));
    };
    onClick(AdvMetroButton8, [this] { AdvMetroButton8Click(); });
    onClick(AdvMetroButton16, [this] { AdvMetroButton16Click(); });
    onClick(AdvMetroButton4, [this] { AdvMetroButton4Click(); });
    onClick(AdvMetroButton7, [this] { AdvMetroButton7Click(); });
    onClick(AdvMetroButton13, [this] { AdvMetroButton13Click(); });
    onClick(AdvMetroButton14, [this] { AdvMetroButton14Click(); });
    onClick(AdvMetroButton17, [this] { AdvMetroButton17Click(); });
    // Changing the start date by hand recomputes the end date through
    // dtpPeriodesGestionDebutChange.
    QObject::connect(dtpPeriodesGestionDebut, &QDateEdit::userDateChanged, dtpPeriodesGestionDebut,
                     guarded([this] { dtpPeriodesGestionDebutChange(); }));
}
