/*
 * Loads the work file's profile into the profile window and reads it back for saving. Showing the
 * window refills its reference lists and calls chargeFormulaireProfil. That function reads the
 * profile with litProfil, puts it in the controls through showProfile with most signals blocked,
 * and applies the PROFIL settings. It then records the shown values with rememberLoadedProfile as
 * the baseline for unsaved changes. typedProfile turns the controls back into a ProfileRecord and
 * refuses amounts or child counts that are not numbers. bttnSaveClick checks the open file and the
 * age limit, writes the record with ecritProfil and closes the window with accept.
 */
#include "dialogs/profile_window.h"

#include "mainwindow/main_window.h"
#include "pages/reference_combo_fills.h"
#include "platform/clock.h"
#include "platform/french_format.h"
#include "platform/money_edit.h"
#include "platform/optional_date_edit.h"
#include "platform/settings_file.h"
#include "store/expense_writes.h"
#include "store/profile_record.h"
#include "store/queries.h"
#include "store/reference_lookups.h"
#include "store/rule_aggregates.h"
#include "store/stored_date_text.h"
#include "store/text_helpers.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// Adapts the lookups that fill a label through a reference into a function that returns it; the
// label starts empty, so a lookup that writes nothing yields an empty label.
QString labelOf(void (*lookup)(int, QString&), int id) {
    QString label;
    lookup(id, label);
    return label;
}

// Selects an item by index when the index names one; any other index leaves the list as it is.
void selectIndex(QComboBox* combo, int index) {
    if (index < 0 || index >= combo->count()) return;
    // Signals are blocked so that loading a value runs no change handler connected to the list.
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
}

void setChecked(QCheckBox* box, bool checked) {
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
}

// The power list runs from "7 CV et +" (index 0) down to "1 CV" (index 6).
constexpr int powerOfIndex(int index) {
    // The mapping is its own inverse, since 7 - (7 - p) = p: it turns an index into a power here
    // and a power into an index in showProfile. For example, index 2 gives power 5, and power 5
    // gives index 2.
    return 7 - index;
}

// An amount typed in a field; nothing when it is not a number, after a message naming the field when
// `tell`.
std::optional<double> typedAmount(const QLineEdit* edit, const QString& field, bool tell) {
    // montantSaisi alone decides what counts as a number.
    const std::optional<double> amount = montantSaisi(edit->text());
    if (!amount && tell)
        interaction().information(
            QStringLiteral("%1 : « %2 » n'est pas un nombre.").arg(field, edit->text()));
    return amount;
}

} // namespace

void TForm18::showEvent(QShowEvent* event) {
    // Opens on the first page, and refills the lists before the profile loads so that its labels
    // can be found and selected.
    pager->setCurrentIndex(0);
    rempliComboEmploi(cbUtilisateurEmploi);
    rempliComboCivilite(cbUtilisateurCivilite);
    rempliComboAbattement(cbUtilisateurAbattement);
    rempliComboAutoEntrepreneurActivite(cbProfilAEActivite);
    chargeFormulaireProfil();
    showConfiguredPortalButtons();
    QDialog::showEvent(event);
}

