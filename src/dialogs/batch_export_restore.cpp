#include "dialogs/batch_export_restore.h"

#include "mainwindow/main_window.h"
#include "pages/page_activation.h"
#include "pages/print_menu.h"
#include "platform/handler_guard.h"
#include "platform/rich_text_log.h"
#include "platform/settings_file.h"
#include "platform/user_interaction.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

enum PageGroup { Expenses, Contracts, SocialSecurity, PaidLeave, Tax, Unemployment };

// Each combo is put back on the same item; a list filled again since may have moved it.
void restoreCombo(QComboBox& combo, const QString& text, int index) {
    const int found = combo.findText(text);
    const QSignalBlocker blocker(&combo);
    combo.setCurrentIndex(found >= 0 ? found : index);
}

// A button of an exclusive group cannot be cleared by itself.
void restoreButton(QAbstractButton& button, bool checked) {
    if (button.isChecked() == checked) return;
    const QSignalBlocker blocker(&button);
    QButtonGroup* group = button.group();
    const QSignalBlocker groupBlocker(group);
    if (!checked && group && group->exclusive()) {
        group->setExclusive(false);
        button.setChecked(false);
        group->setExclusive(true);
        return;
    }
    button.setChecked(checked);
}

} // namespace

PagesAsLeft::PagesAsLeft() : m_settings(*Form1->fichierPreferences) {
    const TForm1& f = *Form1;
    const bool hadResult = !f.reAssedic->lines().isEmpty();
    const auto page = [](QList<QWidget*> controls, std::function<void()> refill) {
        PageChoices choices;
        choices.refill = std::move(refill);
        for (QWidget* control : controls) {
            Control saved;
            saved.widget = control;
            if (auto* combo = qobject_cast<QComboBox*>(control)) {
                saved.text = combo->currentText();
                saved.index = combo->currentIndex();
            } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                saved.checked = button->isChecked();
            }
            choices.controls.append(saved);
        }
        return choices;
    };
    m_pages = {
        page({f.cbFraisPeriode, f.cbFraisTous, f.cbFraisTypesTri, f.cbFraisNonAssocies},
             [] { Form1->cbFraisPeriodeChange(); }),
        page({f.cbContratsPeriode, f.bttnEffectuesTous, f.bttnEffectuesOui, f.bttnEffectuesNon,
              f.bttnPayesTous, f.bttnPayesOui, f.bttnPayesNon},
             [] { Form1->cbContratsPeriodeChange(); }),
        page({f.cbSecuriteSocialePeriode, f.cbSSTous, f.cbSSTypes},
             [] { Form1->cbSecuriteSocialePeriodeChange(); }),
        page({f.cbCongesPeriode}, [] { Form1->cbCongesPeriodeChange(); }),
        page({f.cbFiscalitePeriode}, [] { Form1->cbFiscalitePeriodeChange(); }),
        // The month first: laying the declaration out fills it for the month shown. A result the
        // user had on screen is computed again.
        page({f.cbActualisationMois, f.cbAssedic},
             [hadResult] {
                 Form1->cbAssedicChange();
                 if (hadResult && Form1->cbAssedic->currentIndex() != 0) Form1->bttnAssedicGoClick();
             }),
    };
}

PagesAsLeft::PageChoices* PagesAsLeft::choicesOf(BatchStep step) {
    switch (step) {
    case BatchStep::FraisTous:
    case BatchStep::FraisPeriodeReference:
    case BatchStep::FraisAnnee:
        return &m_pages[Expenses];
    case BatchStep::ContratsPlanifies:
        return &m_pages[Contracts];
    case BatchStep::SecuriteSocialeTous:
    case BatchStep::SecuriteSocialePeriodeReference:
    case BatchStep::SecuriteSocialeAnnee:
        return &m_pages[SocialSecurity];
    case BatchStep::Conges:
        return &m_pages[PaidLeave];
    case BatchStep::Fiscalite:
        return &m_pages[Tax];
    case BatchStep::ActualisationMoisPrecedent:
    case BatchStep::ActualisationMoisEnCours:
    case BatchStep::Analyses:
        return &m_pages[Unemployment];
    case BatchStep::TableauDeBord:
    case BatchStep::Profil:
    case BatchStep::Employeurs:
        // Their pages offer no choice the step changes.
        return nullptr;
    }
    return nullptr;
}

void PagesAsLeft::preparing(BatchStep step) {
    if (PageChoices* choices = choicesOf(step)) choices->prepared = true;
}

void PagesAsLeft::giveBack(QWidget* page) noexcept {
    SettingsFile& settings = *Form1->fichierPreferences;
    m_settings.restore(settings);
    // Shown again, the user's page reads its choices from the settings as they were.
    runGuarded([page] { activeOnglet(page); });
    for (const PageChoices& choices : m_pages) {
        if (!choices.prepared) continue;
        for (const Control& control : choices.controls) {
            if (!control.widget) continue;
            if (auto* combo = qobject_cast<QComboBox*>(control.widget))
                restoreCombo(*combo, control.text, control.index);
            else if (auto* button = qobject_cast<QAbstractButton*>(control.widget))
                restoreButton(*button, control.checked);
        }
        runGuarded(choices.refill);
    }
    // A page filled behind the user's may have built the print menu for itself.
    runGuarded([page] { construitMenuImpressions(page); });
    // What those fills stored is the user's choice again; anything else goes back too. Unwritten,
    // the values are back all the same while the program runs.
    if (!m_settings.restore(settings))
        interaction().error(
            QStringLiteral("Les réglages d'avant l'export n'ont pas pu être réécrits dans « %1 »."
                           " Vérifiez que ce fichier n'est pas en lecture seule.")
                .arg(QDir::toNativeSeparators(settings.path())));
}
