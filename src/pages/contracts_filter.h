#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

// What the condition selecting the contracts of the contracts page is made of.
struct ContractsFilterInputs {
    // Item of the period combo: 0 "Tous", 1 "Période de référence", 2 "Année en cours", 3 "Période
    // définie". Any other value (no item chosen) selects every date, as item 0 does.
    int periodItem = 0;
    // The range of items 1 to 3, both days included; unused by item 0.
    QDate firstDate;
    QDate lastDate;
    // CONTRATS/EffectueOuNon: 1 done contracts only, 2 planned ones only, anything else both.
    int doneFilter = 0;
    // CONTRATS/PayesOuNon: 1 paid contracts only, 2 unpaid ones only, anything else both.
    int paidFilter = 0;
    // Ids of the job, contract kind and employer to keep; none for a filter that is off.
    std::optional<int> jobId;
    std::optional<int> kindId;
    std::optional<int> employerId;
};

// The condition over the columns of `contrats` (to follow "WHERE ") that keeps the contracts the
// inputs describe: the start-date range, the done, paid, job, kind and employer filters, in that
// order. Always a complete condition.
QString contractsFilterCondition(const ContractsFilterInputs& inputs);

// Where the filter takes the current reference period's start and extended end from. Both are asked
// at every call of construitFiltreContrats, whatever the period chosen: the current period's start
// (debutPeriodeEnCours) and its end extended by the social-security periods (finPeriodeEnCoursAllongee).
extern std::function<QDate()> contractsFilterReferencePeriodStart;
extern std::function<QDate()> contractsFilterReferencePeriodEnd;

// The condition of the contracts page's current filters: its period combo and date pickers, its job,
// kind and employer boxes and combos (the kind box counts only while enabled), and the settings
// CONTRATS/EffectueOuNon and PayesOuNon read at each call. Labels no row carries give the id 0, which
// keeps no contract.
QString construitFiltreContrats();
