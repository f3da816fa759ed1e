#pragma once

#include <QtGlobal>

class QColor;
class QLabel;
class QString;
class QLineEdit;
class QPushButton;
class QWidget;

// Colour of a password edit whose text was refused (red FF, green 80, blue 80, as a platform colour).
inline constexpr quint32 couleurErreurMotDePasse = 8421631;

// Paints a password edit's background: white, or the error colour of a refused text.
void paintPasswordEdit(QLineEdit* edit, const QColor& colour);

// The main window's password panel: laid over its page while the open work file is locked, it asks
// for the owner's password before the navigation comes back.
struct PasswordPanel {
    QWidget* pnlPassword = nullptr;
    // The locked file's name and its owner's name.
    QLabel* labelPasswordFile = nullptr;
    QLabel* labelPasswordName = nullptr;
    QLineEdit* editPassword = nullptr;
    // "Déverouiller" and "Annuler".
    QPushButton* bttnPassword = nullptr;
    QPushButton* AdvGlowButton1 = nullptr;

    // Creates the panel, hidden, on the page; Enter in the edit unlocks like the button.
    void createPasswordPanel(QWidget* parent);
    // Lays the hidden panel over its whole page, in front, for the named file: empty white edit.
    void preparePasswordPanel(const QString& fileName);

    // Unlocks when the edit holds exactly the file's password: lays the navigation bar out from the
    // settings, hides the panel and shows the top bar. Otherwise paints the edit in the error colour and
    // keeps the panel.
    void bttnPasswordClick();
    // A click into the edit: its text emptied and its colour white again.
    void editPasswordClick();
    // Gives up the locked file: closes it, clears the open dialog's file name, shows the no-file
    // caption, the bars and the files page, and hides the panel. FICHIER/Path keeps the file.
    void AdvGlowButton1Click();
};
