/*
 * Tests how Form24's record popups open. Each opener button shows its popup anchored below its
 * centre with the expected tag and editing state. The discount and service popups fill their lists
 * when shown, and a money field keeps its own popup from closing when it gains focus.
 */
#include "dialogs/paid_leave_payments_window.h"
#include "dialogs/periods_window.h"
#include "dialogs/record_popups.h"
#include "dialogs/rights_categories_window.h"
#include "dialogs/tax_payments_window.h"
#include "dialogs/unemployment_payments_window.h"
#include "mainwindow/main_window.h"
#include "platform/anchored_popup.h"
#include "support/app_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>

namespace {

class RecordPopupsTest : public AppFixture {};

TEST_F(RecordPopupsTest, EachOpenerOpensItsPopupBelowItselfReadyForANewRecord) {
    createWorkFile();
    const struct {
        const char* name;
        // Openers and popups are fetched through functions, so each widget pointer is read only
        // when its case runs.
        std::function<QAbstractButton*()> opener;
        std::function<AnchoredPopup*()> popup;
        int tag;
        const char* state;
    } cases[] = {
        {"period", [] { return Form10->bttnPeriodesGestionNouveau; }, [] { return Form24->ArchivesPopup; }, 0,
         "ajout"},
        {"job-centre payment", [] { return formAssedicHistorique->bttnAssedicHistoriqueNouveau; },
         [] { return Form24->HistoriquePEPopup; }, 0, "ajout"},
        {"paid-leave payment", [] { return formCongesHistorique->bttnCongesHistoriqueNouveau; },
         [] { return Form24->HistoriqueCongesPopup; }, 0, "ajout"},
        {"tax payment", [] { return formFiscaliteHistorique->bttnFiscaliteHistoriqueNouveau; },
         [] { return Form24->FiscaliteHistoriquePopup; }, 0, "ajout"},
        {"rights category, window", [] { return formDVCategories->bttnDVCategoriesGestionNouveau; },
         [] { return Form24->DroitsVoisinsCategoriePopup; }, 0, "ajout"},
        {"rights category, quick", [] { return Form1->bttnDVNewCatAdd; },
         [] { return Form24->DroitsVoisinsCategoriePopup; }, 1, nullptr},
        {"expense category", [] { return Form1->bttnFraisNouveauType; },
         [] { return Form24->FraisCategoriePopup; }, 0, nullptr},
        {"employee", [] { return Form1->bttnEmployesNew; }, [] { return Form24->EmployePopup; }, 0, nullptr},
        {"structure", [] { return Form1->AdvMetroButton16; }, [] { return Form24->StructurePopup; }, 0,
         nullptr},
    };
    // Ids and a name left from an earlier record, which opening the employee and structure popups
    // must clear.
    Form24->employeId = 5;
    Form24->structureId = 5;
    Form24->structureNom->setText("ancienne");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // State and tags are reset before each case so their values come from the click alone: tag
        // 7 must become 1 for the quick rights category and 0 for every other opener.
        Form1->etatEditionDonnees.clear();
        Form24->DroitsVoisinsCategoriePopup->setTag(7);
        Form24->FraisCategoriePopup->setTag(7);
        AnchoredPopup* popup = c.popup();
        c.opener()->click();
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(popup->anchor(), c.opener());
        EXPECT_EQ(popup->direction(), AnchoredPopup::Direction::BelowCentre);
        EXPECT_EQ(popup->tag(), c.tag);
        if (c.state) {
            EXPECT_EQ(Form1->etatEditionDonnees, c.state);
        }
        // Closed so the next case starts with no popup open.
        popup->closePopup();
    }
    EXPECT_EQ(Form24->employeId, 0);
    EXPECT_EQ(Form24->structureId, 0);
    EXPECT_EQ(Form24->structureNom->text(), "");
}

TEST_F(RecordPopupsTest, OpeningTheDiscountAndServicePopupsFillsTheirLists) {
    createWorkFile();
    // Showing the popup at any control fills its kind list with two entries, the first being %.
    Form24->RemisePopup->popupAtControl(Form1->bttnDVNewCatAdd, AnchoredPopup::Direction::BelowCentre);
    ASSERT_EQ(Form24->cbProposRemiseType->count(), 2);
    EXPECT_EQ(Form24->cbProposRemiseType->currentText(), "%");
    Form24->PrestationPopup->popupAtControl(Form1->bttnDVNewCatAdd, AnchoredPopup::Direction::BelowCentre);
    EXPECT_EQ(Form24->cbProposPrestationsPourTypes->currentText(), "Animation");
}

TEST_F(RecordPopupsTest, EachMoneyFieldKeepsItsOwnPopupOpen) {
    const struct {
        MoneyEdit* field;
        AnchoredPopup* popup;
    } cases[] = {
        {Form24->dtpPeriodesGestionConges, Form24->ArchivesPopup},
        {Form24->dtpPeriodesDelaiAttente, Form24->ArchivesPopup},
        {Form24->meProposRemiseMontant, Form24->RemisePopup},
        {Form24->meContratsFraisMontant, Form24->ContratAjoutFrais},
        {Form24->mePrestaMontant, Form24->AjoutDePrestationPopup},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString());
        // Every popup involved is first set to close on deactivation, so any change must come from
        // the focus event.
        for (AnchoredPopup* popup : {Form24->ArchivesPopup, Form24->RemisePopup, c.popup})
            popup->setCloseOnDeactivation(true);
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(c.field, &focusIn);
        // Focus in the field stops its own popup from closing on deactivation.
        EXPECT_FALSE(c.popup->closesOnDeactivation());
        // The period popup's fields switch their own popup, not the discount popup.
        EXPECT_TRUE(Form24->RemisePopup == c.popup || Form24->RemisePopup->closesOnDeactivation());
    }
}

} // namespace
