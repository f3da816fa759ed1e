/*
 * The profile window's choices that are stored the moment they change. The auto-entrepreneur,
 * abatement and vehicle choices go straight to the work file's profile columns through
 * writeAtOnce. The age-lock box and the export menu's check items go to the settings file held by
 * the main window. The export menu is a StickyMenu: item 0 prints the profile, and each item from
 * 2 on mirrors the PROFIL key at the same place in exportParts; chargeCochesExport reloads their
 * ticks each time the menu opens. The portal buttons set Form16's destination and show it, and
 * only configured portals keep their button visible.
 */
#include "dialogs/portal_addresses.h"
#include "dialogs/portal_window.h"
#include "dialogs/profile_window.h"

#include "mainwindow/main_window.h"
#include "pages/main_list_reports.h"
#include "platform/handler_guard.h"
#include "platform/settings_file.h"
#include "platform/sticky_menu.h"
#include "store/profile_record.h"
#include "store/queries.h"
#include "store/reference_lookups.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// The check items of the export menu with their settings keys, from item 2 on.
struct ExportPart {
    const char* caption;
    const char* key;
};
// The order here is the menu's order: exportParts[i] is menu item i + 2, after "Exporter" (0) and
// the separator (1), so adding an entry adds both an item and its key.
constexpr ExportPart exportParts[] = {
    {"Photo", "ImpressionsPhoto"},
    {"État civil", "ImpressionsEtatCivil"},
    {"Informations personnelles", "ImpressionsPersonnelles"},
    {"Coordonnées administratives", "ImpressionsAdministratives"},
    {"Auto entrepreneur", "ImpressionsAE"},
    {"Véhicule", "ImpressionsVehicule"},
    {"RIB", "ImpressionsRIB"},
};

// Dereferenced without a check: the main window and its settings file must exist before any
// handler here runs.
SettingsFile& settings() {
    return *Form1->fichierPreferences;
}

// Writes one choice of the window at once; nothing without a work file, a message when the file
// refused it.
void writeAtOnce(const char* column, int value) {
    if (!workFileIsOpen()) return;
    if (!ecritProfilEntier(QString::fromLatin1(column), value))
        interaction().error(QStringLiteral("Le profil n'a pas pu être enregistré : ") +
                            Form1->DB.lastError());
}

void showPortal(const char* destination) {
    Form16->destination = QString::fromLatin1(destination);
    Form16->show();
}

} // namespace

// Unticking disables the period and withholding boxes but writes nothing to their columns, so
// their stored values stay.
void TForm18::cbProfilAutoEntrepreneurClick() {
    if (!workFileIsOpen()) return;
    const bool checked = cbProfilAutoEntrepreneur->isChecked();
    writeAtOnce("u_autoentrepreneur_flag", checked ? 1 : 0);
    cbProfilAEPeriode->setEnabled(checked);
    cbProfilPrelevLiberatoire->setEnabled(checked);
}

void TForm18::cbProfilAEPeriodeChange() {
    // Index 0 stores 1; every other index, including -1 when nothing is selected, stores 3.
    writeAtOnce("u_autoentrepreneur_periode", cbProfilAEPeriode->currentIndex() == 0 ? 1 : 3);
}

void TForm18::cbProfilPrelevLiberatoireClick() {
    writeAtOnce("u_ae_prelevementliberatoire", cbProfilPrelevLiberatoire->isChecked() ? 1 : 0);
}

void TForm18::cbProfilAECategorieProChange() {
    // The column holds 1-based positions: index 0 stores 1, index 2 stores 3; the same rule holds
    // for the activity and vehicle-type lists below.
    writeAtOnce("u_ae_categoriepro", cbProfilAECategoriePro->currentIndex() + 1);
}

void TForm18::cbProfilAEActiviteChange() {
    writeAtOnce("u_ae_activite", cbProfilAEActivite->currentIndex() + 1);
}

void TForm18::cbProfilVehiculeTypeChange() {
    writeAtOnce("u_vehicule_type", cbProfilVehiculeType->currentIndex() + 1);
}

void TForm18::cbProfilVehiculePuissanceChange() {
    // With no power chosen nothing is written: the column never loses its value to a NULL.
    const int index = cbProfilVehiculePuissance->currentIndex();
    // Index 0 stores 7 and index 6 stores 1, the same mapping as powerOfIndex used when the form
    // loads.
    if (index >= 0) writeAtOnce("u_vehicule_puissance", 7 - index);
}

