#include "dialogs/profile_window.h"

#include "store/queries.h"

namespace {

// The choices the window writes the moment they change: they are never unsaved.
void takeChoicesWrittenAtOnce(ProfileRecord& shown, const ProfileRecord& loaded) {
    shown.autoEntrepreneurFlag = loaded.autoEntrepreneurFlag;
    shown.autoEntrepreneurPeriode = loaded.autoEntrepreneurPeriode;
    shown.aePrelevementLiberatoire = loaded.aePrelevementLiberatoire;
    shown.aeCategoriePro = loaded.aeCategoriePro;
    shown.vehiculeType = loaded.vehiculeType;
    shown.vehiculePuissance = loaded.vehiculePuissance;
}

} // namespace

void TForm18::rememberLoadedProfile() {
    loadedProfile = workFileIsOpen() ? typedProfile(false) : std::nullopt;
}

bool TForm18::hasUnsavedChanges() const {
    if (!loadedProfile) return false;
    std::optional<ProfileRecord> shown = typedProfile(false);
    // A number field holding something else than a number no longer shows the stored number.
    if (!shown) return true;
    takeChoicesWrittenAtOnce(*shown, *loadedProfile);
    return *shown != *loadedProfile;
}

void TForm18::reject() {
    if (hasUnsavedChanges()) {
        enum { Save, DoNotSave, Cancel };
        const int answer = interaction().choice(
            QStringLiteral("Enregistrer les modifications du profil ?"),
            {QStringLiteral("Enregistrer"), QStringLiteral("Ne pas enregistrer"), QStringLiteral("Annuler")});
        if (answer == Save) {
            // A save that succeeds closes the window itself; one refused leaves it open.
            bttnSaveClick();
            return;
        }
        if (answer != DoNotSave) return;
        // The analyses read the job and the postcode from these fields: they show the file again.
        chargeFormulaireProfil();
    }
    QDialog::reject();
}

void TForm18::pagerClosePage() {
    close();
}