void TForm18::showProfile(const ProfileRecord& p) {
    // Each edit is paired with its record field; these edits are filled without blocking their
    // signals.
    const std::pair<QLineEdit*, const QString*> texts[] = {
        {editUtilisateurNom, &p.nom},
        {editUtilisateurPrenom, &p.prenom},
        {editUtilisateurPseudonyme, &p.pseudonyme},
        {editUtilisateurTelephone, &p.telephone},
        {editUtilisateurNIR, &p.nir},
        {editUtilisateurAdresse, &p.adresse},
        {editUtilisateurCP, &p.codePostal},
        {editUtilisateurCommune, &p.commune},
        {editUtilisateurIdentifiant, &p.identifiantAssedic},
        {editUtilisateurCongesSpectacles, &p.congesSpectacles},
        {editUtilisateurGuso, &p.guso},
        {editUtilisateurAudiens, &p.audiens},
        {editUtilisateurEmail, &p.email},
        {editUtilisateurLieuNaissance, &p.lieuNaissance},
        {editUtilisateurNationalite, &p.nationalite},
        {editUtilisateurPays, &p.pays},
        {editUtilisateurFax, &p.fax},
        {editUtilisateurCarteIdentite, &p.carteIdentite},
        {editUtilisateurPermisConduire, &p.permisConduire},
        {editUtilisateurTelephoneMobile, &p.telephoneMobile},
        {editRibEtablissement, &p.ribEtablissement},
        {editRibGuichet, &p.ribGuichet},
        {editRibCompte, &p.ribCompte},
        {editRibCle, &p.ribCle},
        {editUtilisateurWeb, &p.web},
        {editProfilPoleEmploiPassword, &p.poleEmploiPassword},
        {editProfilCongesPassword, &p.congesPassword},
        {editAESiret, &p.aeSiret},
        {editAEPassword, &p.aePassword},
        {editUtilisateurSacem, &p.sacem},
        {editRibIban, &p.ribIban},
    };
    for (const auto& [edit, text] : texts)
        edit->setText(*text);
    // The amounts are shown with two decimals through formatTwoDecimals; the children count is
    // shown as a plain integer.
    editUtilisateurEnfants->setText(QString::number(p.nbreEnfants));
    meUtilisateurSRJValide->setText(formatTwoDecimals(p.srjValide));
    meUtilisateurTauxValide->setText(formatTwoDecimals(p.tauxValide));
    editUtilisateurPAS_Taux->setText(formatTwoDecimals(p.pas));
    {
        // No birth date, or one the file cannot read, shows as not given: the rest still loads.
        const QSignalBlocker blocker(dtpUtilisateurDOB);
        dtpUtilisateurDOB->setChosenDate(storedDate(p.naissance));
    }
    // The lists are selected by label, looked up from the stored id, so an id with no label leaves
    // the selection to selectComboLabel.
    selectComboLabel(cbUtilisateurEmploi, labelOf(libelleEmploiDepuisId, p.emploiId));
    selectComboLabel(cbUtilisateurCivilite, labelOf(libelleCiviliteDepuisId, p.civiliteId));
    selectComboLabel(cbUtilisateurAbattement, labelOf(pourcentageAbattementDepuisId, p.abattement));

    // Any value other than 0 or 1 leaves the box and the period list's enabled state as they were.
    if (p.autoEntrepreneurFlag == 0 || p.autoEntrepreneurFlag == 1) {
        setChecked(cbProfilAutoEntrepreneur, p.autoEntrepreneurFlag == 1);
        cbProfilAEPeriode->setEnabled(p.autoEntrepreneurFlag == 1);
    }
    // Period 1 selects index 0 and period 3 selects index 1; any other value leaves the list as it
    // was.
    if (p.autoEntrepreneurPeriode == 1) selectIndex(cbProfilAEPeriode, 0);
    if (p.autoEntrepreneurPeriode == 3) selectIndex(cbProfilAEPeriode, 1);
    if (p.aePrelevementLiberatoire == 0 || p.aePrelevementLiberatoire == 1)
        setChecked(cbProfilPrelevLiberatoire, p.aePrelevementLiberatoire == 1);
    // The stored values are 1-based, so stored 0 gives index -1, which selectIndex ignores.
    selectIndex(cbProfilAECategoriePro, p.aeCategoriePro - 1);
    selectIndex(cbProfilAEActivite, p.aeActivite - 1);
    // Type 0 and type 1 both select index 0, type 2 selects 1 and type 3 selects 2; any other
    // value leaves the list.
    if (p.vehiculeType >= 0 && p.vehiculeType <= 3)
        selectIndex(cbProfilVehiculeType, std::max(p.vehiculeType, 1) - 1);
    // No power stored yet (0), or one outside the list, shows the common "5 CV", which a save stores.
    const bool knownPower = p.vehiculePuissance >= 1 && p.vehiculePuissance <= 7;
    // Stored 4 selects index 3. Stored 0 or 9 falls back to 5, which selects index 2.
    selectIndex(cbProfilVehiculePuissance, powerOfIndex(knownPower ? p.vehiculePuissance : 5));

    showAvatar(p.civiliteId, p.photo);
}