void TForm18::cbProfilAbattementRenonciationClick() {
    if (!workFileIsOpen()) return;
    // Abatement row 1 is the 0 % one, row 2 the 20 % one; the list shows them in that order.
    const bool renounced = cbProfilAbattementRenonciation->isChecked();
    writeAtOnce("u_abattement", renounced ? 1 : 2);
    // Signals are blocked so that selecting the row here runs no change handler connected to the
    // abatement list.
    const QSignalBlocker blocker(cbUtilisateurAbattement);
    cbUtilisateurAbattement->setCurrentIndex(renounced ? 0 : 1);
    // Written at once, the abatement this box chose is no unsaved change.
    if (loadedProfile)
        loadedProfile->abattement = idAbattementDepuisPourcentage(cbUtilisateurAbattement->currentText());
}

void TForm18::cbVerrou60ansClick() {
    // Stored as the text "1" or "0"; chargeFormulaireProfil applies only those two values back to
    // the box.
    settings().writeString(QStringLiteral("PROFIL"), QStringLiteral("LimiteAge"),
                           cbVerrou60ans->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void TForm18::editUtilisateurEnfantsChange() {
    bool isNumber = false;
    const int children = editUtilisateurEnfants->text().trimmed().toInt(&isNumber);
    // Only a negative number is replaced by "0"; text that is no number stays as typed, and
    // typedProfile later refuses it.
    if (isNumber && children < 0) editUtilisateurEnfants->setText(QStringLiteral("0"));
}

void TForm18::createExportMenu() {
    popupExport = new StickyMenu(this);
    popupExport->setObjectName(QStringLiteral("popupExport"));
    popupExport->addAction(QStringLiteral("Exporter"));
    popupExport->addSeparator();
    for (const ExportPart& part : exportParts) {
        QAction* item = popupExport->addAction(QString::fromUtf8(part.caption));
        item->setCheckable(true);
        // Every item starts ticked; chargeCochesExport replaces the states from the settings
        // before each showing.
        item->setChecked(true);
    }
    connect(popupExport, &StickyMenu::itemClicked, this,
            guarded([this](int index) { popupExportItemClick(index); }));
}

void TForm18::chargeCochesExport() {
    const QList<QAction*> items = popupExport->actions();
    // Relies on the menu still holding exactly the actions added in createExportMenu, so items[i +
    // 2] is the item of exportParts[i]; a key not yet stored reads as ticked.
    for (int i = 0; i < int(std::size(exportParts)); ++i)
        items[i + 2]->setChecked(
            settings().readBool(QStringLiteral("PROFIL"), QString::fromLatin1(exportParts[i].key), true));
}

void TForm18::bttnProfilExportClick() {
    chargeCochesExport();
    // The menu opens just below the button, at its lower-left corner.
    popupExport->popup(bttnProfilExport->mapToGlobal(QPoint(0, bttnProfilExport->height())));
}

void TForm18::popupExportItemClick(int index) {
    // Item 0 closes the menu first and then prints the profile through imprimeProfil(-1).
    if (index == 0) {
        popupExport->hide();
        imprimeProfil(-1);
        return;
    }
    const QList<QAction*> items = popupExport->actions();
    // The separator (1) and any index outside the menu or the table are ignored; otherwise the
    // state the item shows after the click is written under its key.
    if (index < 2 || index >= items.size() || index - 2 >= int(std::size(exportParts))) return;
    settings().writeBool(QStringLiteral("PROFIL"), QString::fromLatin1(exportParts[index - 2].key),
                         items[index]->isChecked());
}

void TForm18::bttnPECheckClick() {
    showPortal("poleemploi");
}

void TForm18::bttnCSCheckClick() {
    showPortal("conges");
}

void TForm18::bttnAECheckClick() {
    showPortal("autoentrepreneur");
}

void TForm18::showConfiguredPortalButtons() {
    // Each button is paired with its portal destination, and it is hidden whenever
    // portalConfigured reports that destination as not configured.
    const std::pair<QToolButton*, const char*> buttons[] = {
        {bttnPECheck, "poleemploi"}, {bttnCSCheck, "conges"}, {bttnAECheck, "autoentrepreneur"}};
    for (const auto& [button, destination] : buttons)
        button->setVisible(portalConfigured(QString::fromLatin1(destination), &settings()));
}
