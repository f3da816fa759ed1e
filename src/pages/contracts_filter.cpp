/*
 * Builds the SQL condition on contrats for the contracts page. construitFiltreContrats gathers the
 * period combo, the date pickers, the CONTRATS settings and the job, kind and employer boxes into
 * a ContractsFilterInputs. contractsFilterCondition turns those inputs into the text placed after
 * WHERE. The reference period's bounds come through two replaceable std::function objects, and
 * both are called on every build.
 */
#include "pages/contracts_filter.h"

#include "mainwindow/main_window.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/settings_file.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/reference_lookups.h"
#include "store/rule_aggregates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

namespace {

// Indexes of the period combo's items, as held in ContractsFilterInputs::periodItem.
enum PeriodItem { allDates = 0, referencePeriod = 1, currentYear = 2, chosenDates = 3 };

// An unticked box gives no id, so that filter adds no clause; a ticked one passes the combo's
// shown label to the lookup.
std::optional<int> idWhenTicked(const QCheckBox* box, const QComboBox* combo, int (*lookup)(const QString&)) {
    if (!box->isChecked()) return std::nullopt;
    return lookup(combo->currentText());
}

} // namespace

std::function<QDate()> contractsFilterReferencePeriodStart = [] { return debutPeriodeEnCours(); };

std::function<QDate()> contractsFilterReferencePeriodEnd = [] { return finPeriodeEnCoursAllongee(); };

QString contractsFilterCondition(const ContractsFilterInputs& inputs) {
    // Item 0 and any value outside 1 to 3, such as -1 when no item is chosen, leave the dates out.
    const bool dated = inputs.periodItem >= referencePeriod && inputs.periodItem <= chosenDates;
    QString condition;
    if (dated) {
        // BETWEEN includes both ends. For example, item 2 keeps contracts starting from 1 January
        // to 31 December of the current year.
        condition = QStringLiteral("(c_debut_contrat BETWEEN '%1' AND '%2')")
                        .arg(dateVersSql(inputs.firstDate), dateVersSql(inputs.lastDate));
        if (inputs.doneFilter == 1) condition += QStringLiteral(" AND (c_effectue=1)");
        if (inputs.doneFilter == 2) condition += QStringLiteral(" AND (c_effectue=0)");
    } else if (inputs.doneFilter == 1) {
        condition = QStringLiteral("(c_effectue=1)");
    } else if (inputs.doneFilter == 2) {
        condition = QStringLiteral("(c_effectue=0)");
    } else {
        // With neither a date range nor a done filter, this always-true clause gives the " AND …"
        // parts appended below something to follow.
        condition = QStringLiteral("((c_effectue=0) OR (c_effectue=1))");
    }
    if (inputs.paidFilter == 1) condition += QStringLiteral(" AND (c_paye=1)");
    if (inputs.paidFilter == 2) condition += QStringLiteral(" AND (c_paye=0)");
    // The ids are integers, so they go in through arg without quoting.
    if (inputs.jobId) condition += QStringLiteral(" AND (c_emploi_id = %1)").arg(*inputs.jobId);
    if (inputs.kindId) condition += QStringLiteral(" AND (c_type=%1)").arg(*inputs.kindId);
    if (inputs.employerId) condition += QStringLiteral(" AND (c_employeur_id=%1)").arg(*inputs.employerId);
    return condition;
}

QString construitFiltreContrats() {
    const QDate referenceEnd = contractsFilterReferencePeriodEnd();
    const QDate referenceStart = contractsFilterReferencePeriodStart();

    ContractsFilterInputs inputs;
    inputs.periodItem = Form1->cbContratsPeriode->currentIndex();
    switch (inputs.periodItem) {
    case referencePeriod:
        inputs.firstDate = referenceStart;
        inputs.lastDate = referenceEnd;
        break;
    case currentYear:
        // currentDate() is read separately for each bound.
        inputs.firstDate = QDate(currentDate().year(), 1, 1);
        inputs.lastDate = QDate(currentDate().year(), 12, 31);
        break;
    case chosenDates:
        inputs.firstDate = Form1->dtpContratsPeriodeDu->date();
        inputs.lastDate = Form1->dtpContratsPeriodeAu->date();
        break;
    default:
        break;
    }

    const SettingsFile& settings = *Form1->fichierPreferences;
    inputs.doneFilter = settings.readInteger(QStringLiteral("CONTRATS"), QStringLiteral("EffectueOuNon"), 0);
    inputs.paidFilter = settings.readInteger(QStringLiteral("CONTRATS"), QStringLiteral("PayesOuNon"), 0);

    inputs.jobId =
        idWhenTicked(Form1->checkContratsEmploisTri, Form1->comboContratsEmploisTri, idEmploiDepuisLibelle);
    // A disabled kind box leaves kindId empty even while it is ticked.
    if (Form1->cbContratsTypesTri->isEnabled())
        inputs.kindId =
            idWhenTicked(Form1->cbContratsTypesTri, Form1->comboContratsTypesTri, idContratTypeDepuisLibelle);
    // The employer's id rides on its item, as two employers may share a name.
    if (Form1->cbContratsEmployeursTri->isChecked()) {
        const QComboBox* employers = Form1->comboContratsEmployeursTri;
        const QVariant id = employers->currentData();
        // An item without data falls back to a lookup by its shown name.
        inputs.employerId = id.isValid() ? id.toInt() : idEmployeurDepuisLibelle(employers->currentText());
    }
    return contractsFilterCondition(inputs);
}
