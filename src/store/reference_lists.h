#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The rows of the reference tables as the combo boxes offer them, read from the open work file
// (workFileContext().DB). Every list is empty with no work file open.

// A reference table and the order and form in which its rows are offered.
enum class ReferenceList {
    Prestations,               // service families, ascending
    Remises,                   // discounts but row 1, percentages first, as "10,00 %" or "50,00 €"
    Delais,                    // payment delays, days before months, as "15 jours" or "1 mois"
    SecuriteSocialeTypes,      // ascending
    FraisTypes,                // expense categories, ascending
    ContratTypes,              // table order
    Emplois,                   // ascending
    Abattements,               // percentages as text ("0", "20", "25"), ascending
    ContratModeles,            // ascending
    Periodes,                  // newest first
    Civilites,                 // short forms, ascending
    DroitsVoisinsTypes,        // ascending
    DroitsVoisinsOrganismes,   // ascending
    Qualites,                  // ascending
    Structures,                // ascending
    Propositions,              // proposal titles, ascending
    AutoEntrepreneurActivites, // id order
    AutoEntrepreneurTypes,     // ascending
};

// The labels of the table's rows.
QStringList referenceLabels(ReferenceList list);
// The services of the family whose label is given, ascending; none for an unknown family.
QStringList prestationTypeLabels(const QString& libellePrestation);

// An employer as a combo offers it: two employers may share a name, so each carries its id.
struct EmployerChoice {
    int id = 0;
    QString name;
};
// The employers by company name, ascending.
std::vector<EmployerChoice> employerChoices();
