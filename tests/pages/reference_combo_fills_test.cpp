/*
 * Checks the rempliCombo fill routines against the fixture's store: each must replace a combo's
 * items and set its selection without the combo announcing any change. A table of cases drives
 * most tests through WatchedCombo, which starts with two stale items, the second selected, and
 * counts the signals. Further tests cover empty tables, the employer and expense-category
 * selections read from the settings, a closed work file, and the drop-down width routine.
 */
#include "pages/reference_combo_fills.h"

#include "store/variables.h"
#include "support/store_window_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <functional>

namespace {

// Reads every item's text in order, for comparing with an expected list.
QStringList itemsOf(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items.append(combo.itemText(i));
    return items;
}

// A combo that holds items of a previous fill and counts every selection change it announces.
struct WatchedCombo {
    QComboBox combo;
    int announcedChanges = 0;

    // The stale items and index 1 show whether a fill cleared the combo and whether it moved the
    // selection. The connections are made after setCurrentIndex, so the setup itself isn't
    // counted.
    WatchedCombo() {
        combo.addItems({"ancien 1", "ancien 2"});
        combo.setCurrentIndex(1);
        QObject::connect(&combo, &QComboBox::currentIndexChanged, [this] { ++announcedChanges; });
        QObject::connect(&combo, &QComboBox::currentTextChanged, [this] { ++announcedChanges; });
    }
};

// One fill routine, the items it must leave and the index it must select; -1 means nothing
// selected.
struct FillCase {
    const char* name;
    std::function<void(QComboBox*)> fill;
    QStringList items;
    int selected;
};

// Shared by the plain and the first-chosen expense fills, which differ only in selecting index 0.
const QStringList fraisTypes = {"Accessoire",    "Autoroute",    "Carburant",    "Communication", "Divers",
                                "Documentation", "Hébergement",  "Informatique", "Kilométrage",   "Logiciel",
                                "Matériel",      "Restauration", "Transport",    "Vêtement"};

// The unknown case asks for a type with no entries, Cirque, and expects an empty combo with no
// selection. The discount and unit cases build their euro entries from symboleEuro.
std::vector<FillCase> fillCases() {
    return {
        {"rempliComboPrestation",
         rempliComboPrestation,
         {"Animation", "Concert", "Déplacement", "Technique"},
         -1},
        {"rempliComboPrestationType Concert",
         [](QComboBox* c) { rempliComboPrestationType(c, "Concert"); },
         {"Bal", "Classique", "DJ"},
         -1},
        {"rempliComboPrestationType Déplacement",
         [](QComboBox* c) { rempliComboPrestationType(c, "Déplacement"); },
         {"Local", "National"},
         -1},
        {"rempliComboPrestationType unknown",
         [](QComboBox* c) { rempliComboPrestationType(c, "Cirque"); },
         {},
         -1},
        {"rempliComboRemise",
         rempliComboRemise,
         {"5,00 %", "10,00 %", "15,00 %", "20,00 %", "50,00 " + symboleEuro, "200,00 " + symboleEuro},
         -1},
        {"rempliComboDelai", rempliComboDelai, {"7 jours", "15 jours", "1 mois", "2 mois"}, -1},
        {"rempliComboSecuriteSocialeType",
         rempliComboSecuriteSocialeType,
         {"Accident du travail", "Consultation Généraliste", "Consultation Spécialiste", "Maladie",
          "Maternité", "Paternité", "Pharmacie"},
         0},
        {"rempliComboFraisType", rempliComboFraisType, fraisTypes, -1},
        {"rempliComboFraisTypePremierChoisi", rempliComboFraisTypePremierChoisi, fraisTypes, 0},
        {"rempliComboContratType",
         rempliComboContratType,
         {"Prestations", "Enseignements", "Formations", "Régime Général"},
         0},
        {"rempliComboEmploi",
         rempliComboEmploi,
         {"Artiste", "Auto Entrepreneur", "Ouvrier", "Régime Général", "Technicien"},
         0},
        {"rempliComboAbattement", rempliComboAbattement, {"0", "20", "25"}, -1},
        {"rempliComboContratModele", rempliComboContratModele, {"Modèle d'été"}, -1},
        {"rempliComboPeriode",
         rempliComboPeriode,
         {"Période d'hiver", "Période du 01/01/2022 au 31/12/2022"},
         -1},
        {"rempliComboCivilite", rempliComboCivilite, {"Mlle", "Mme", "Mr"}, -1},
        {"rempliComboDroitsVoisinsType",
         rempliComboDroitsVoisinsType,
         {"Artiste-interprète", "Cascadeur", "Chanteur", "Chef d'orchestre", "Comédien", "Danseur", "Divers",
          "Musicien"},
         0},
        {"rempliComboDroitsVoisinsOrganisme",
         rempliComboDroitsVoisinsOrganisme,
         {"Adami", "Agessa", "SACD", "Sacem", "Scpp", "Spedidam", "Sppf", "Spré"},
         0},
        {"rempliComboQualite",
         rempliComboQualite,
         {"Association", "Aucune", "Comité d'entreprise", "Entreprise", "Particulier"},
         0},
        {"rempliComboStructure", rempliComboStructure, {"Atelier", "Compagnie l'Envol"}, 0},
        {"rempliComboProposition", rempliComboProposition, {"Gala d'hiver", "Soirée \"jazz\" <i>"}, 0},
        {"rempliComboAutoEntrepreneurActivite",
         rempliComboAutoEntrepreneurActivite,
         {"Prestations de services", "Prestations de services artisanales",
          "Vente de marchandises, restauration, hebergement", "Achat revente pour un artisan",
          "Artisan en double immatriculation CCI/CMA"},
         0},
        {"rempliComboTypeRemise", rempliComboTypeRemise, {"%", symboleEuro}, -1},
    };
}

using ReferenceComboFillsTest = StoreWindowFixture;

TEST_F(ReferenceComboFillsTest, FillsReplaceTheItemsAndSetTheSelectionQuietly) {
    // Each case gets a fresh WatchedCombo so stale items and counts never carry over; the case
    // name is streamed to tell failures apart.
    for (const FillCase& c : fillCases()) {
        WatchedCombo watched;
        c.fill(&watched.combo);
        EXPECT_EQ(itemsOf(watched.combo), c.items) << c.name;
        EXPECT_EQ(watched.combo.currentIndex(), c.selected) << c.name;
        EXPECT_EQ(watched.announcedChanges, 0) << c.name;
    }
}

TEST_F(ReferenceComboFillsTest, EmptyTablesLeaveTheComboEmptyWithoutSelection) {
    // Emptying these tables shows that the fills drop the stale items even when they have nothing
    // to add.
    sql("DELETE FROM droitsvoisinsorganismes; DELETE FROM structures; DELETE FROM employeurs;"
        "DELETE FROM qualites;");
    const std::pair<const char*, void (*)(QComboBox*)> fills[] = {
        {"rempliComboDroitsVoisinsOrganisme", rempliComboDroitsVoisinsOrganisme},
        {"rempliComboStructure", rempliComboStructure},
        {"rempliComboEmployeur", rempliComboEmployeur},
        {"rempliComboQualite", rempliComboQualite},
    };
    for (const auto& [name, fill] : fills) {
        WatchedCombo watched;
        fill(&watched.combo);
        EXPECT_EQ(watched.combo.count(), 0) << name;
        EXPECT_EQ(watched.combo.currentIndex(), -1) << name;
        EXPECT_EQ(watched.announcedChanges, 0) << name;
    }
}

TEST_F(ReferenceComboFillsTest, EmployerComboSelectsTheFilteredEmployer) {
    const struct {
        const char* stored; // nullptr: the setting is missing
        int selected;
    } cases[] = {{nullptr, 0}, {"0", 0}, {"1", 0}, {"2", 1}, {"3", 2}, {"42", -1}, {"abc", 0}};
    for (const auto& c : cases) {
        // The key is deleted for the missing case, so no value written earlier stands.
        if (c.stored) {
            ASSERT_TRUE(settings->writeString("CONTRATS", "EmployeursTri", c.stored));
        } else {
            settings->deleteKey("CONTRATS", "EmployeursTri");
        }
        WatchedCombo watched;
        rempliComboEmployeur(&watched.combo);
        EXPECT_EQ(itemsOf(watched.combo),
                  QStringList({"Inconnu", "L'Olympia", "Théâtre \"Le Rond-Point\" <b>"}));
        EXPECT_EQ(watched.combo.currentIndex(), c.selected) << (c.stored ? c.stored : "missing");
        EXPECT_EQ(watched.announcedChanges, 0);
    }
}

// Counts the selection changes a combo announces while the counter lives.
struct ChangeCounter {
    // The QObject is the connections' receiver, so they are cut when the counter is destroyed; the
    // combo watched here belongs to the window and outlives the counter.
    QObject context;
    int changes = 0;