void chargeFormulaireProfil() {
    TForm18& w = *Form18;
    SettingsFile& settings = *Form1->fichierPreferences;
    // Before the window was first shown its lists are still empty; the analyses read the job.
    if (w.cbUtilisateurEmploi->count() == 0) rempliComboEmploi(w.cbUtilisateurEmploi);
    if (w.cbUtilisateurCivilite->count() == 0) rempliComboCivilite(w.cbUtilisateurCivilite);
    if (w.cbUtilisateurAbattement->count() == 0) rempliComboAbattement(w.cbUtilisateurAbattement);
    if (w.cbProfilAEActivite->count() == 0) rempliComboAutoEntrepreneurActivite(w.cbProfilAEActivite);

    // Without a profile, the fields keep what they showed before, and the avatar is drawn for
    // civility id 3 with no photo.
    const std::optional<ProfileRecord> profil = litProfil();
    if (profil) {
        w.showProfile(*profil);
        // The PDF export's author is taken from the name edits just filled, as "Prénom Nom".
        Form1->frxPDFExport.Author =
            w.editUtilisateurPrenom->text() + QLatin1Char(' ') + w.editUtilisateurNom->text();
    } else
        w.showAvatar(3, QString());
    w.OpenPictureDialog.fileName = profil ? profil->photo : QString();
    // Any stored value other than "0" ticks the box; a missing key reads as "0".
    setChecked(w.useImageForProfilButton,
               settings.readString(QStringLiteral("PROFIL"), QStringLiteral("IsPhotoOnProfilButton"),
                                   QStringLiteral("0")) != u"0");
    // Runs after showProfile, so the renunciation box follows the abatement just selected.
    w.showRenunciation();
    const QString ageRule =
        settings.readString(QStringLiteral("PROFIL"), QStringLiteral("LimiteAge"), QString());
    // Other values, including a missing key, leave the box as it was.
    if (ageRule == u"1" || ageRule == u"0") setChecked(w.cbVerrou60ans, ageRule == u"1");
    if (workFileIsOpen()) {
        // The SRJ label and field are shown only when the current period began before the cutoff
        // date; without a work file their visibility is left unchanged.
        const bool before2007 = debutPeriodeEnCours() < QDate(2007, 4, 1);
        w.lblProfilSRJ->setVisible(before2007);
        w.meUtilisateurSRJValide->setVisible(before2007);
    }
    // This must stay last: the baseline is read from the controls after all loading, so a freshly
    // loaded window shows no unsaved change.
    w.rememberLoadedProfile();
}

void TForm18::showRenunciation() {
    // Ticked exactly when the abatement list shows "0"; the box's signals are blocked, so nothing
    // is written here.
    setChecked(cbProfilAbattementRenonciation, cbUtilisateurAbattement->currentText() == u"0");
}

