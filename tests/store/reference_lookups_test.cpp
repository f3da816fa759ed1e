/*
 * Checks the lookups between reference labels or amounts and their ids in the work file
 * StoreFixture builds, in both directions and with no file open. The IdCase and LabelCase tables
 * pair each lookup, through a function pointer, with one row it must find. The same tables then
 * drive the found, not-found and no-file tests. Discounts, delays, employer colours and expense
 * counts have their own cases, because their keys are an amount and a unit, a number and a unit,
 * or an id.
 */
#include "store/reference_lookups.h"

#include "store/queries.h"
#include "support/store_fixture.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

using ReferenceLookupsTest = StoreFixture;

using IdLookup = int (*)(const QString&);
using LabelLookup = void (*)(int, QString&);

// One label that a lookup must resolve, with the id it must return; name only labels failure
// messages.
struct IdCase {
    const char* name;
    IdLookup lookup;
    const char* label;
    int id;
};

// One found label per lookup, the labels with apostrophes, quotes and markup among them.
const IdCase idCases[] = {
    {"idPrestationDepuisLibelle", idPrestationDepuisLibelle, "Déplacement", 4},
    {"idPrestationTypeDepuisLibelle", idPrestationTypeDepuisLibelle, "Montage vidéo", 7},
    {"idPropositionDepuisLibelle", idPropositionDepuisLibelle, "Gala d'hiver", 1},
    {"idPropositionDepuisLibelle", idPropositionDepuisLibelle, "Soirée \"jazz\" <i>", 2},
    {"statutPropositionDepuisLibelle", statutPropositionDepuisLibelle, "Gala d'hiver", 2},
    {"statutPropositionDepuisLibelle", statutPropositionDepuisLibelle, "Soirée \"jazz\" <i>", -1},
    {"idEmployeurDepuisLibelle", idEmployeurDepuisLibelle, "Inconnu", 1},
    {"idEmployeurDepuisLibelle", idEmployeurDepuisLibelle, "L'Olympia", 2},
    {"idEmployeurDepuisLibelle", idEmployeurDepuisLibelle, "Théâtre \"Le Rond-Point\" <b>", 3},
    {"idEmployeurDepuisLibelleDouble", idEmployeurDepuisLibelleDouble, "L'Olympia", 2},
    {"idEmploiDepuisLibelle", idEmploiDepuisLibelle, "Régime Général", 4},
    {"idEmploiDepuisLibelleDouble", idEmploiDepuisLibelleDouble, "Technicien", 3},
    {"idSecuriteSocialeTypeDepuisLibelle", idSecuriteSocialeTypeDepuisLibelle, "Maternité", 3},
    {"idFraisTypeDepuisLibelle", idFraisTypeDepuisLibelle, "Vêtement", 14},
    {"idContratTypeDepuisLibelle", idContratTypeDepuisLibelle, "Formations", 3},
    {"idAbattementDepuisPourcentage", idAbattementDepuisPourcentage, "0", 1},
    {"idAbattementDepuisPourcentage", idAbattementDepuisPourcentage, "25", 3},
    {"idContratModeleDepuisLibelle", idContratModeleDepuisLibelle, "Modèle d'été", 1},
    {"idPeriodeDepuisLibelle", idPeriodeDepuisLibelle, "Période d'hiver", 2},
    {"idCiviliteDepuisLibelle", idCiviliteDepuisLibelle, "Mr", 3},
    {"idAutoEntrepreneurTypeDepuisLibelle", idAutoEntrepreneurTypeDepuisLibelle,
     "Prestations de services BNC", 102},
    {"idDroitsVoisinsTypeDepuisLibelle", idDroitsVoisinsTypeDepuisLibelle, "Chef d'orchestre", 4},
    {"idDroitsVoisinsOrganismeDepuisLibelle", idDroitsVoisinsOrganismeDepuisLibelle, "Spré", 8},
    {"idQualiteDepuisLibelle", idQualiteDepuisLibelle, "Comité d'entreprise", 3},
};

// The labels with apostrophes, double quotes and markup must be found exactly like the plain ones.
TEST_F(ReferenceLookupsTest, IdFromLabelFindsTheLabelAsAValue) {
    for (const IdCase& c : idCases)
        EXPECT_EQ(c.lookup(c.label), c.id) << c.name << "(" << c.label << ")";
}

// Matching is exact: a change of case ("l'olympia") or a trailing space finds nothing, "30" is no
// stored percentage, and texts carrying quotes or comment marks must not match any row. The empty
// label finds nothing either.
TEST_F(ReferenceLookupsTest, IdFromLabelIsZeroForAnyOtherLabel) {
    // Labels no row carries, near misses, and labels that would widen a pasted condition.
    const char* const missing[] = {"",  "Absent", "l'olympia", "L'Olympia ", "x' OR '1'='1", "' OR 1=1 --",
                                   "30"};
    for (const IdCase& c : idCases)
        for (const char* label : missing)
            EXPECT_EQ(c.lookup(label), 0) << c.name << "(" << label << ")";
}

