#pragma once

class AnchoredPopup;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

// The popup that protects the open work file: switching its lock on or off and changing its password,
// both asking for the current password. Its three sheets have hidden tabs; buttons move between them.
// It opens below the control that opens it, its panel Panel11.
struct ProtectionPopupControls {
    AnchoredPopup* ProtectionPopup = nullptr;
    QTabWidget* SecurityTabs = nullptr;
    QWidget* SecurityMainTab = nullptr;
    QWidget* SecurityPasswordTab = nullptr;
    QWidget* SecurityPasswordChangeTab = nullptr;
    // The main sheet: the lock command's caption ("Activer le verrouillage..." or "Désactiver le
    // verrouillage...") and the buttons to the two other sheets.
    QLabel* Label24 = nullptr;
    QToolButton* AdvMetroButton9 = nullptr;
    QToolButton* AdvMetroButton10 = nullptr;
    // The lock sheet: the current password, "Valider", back.
    QLineEdit* editPasswordActual = nullptr;
    QPushButton* bttnProposPrestations = nullptr;
    QToolButton* AdvMetroButton11 = nullptr;
    // The password sheet: current, new, confirmation, "Valider", back.
    QLineEdit* Edit1 = nullptr;
    QLineEdit* editPasswordNew = nullptr;
    QLineEdit* editPasswordNewConfirm = nullptr;
    QPushButton* AdvGlowButton1 = nullptr;
    QToolButton* AdvMetroButton12 = nullptr;

    // Creates the hidden popup, owned by `owner`.
    void createProtectionPopup(QWidget* owner);
    // Opens the popup on its main sheet, centred under `anchor`, the lock command captioned from the
    // open file's lock.
    void openProtectionPopup(QWidget* anchor);

    // Sheet moves and preparations: the fields of a sheet are emptied (and painted white) each time it
    // shows.
    void AdvMetroButton9Click();
    void AdvMetroButton10Click();
    void AdvMetroButton11Click();
    void AdvMetroButton12Click();
    void SecurityPasswordTabShow();
    void SecurityPasswordChangeTabShow();
    // Lock toggle: with the current password typed exactly (the empty text while none is set), locks
    // an unlocked file or unlocks a locked one, redraws the files page and closes the popup; a wrong
    // password paints the field light red.
    void bttnProposPrestationsClick();
    // Password change: the current password must match (else Edit1 turns light red) and the new one
    // its confirmation (else the confirmation turns light red); a password the stored form cannot keep
    // is refused in French. The lock is left as it is; an empty new password removes the password.
    void AdvGlowButton1Click();
};