    explicit ChangeCounter(QComboBox* combo) {
        QObject::connect(combo, &QComboBox::currentIndexChanged, &context, [this] { ++changes; });
        QObject::connect(combo, &QComboBox::currentTextChanged, &context, [this] { ++changes; });
    }
};

TEST_F(ReferenceComboFillsTest, ExpenseCategoryFillSelectsInTheFilterCombo) {
    QComboBox* filter = window->cbFraisTypesTri;
    const struct {
        const char* stored;
        const char* selectedInFilter; // nullptr: nothing selected
    } cases[] = {{nullptr, "Kilométrage"}, {"13", "Transport"}, {"99", nullptr}};
    for (const auto& c : cases) {
        // No key is deleted for the missing case, so that case must come first, before any value
        // is written.
        if (c.stored) {
            ASSERT_TRUE(settings->writeString("FRAIS", "Catégorie", c.stored));
        }
        // The filter is refilled each time so its selection starts from the first item before the
        // expense fill runs.
        rempliComboFraisTypePremierChoisi(filter);
        // Built after that refill, so only changes caused by filling the other combo are counted.
        const ChangeCounter filterChanges(filter);
        WatchedCombo expense;
        rempliComboFraisType(&expense.combo);
        // Filling another combo leaves that combo unselected and quietly puts the stored category
        // in the filter.
        EXPECT_EQ(expense.combo.currentIndex(), -1);
        EXPECT_EQ(filter->currentText(), c.selectedInFilter ? c.selectedInFilter : "");
        EXPECT_EQ(filterChanges.changes, 0);
    }

    // Filling the filter combo itself selects the category in it.
    ASSERT_TRUE(settings->writeString("FRAIS", "Catégorie", "8"));
    const ChangeCounter filterChanges(filter);
    rempliComboFraisType(filter);
    EXPECT_EQ(filter->currentText(), "Hébergement");
    EXPECT_EQ(filterChanges.changes, 0);
}

TEST_F(ReferenceComboFillsTest, EmptyExpenseCategoriesLeaveTheFilterAlone) {
    QComboBox* filter = window->cbFraisTypesTri;
    // Stale filter items with the second selected, to see that an empty category table leaves them
    // untouched.
    filter->addItems({"ancien 1", "ancien 2"});
    filter->setCurrentIndex(1);
    sql("DELETE FROM fraistypes;");
    WatchedCombo expense;
    rempliComboFraisType(&expense.combo);
    EXPECT_EQ(expense.combo.count(), 0);
    EXPECT_EQ(itemsOf(*filter), QStringList({"ancien 1", "ancien 2"}));
    EXPECT_EQ(filter->currentIndex(), 1);
}

TEST_F(ReferenceComboFillsTest, WithoutAWorkFileOnlyPeriodsAndUnitsChange) {
    // With the work file closed, most fills leave the stale items and selection, the period fill
    // empties its combo, and the unit fill still gives its two items.
    closeWorkFile();
    for (const FillCase& c : fillCases()) {
        WatchedCombo watched;
        c.fill(&watched.combo);
        const QString name = c.name;
        if (name == "rempliComboPeriode") {
            EXPECT_EQ(watched.combo.count(), 0);
        } else if (name == "rempliComboTypeRemise") {
            EXPECT_EQ(itemsOf(watched.combo), c.items);
        } else {
            EXPECT_EQ(itemsOf(watched.combo), QStringList({"ancien 1", "ancien 2"})) << c.name;
            EXPECT_EQ(watched.combo.currentIndex(), 1) << c.name;
        }
        EXPECT_EQ(watched.announcedChanges, 0) << c.name;
    }
    WatchedCombo employers;
    rempliComboEmployeur(&employers.combo);
    // The employer fill still gives two items here, against three with the file open.
    EXPECT_EQ(employers.combo.count(), 2);
}

TEST(ComboListWidth, DropDownWidensOnlyANarrowBox) {
    QComboBox combo;
    combo.addItems({"court", "un libellé nettement plus long que les autres"});
    // The widest item's text advance plus 8 pixels; for an advance of 250 that is 258.
    const int widest = combo.fontMetrics().horizontalAdvance(combo.itemText(1)) + 8;

    // 20 pixels wider than that, so the list's minimum width stays 0 because no widening is
    // needed.
    combo.resize(widest + 20, combo.height());
    ajusteLargeurListeCombo(&combo);
    EXPECT_EQ(combo.view()->minimumWidth(), 0);

    // A 40-pixel box is narrower, so the list gets the text width as its minimum.
    combo.resize(40, combo.height());
    ajusteLargeurListeCombo(&combo);
    EXPECT_EQ(combo.view()->minimumWidth(), widest);

    // With fewer visible items than entries the scroll bar's width is added too, which gives 258
    // plus its extent in the example.
    combo.setMaxVisibleItems(1);
    ajusteLargeurListeCombo(&combo);
    EXPECT_EQ(combo.view()->minimumWidth(), widest + combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

} // namespace