// Comma and dot decimals read alike. "€" selects r_type 1 rows, while "%" and "EUR" both find
// percentage rows: "20" with "EUR" gives 5. "0" with "" gives 0, and an empty or unreadable amount
// finds nothing until a 0 % row exists.
TEST_F(ReferenceLookupsTest, DiscountFromAmountAndUnit) {
    const struct {
        const char* montant;
        const char* unite;
        int id;
    } cases[] = {
        {"10,00", "%", 3},  {"10.00", "%", 3}, {"5", "%", 2},     {"50,00", "€", 6},
        {"200,00", "€", 7}, {"50,00", "%", 0}, {"10,00", "€", 0}, {"20", "EUR", 5},
        {"", "%", 0},       {"dix", "%", 0},   {"0", "", 0},      {"10' OR '1", "%", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(idRemiseDepuisMontantEtUnite(c.montant, c.unite), c.id) << c.montant << " " << c.unite;

    // Once a 0 % discount exists, the empty amount finds it.
    sql("INSERT INTO remises (r_montant, r_type, r_note) VALUES (0, 0, 'Offerte');");
    // The new row gets id 8, one past the largest existing id, and the empty amount now matches
    // its 0 of type 0.
    EXPECT_EQ(idRemiseDepuisMontantEtUnite("", "%"), 8);
}

// Files may hold amounts typed with more decimals than the lists show: each is found by what it shows.
TEST_F(ReferenceLookupsTest, AStoredDiscountIsFoundByTheAmountItShows) {
    sql("INSERT INTO remises (r_id, r_montant, r_type, r_note) VALUES (20, 12.3449, 0, 'Ancienne'), "
        "(21, 7.999, 1, ''), (22, 12.35, 0, '');");
    const struct {
        const char* montant;
        const char* unite;
        int id;
    } cases[] = {
        {"12,34", "%", 20}, {"12,3449", "%", 20}, {"12,35", "%", 22}, {"8,00", "€", 21},
        {"8", "€", 21},     {"8,00", "%", 0},     {"10,00", "%", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(idRemiseDepuisMontantEtUnite(c.montant, c.unite), c.id) << c.montant << " " << c.unite;
}

// "jours" and "mois" select the unit. "semaines" and the empty unit find the same row as "jours"
// (15 gives 2), so they read as days. No row holds 15 months or 3 days.
TEST_F(ReferenceLookupsTest, DelayFromNumberAndUnit) {
    const struct {
        int nombre;
        const char* unite;
        int id;
    } cases[] = {{7, "jours", 1},     {15, "jours", 2}, {1, "mois", 3},  {2, "mois", 4},
                 {15, "semaines", 2}, {15, "", 2},      {15, "mois", 0}, {3, "jours", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(idDelaiDepuisNombreEtUnite(c.nombre, c.unite), c.id) << c.nombre << " " << c.unite;
}

// Whether the lookup clears its output when no work file is open; lookups marked false leave the
// output as it was.
struct LabelCase {
    const char* name;
    LabelLookup lookup;
    int id;
    const char* label;
    bool emptiedWithoutFile;
};

const LabelCase labelCases[] = {
    {"libellePropositionDepuisId", libellePropositionDepuisId, 2, "Soirée \"jazz\" <i>", true},
    {"libelleEmployeurDepuisId", libelleEmployeurDepuisId, 2, "L'Olympia", false},
    {"libelleFraisTypeDepuisId", libelleFraisTypeDepuisId, 8, "Hébergement", false},
    {"libelleEmploiDepuisId", libelleEmploiDepuisId, 5, "Auto Entrepreneur", false},
    {"libelleSecuriteSocialeTypeDepuisId", libelleSecuriteSocialeTypeDepuisId, 2, "Maladie", false},
    {"libelleContratTypeDepuisId", libelleContratTypeDepuisId, 4, "Régime Général", false},
    {"pourcentageAbattementDepuisId", pourcentageAbattementDepuisId, 2, "20", false},
    {"libelleContratModeleDepuisId", libelleContratModeleDepuisId, 1, "Modèle d'été", false},
    {"libellePeriodeDepuisId", libellePeriodeDepuisId, 1, "Période du 01/01/2022 au 31/12/2022", false},
    {"libelleCiviliteDepuisId", libelleCiviliteDepuisId, 1, "Mme", false},
    {"libelleAutoEntrepreneurTypeDepuisId", libelleAutoEntrepreneurTypeDepuisId, 100,
     "Ventes de marchandises (BIC)", false},
    {"libelleDroitsVoisinsTypeDepuisId", libelleDroitsVoisinsTypeDepuisId, 4, "Chef d'orchestre", false},
    {"libelleDroitsVoisinsOrganismeDepuisId", libelleDroitsVoisinsOrganismeDepuisId, 3, "SACD", false},
    {"libelleQualiteDepuisId", libelleQualiteDepuisId, 3, "Comité d'entreprise", false},
    {"libelleStructureDepuisId", libelleStructureDepuisId, 1, "Compagnie l'Envol", true},
};

// The output starts as "avant", so the test sees the label written for a found id and cleared for
// ids 0, -1 and 999.
TEST_F(ReferenceLookupsTest, LabelFromIdWritesTheLabelOrEmpty) {
    for (const LabelCase& c : labelCases) {
        QString label = "avant";
        c.lookup(c.id, label);
        EXPECT_EQ(label, c.label) << c.name << "(" << c.id << ")";
        for (const int missingId : {0, -1, 999}) {
            label = "avant";
            c.lookup(missingId, label);
            EXPECT_EQ(label, "") << c.name << "(" << missingId << ")";
        }
    }
}

// Id 1 has r_type -1 and gives an empty unit. The missing id 99 gives amount 0 and unit "%".
TEST_F(ReferenceLookupsTest, DiscountFigureAndUnitById) {
    const struct {
        int id;
        double montant;
        const char* unite;
    } cases[] = {{1, 0, ""}, {3, 10, "%"}, {6, 50, "€"}, {7, 200, "€"}, {99, 0, "%"}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(montantRemiseDepuisId(c.id), c.montant) << c.id;
        QString unite = "avant";
        typeRemiseDepuisId(c.id, unite);
        EXPECT_EQ(unite, c.unite) << c.id;
    }
}

// Each colour is stored as "r,g,b" text, and '-1' stands for the palette's window text (id 12).
// Non-colour text, a component of 300, NULL and a missing employer all give black. The window text
// colour is read from the running application, so the expectation follows its palette.
TEST_F(ReferenceLookupsTest, EmployerColour) {
    sql("INSERT INTO employeurs (e_id, e_raison_sociale, e_couleur) VALUES (10, 'Texte', 'rouge');"
        "INSERT INTO employeurs (e_id, e_raison_sociale, e_couleur) VALUES (11, 'Trop', '300,0,0');"
        "INSERT INTO employeurs (e_id, e_raison_sociale, e_couleur) VALUES (12, 'Texte -1', '-1');"
        "INSERT INTO employeurs (e_id, e_raison_sociale, e_couleur) VALUES (13, 'Rien', NULL);");
    const QColor windowText = QGuiApplication::palette().color(QPalette::WindowText);
    const struct {
        int id;
        QColor colour;
    } cases[] = {
        {1, QColor(0, 0, 0)},  {2, QColor(0, 128, 255)}, {3, windowText},       {12, windowText},
        {10, QColor(0, 0, 0)}, {11, QColor(0, 0, 0)},    {13, QColor(0, 0, 0)}, {99, QColor(0, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(couleurEmployeurDepuisId(c.id), c.colour) << c.id;

    // Read all at once, every employer has the name and colour of the lookups by id.
    const QHash<int, EmployerLook> employers = employeursParId();
    // One entry per employer row, so the map's size equals the row count; each entry must agree
    // with the single-id lookups.
    EXPECT_EQ(employers.size(), compteLignes("employeurs"));
    for (auto employer = employers.cbegin(); employer != employers.cend(); ++employer) {
        QString name;
        libelleEmployeurDepuisId(employer.key(), name);
        EXPECT_EQ(employer->name, name) << employer.key();
        EXPECT_EQ(employer->colour, couleurEmployeurDepuisId(employer.key())) << employer.key();
    }
    EXPECT_EQ(employers.value(12).colour, windowText);
    EXPECT_EQ(employers.value(11).colour, QColor(0, 0, 0));
}

TEST_F(ReferenceLookupsTest, ExpensesOfACategory) {
    EXPECT_EQ(compteFraisDepuisFraisType(4), 2);
    EXPECT_EQ(compteFraisDepuisFraisType(1), 1);
    // Category 2 has no expense among the fixture's rows, so its count is 0.
    EXPECT_EQ(compteFraisDepuisFraisType(2), 0);
}

// After closeWorkFile every id lookup, discount and delay gives 0, and the expense count gives 0.
// Only the proposition and structure label lookups clear their output. The discount unit keeps
// "avant", and the colour falls back to the window text.
TEST_F(ReferenceLookupsTest, NeutralValuesWithoutAWorkFile) {
    closeWorkFile();
    for (const IdCase& c : idCases)
        EXPECT_EQ(c.lookup(c.label), 0) << c.name;
    EXPECT_EQ(idRemiseDepuisMontantEtUnite("10,00", "%"), 0);
    EXPECT_EQ(idDelaiDepuisNombreEtUnite(15, "jours"), 0);

    for (const LabelCase& c : labelCases) {
        QString label = "avant";
        c.lookup(c.id, label);
        EXPECT_EQ(label, c.emptiedWithoutFile ? "" : "avant") << c.name;
    }
    EXPECT_EQ(montantRemiseDepuisId(6), 0.0);
    QString unite = "avant";
    typeRemiseDepuisId(6, unite);
    EXPECT_EQ(unite, "avant");
    EXPECT_EQ(couleurEmployeurDepuisId(2), QGuiApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(compteFraisDepuisFraisType(4), 0);
}

} // namespace