// Checks SRJ, rate, withholding rate and children in that order. It stops at the first field that
// is not a number and returns nothing, so with tellWhatIsWrong only that field's message appears.
std::optional<ProfileRecord> TForm18::typedProfile(bool tellWhatIsWrong) const {
    ProfileRecord p;
    const std::optional<double> srj =
        typedAmount(meUtilisateurSRJValide, QStringLiteral("SRJ validé"), tellWhatIsWrong);
    if (!srj) return std::nullopt;
    const std::optional<double> taux =
        typedAmount(meUtilisateurTauxValide, QStringLiteral("Alloc. journalière"), tellWhatIsWrong);
    if (!taux) return std::nullopt;
    const std::optional<double> pas = typedAmount(
        editUtilisateurPAS_Taux, QStringLiteral("Taux du prélèvement à la source"), tellWhatIsWrong);
    if (!pas) return std::nullopt;
    const QString children = editUtilisateurEnfants->text().trimmed();
    // An empty field counts as 0 children; any other text is accepted only if parseUnsignedInteger
    // accepts it.
    const std::optional<int> enfants = children.isEmpty() ? 0 : parseUnsignedInteger(children);
    if (!enfants) {
        if (tellWhatIsWrong)
            interaction().information(QStringLiteral("Enfants à charge : « %1 » n'est pas un nombre entier.")
                                          .arg(editUtilisateurEnfants->text()));
        return std::nullopt;
    }
    p.srjValide = *srj;
    p.tauxValide = *taux;
    p.pas = *pas;
    p.nbreEnfants = *enfants;

    p.nom = editUtilisateurNom->text();
    p.prenom = editUtilisateurPrenom->text();
    p.pseudonyme = editUtilisateurPseudonyme->text();
    p.telephone = editUtilisateurTelephone->text();
    p.nir = editUtilisateurNIR->text();
    // With no date chosen, the value stored is dateVersSql of a null QDate.
    p.naissance = dateVersSql(dtpUtilisateurDOB->chosenDate().value_or(QDate()));
    p.adresse = editUtilisateurAdresse->text();
    p.codePostal = editUtilisateurCP->text();
    p.commune = editUtilisateurCommune->text();
    p.emploiId = idEmploiDepuisLibelle(cbUtilisateurEmploi->currentText());
    p.identifiantAssedic = editUtilisateurIdentifiant->text();
    p.congesSpectacles = editUtilisateurCongesSpectacles->text();
    p.guso = editUtilisateurGuso->text();
    p.civiliteId = idCiviliteDepuisLibelle(cbUtilisateurCivilite->currentText());
    p.audiens = editUtilisateurAudiens->text();
    p.email = editUtilisateurEmail->text();
    p.lieuNaissance = editUtilisateurLieuNaissance->text();
    p.nationalite = editUtilisateurNationalite->text();
    p.pays = editUtilisateurPays->text();
    p.fax = editUtilisateurFax->text();
    p.abattement = idAbattementDepuisPourcentage(cbUtilisateurAbattement->currentText());
    p.carteIdentite = editUtilisateurCarteIdentite->text();
    p.permisConduire = editUtilisateurPermisConduire->text();
    p.telephoneMobile = editUtilisateurTelephoneMobile->text();
    p.ribEtablissement = editRibEtablissement->text();
    p.ribGuichet = editRibGuichet->text();
    p.ribCompte = editRibCompte->text();
    p.ribCle = editRibCle->text();
    p.web = editUtilisateurWeb->text();
    p.autoEntrepreneurFlag = cbProfilAutoEntrepreneur->isChecked() ? 1 : 0;
    // These mappings match the immediate writes of the choice handlers, so a loaded profile reads
    // back with the same values.
    p.autoEntrepreneurPeriode = cbProfilAEPeriode->currentIndex() == 0 ? 1 : 3;
    p.aePrelevementLiberatoire = cbProfilPrelevLiberatoire->isChecked() ? 1 : 0;
    p.aeCategoriePro = cbProfilAECategoriePro->currentIndex() + 1;
    p.vehiculeType = cbProfilVehiculeType->currentIndex() + 1;
    const int power = cbProfilVehiculePuissance->currentIndex();
    // With no power selected, 5 is stored, the same default that showProfile displays.
    p.vehiculePuissance = power < 0 ? 5 : powerOfIndex(power);
    p.poleEmploiPassword = editProfilPoleEmploiPassword->text();
    p.congesPassword = editProfilCongesPassword->text();
    p.aeSiret = editAESiret->text();
    p.aePassword = editAEPassword->text();
    p.sacem = editUtilisateurSacem->text();
    p.ribIban = editRibIban->text();
    return p;
}

bool TForm18::bttnSaveClick() {
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return false;
    }
    const std::optional<QDate> birth = dtpUtilisateurDOB->chosenDate();
    // The age check runs only when a birth date is given, and a ticked cbVerrou60ans lets the save
    // through.
    if (birth && ageLimiteDepassee(*birth, currentDate(), ageLimiteDossier) && !cbVerrou60ans->isChecked()) {
        interaction().information(
            QStringLiteral("Vous ne pouvez pas constituer de dossier car vous avez plus de 60 ans."));
        return false;
    }
    const std::optional<ProfileRecord> profil = typedProfile();
    if (!profil) return false;
    // A refused write shows the database's error and leaves the window open with the typed values.
    if (!ecritProfil(*profil)) {
        interaction().error(QStringLiteral("Le profil n'a pas pu être enregistré : ") +
                            Form1->DB.lastError());
        return false;
    }
    // Re-aligns the renunciation box with the saved abatement before accept closes the window;
    // reject relies on this closing after its save choice.
    showRenunciation();
    accept();
    return true;
}
