/*
 * Checks how the contracts page fills its menu of new contracts from templates:
 * rempliMenuModelesContrats empties the menu, adds a management item and, when templates exist, a
 * separator and one item per stored template label. Each test opens a freshly created work file
 * first, because the fill leaves the menu untouched when no work file is open.
 */
#include "dialogs/contract_templates_window.h"
#include "mainwindow/main_window.h"
#include "pages/contract_template_menu.h"
#include "pages/page_activation.h"
#include "store/schema.h"
#include "support/app_fixture.h"

#include <QAction>
#include <QMenu>
#include <string>
#include <vector>

namespace {

using Items = std::vector<std::string>;

// The template menu as the user reads it ("---" for a separator), with each item's data.
Items menuItems() {
    Items items;
    for (const QAction* item : Form1->popupContratsNouveauxModeles->actions()) {
        if (item->isSeparator())
            items.push_back("---");
        else
            items.push_back((item->iconText() + " / " + item->data().toString()).toStdString());
    }
    return items;
}

class ContractTemplateMenuTest : public AppFixture {
protected:
    // Setting db_path after the schema is created is what makes the page treat a work file as
    // open; a failing ASSERT here only leaves this helper, so the test body still runs.
    void openWorkFile() {
        const QString path = homePath("essai.vl4");
        ASSERT_TRUE(Form1->DB.open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
        ASSERT_EQ(runCreationScript(Form1->DB), SQLITE_OK);
        Form1->db_path = path;
    }

    void sql(const QString& statements) {
        ASSERT_EQ(Form1->DB.exec(statements), SQLITE_OK) << Form1->DB.lastError().toStdString();
    }
};

TEST_F(ContractTemplateMenuTest, ListsTheTemplatesByLabelAfterTheManagementItem) {
    openWorkFile();
    sql("INSERT INTO contratsmodeles (cm_libelle) VALUES ('Tournée d''été');"
        "INSERT INTO contratsmodeles (cm_libelle) VALUES ('Concert & bal');"
        "INSERT INTO contratsmodeles (cm_libelle) VALUES ('Atelier');");

    // Filling twice must not double the entries, because each fill starts from an emptied menu.
    // The templates come out sorted by label whatever the insert order, and the apostrophe and
    // ampersand reach the menu as typed.
    rempliMenuModelesContrats();
    rempliMenuModelesContrats();

    const Items expected{"Gérer les modèles / ", "---", "Atelier / Atelier", "Concert & bal / Concert & bal",
                         "Tournée d'été / Tournée d'été"};
    EXPECT_EQ(menuItems(), expected);
}

TEST_F(ContractTemplateMenuTest, WithoutTemplatesOnlyTheManagementItem) {
    openWorkFile();
    // This stale item shows that the fill clears what came before even when no template exists.
    Form1->popupContratsNouveauxModeles->addAction("ancien");

    rempliMenuModelesContrats();

    EXPECT_EQ(menuItems(), Items{"Gérer les modèles / "});
    // text() is read here to see the full management label with its trailing dots.
    EXPECT_EQ(Form1->popupContratsNouveauxModeles->actions().first()->text(), "Gérer les modèles...");
}

TEST_F(ContractTemplateMenuTest, RefilledWhenTheContractsPageShowsAndWhenTheTemplatesWindowCloses) {
    openWorkFile();
    sql("INSERT INTO contratsmodeles (cm_libelle) VALUES ('Atelier');");

    activeOnglet(Form1->pageContrats);
    EXPECT_EQ(menuItems(), (Items{"Gérer les modèles / ", "---", "Atelier / Atelier"}));

    sql("INSERT INTO contratsmodeles (cm_libelle) VALUES ('Bal');");
    // Opening and closing the templates window refills the menu, so the template inserted behind
    // its back appears.
    formContratsModeles->open();
    formContratsModeles->close();
    EXPECT_EQ(menuItems(), (Items{"Gérer les modèles / ", "---", "Atelier / Atelier", "Bal / Bal"}));
}

TEST_F(ContractTemplateMenuTest, WithoutWorkFileTheMenuIsLeftAsItIs) {
    Form1->popupContratsNouveauxModeles->addAction("ancien");

    rempliMenuModelesContrats();

    EXPECT_EQ(menuItems(), Items{"ancien / "});
}

} // namespace
