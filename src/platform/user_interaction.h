#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class PreparedReport;

// Every modal interaction with the user goes through one UserInteraction: message boxes, file,
// folder and colour dialogs, opening files or addresses on the desktop, the clipboard. The program
// uses the Qt implementation; tests install a scripted one.

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class QuestionButtons { YesNo, YesNoCancel };
enum class MessageAnswer { Yes, No, Cancel };

// The state an open or save dialog keeps between two uses (title, folder, file name, filter).
struct FileDialogState {
    QString title{};
    QString initialFolder{};
    // The chosen file: read as the proposed name, set to the full path when the user accepts.
    QString fileName{};
    // Qt's filter form, several filters joined by ";;": "Fichiers Velmora (*.vl4);;Tous les fichiers (*)".
    QString filter{};
    // Added to a typed name that has none, without the dot: "vl4".
    QString defaultExtension{};
    // An open dialog accepts only an existing file unless this is false.
    bool fileMustExist = true;
};

// The colour a colour dialog offers first and gives back after the user confirmed.
struct ColorDialogState {
    QColor color{};
};

class UserInteraction {
public:
    virtual ~UserInteraction() = default;

    // A message box with one "OK" button. Texts use "\r" or "\n" as line breaks; an empty title
    // shows the program's name.
    virtual void showMessage(MessageIcon icon, const QString& title, const QString& text) = 0;
    // A box with "Oui" and "Non" (and "Annuler"); closing it answers No, or Cancel when offered.
    virtual MessageAnswer askQuestion(MessageIcon icon, const QString& title, const QString& text,
                                      QuestionButtons buttons) = 0;
    // A box whose buttons bear the given captions; returns the index of the chosen one. The last
    // button is the cancelling one: closing the box chooses it.
    virtual int askChoice(MessageIcon icon, const QString& title, const QString& text,
                          const QStringList& buttons) = 0;

    // Open and save dialogs: true when the user accepted; state.fileName then holds the chosen path
    // and state.initialFolder its folder. A save dialog asks before replacing a file.
    virtual bool runOpenFileDialog(FileDialogState& state) = 0;
    virtual bool runSaveFileDialog(FileDialogState& state) = 0;
    // The chosen folder, or nothing when cancelled.
    virtual std::optional<QString> chooseFolder(const QString& title, const QString& initialFolder) = 0;
    // The full colour dialog; the chosen colour, or nothing when cancelled.
    virtual std::optional<QColor> chooseColor(const QColor& initial) = 0;

    // Opens a local file or a web address ("https://...", "mailto:...") with the desktop's program
    // for it; false when the desktop refused.
    virtual bool openOnDesktop(const QString& pathOrAddress) = 0;
    virtual void setClipboardText(const QString& text) = 0;
    virtual QString clipboardText() = 0;

    // Shows a prepared report in the paged preview window, modally; the window prints it or saves
    // it as PDF.
    virtual void showReportPreview(const PreparedReport& report) = 0;

    // Shorthands.
    void information(const QString& text, const QString& title = {});
    void warning(const QString& text, const QString& title = {});
    void error(const QString& text, const QString& title = {});
    MessageAnswer question(const QString& text, const QString& title = {},
                           QuestionButtons buttons = QuestionButtons::YesNo,
                           MessageIcon icon = MessageIcon::Question);
    // A Yes/No question with the question icon; true for Yes.
    bool confirm(const QString& text, const QString& title = {});
    int choice(const QString& text, const QStringList& buttons, const QString& title = {},
               MessageIcon icon = MessageIcon::Question);
};

// The interaction in use: the Qt one unless another was installed.
UserInteraction& interaction();
// Installs an interaction (not owned); nullptr restores the Qt one. Returns the one installed before
// (nullptr for the Qt one).
UserInteraction* installInteraction(UserInteraction* userInteraction);
