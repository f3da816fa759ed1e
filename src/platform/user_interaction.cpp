/*
 * Routes the program's messages, questions, file and folder choices, colour picking, desktop
 * opening, clipboard use and report previews through one UserInteraction. The public convenience
 * methods funnel into virtual hooks, and QtUserInteraction implements those hooks with modal Qt
 * dialogs, each shown over dialogParent(). interaction() returns whatever installInteraction set,
 * or falls back to the Qt implementation.
 */
#include "platform/user_interaction.h"

#include "platform/report_preview_window.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <utility>

// information, warning and error differ only in the icon they pass along.
void UserInteraction::information(const QString& text, const QString& title) {
    showMessage(MessageIcon::Information, title, text);
}

void UserInteraction::warning(const QString& text, const QString& title) {
    showMessage(MessageIcon::Warning, title, text);
}

void UserInteraction::error(const QString& text, const QString& title) {
    showMessage(MessageIcon::Error, title, text);
}

MessageAnswer UserInteraction::question(const QString& text, const QString& title, QuestionButtons buttons,
                                        MessageIcon icon) {
    return askQuestion(icon, title, text, buttons);
}

bool UserInteraction::confirm(const QString& text, const QString& title) {
    // Returns true only when the answer is Yes.
    return question(text, title) == MessageAnswer::Yes;
}

int UserInteraction::choice(const QString& text, const QStringList& buttons, const QString& title,
                            MessageIcon icon) {
    return askChoice(icon, title, text, buttons);
}

namespace {

// The window a modal box or dialog is shown over. Never the start's splash: it closes and deletes
// itself on its own timer, and would take with it a box it parents while that box still waits for
// the user. Staying on top of every window, it would also hide the box: it steps aside at once.
QWidget* dialogParent() {
    // Hides every visible splash screen before any window is chosen as the parent.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowType() == Qt::SplashScreen && window->isVisible()) window->hide();
    QWidget* active = QApplication::activeWindow();
    // With no active window, or with a splash screen active, the parent is nullptr and the box
    // becomes a window of its own.
    return active && active->windowType() != Qt::SplashScreen ? active : nullptr;
}

QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    // None, and any value not listed above, falls through to no icon.
    return QMessageBox::NoIcon;
}

// The program's messages break lines with "\r", as the boxes of the platform it comes from did.
QString displayedText(const QString& text) {
    QString shown = text;
    // "\r\n" has to be replaced first; otherwise each "\r" would turn into its own "\n" and leave
    // a blank line. For example, "a\r\nb" becomes "a\nb", and "a\rb" becomes "a\nb".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

QString displayedTitle(const QString& title) {
    // An empty title falls back to the application's display name.
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

void prepareBox(QMessageBox& box, MessageIcon icon, const QString& title, const QString& text) {
    box.setIcon(qtIcon(icon));
    box.setWindowTitle(displayedTitle(title));
    // Plain text keeps a message that contains "<" from being read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(displayedText(text));
}

bool runFileDialog(FileDialogState& state, QFileDialog::AcceptMode mode) {
    // state is both input and output. It is changed only when the user accepts a file; after a
    // cancel it stays as it was.
    QFileDialog dialog(dialogParent(), state.title, state.initialFolder);
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptOpen)
        dialog.setFileMode(state.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Filters are split on ";;". For example, "Texte (*.txt);;Tous (*)" gives two choices.
    if (!state.filter.isEmpty()) dialog.setNameFilters(state.filter.split(QStringLiteral(";;")));
    dialog.setDefaultSuffix(state.defaultExtension);
    if (!state.fileName.isEmpty()) dialog.selectFile(state.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    state.fileName = dialog.selectedFiles().constFirst();
    // Remembers the chosen file's folder, so the next dialog that uses this state opens there.
    state.initialFolder = QFileInfo(state.fileName).absolutePath();
    return true;
}

class QtUserInteraction : public UserInteraction {
public:
    void showMessage(MessageIcon icon, const QString& title, const QString& text) override {
        QMessageBox box(dialogParent());
        prepareBox(box, icon, title, text);
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.exec();
    }

    MessageAnswer askQuestion(MessageIcon icon, const QString& title, const QString& text,
                              QuestionButtons buttons) override {
        QMessageBox box(dialogParent());
        prepareBox(box, icon, title, text);
        QPushButton* yes = box.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
        QPushButton* cancel = buttons == QuestionButtons::YesNoCancel
                                  ? box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole)
                                  : nullptr;
        box.setDefaultButton(yes);
        // Pressing Escape or closing the box counts as the escape button: Cancel when there is
        // one, No otherwise.
        box.setEscapeButton(cancel ? cancel : no);
        box.exec();
        if (box.clickedButton() == yes) return MessageAnswer::Yes;
        // With Cancel present, anything other than Yes or No counts as Cancel. Without it,
        // anything other than Yes counts as No.
        if (cancel && box.clickedButton() != no) return MessageAnswer::Cancel;
        return MessageAnswer::No;
    }

    int askChoice(MessageIcon icon, const QString& title, const QString& text,
                  const QStringList& buttons) override {
        QMessageBox box(dialogParent());
        prepareBox(box, icon, title, text);
        QList<QAbstractButton*> added;
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            // The last button acts as the escape/reject choice. For example, with {"A", "B", "C"},
            // A is the default, and Escape returns 2.
            const bool last = i == buttons.size() - 1;
            added.append(box.addButton(buttons[i], last ? QMessageBox::RejectRole : QMessageBox::ActionRole));
        }
        // An empty list still gets one OK button, so the answer is 0.
        if (added.isEmpty()) added.append(box.addButton(QStringLiteral("OK"), QMessageBox::RejectRole));
        box.setDefaultButton(qobject_cast<QPushButton*>(added.constFirst()));
        box.setEscapeButton(added.constLast());
        box.exec();
        const qsizetype index = added.indexOf(box.clickedButton());
        // A click that matches no added button counts as the last one, the same as Escape.
        return int(index >= 0 ? index : added.size() - 1);
    }

    bool runOpenFileDialog(FileDialogState& state) override {
        return runFileDialog(state, QFileDialog::AcceptOpen);
    }

    bool runSaveFileDialog(FileDialogState& state) override {
        return runFileDialog(state, QFileDialog::AcceptSave);
    }

    std::optional<QString> chooseFolder(const QString& title, const QString& initialFolder) override {
        const QString folder = QFileDialog::getExistingDirectory(dialogParent(), title, initialFolder);
        if (folder.isEmpty()) return std::nullopt;
        return folder;
    }

    std::optional<QColor> chooseColor(const QColor& initial) override {
        const QColor color = QColorDialog::getColor(initial, dialogParent());
        if (!color.isValid()) return std::nullopt;
        return color;
    }

    bool openOnDesktop(const QString& pathOrAddress) override {
        const QUrl address(pathOrAddress, QUrl::StrictMode);
        // A drive letter ("C:") also reads as a scheme.
        const bool isAddress = address.isValid() && address.scheme().size() > 1;
        return QDesktopServices::openUrl(isAddress ? address : QUrl::fromLocalFile(pathOrAddress));
    }

    void setClipboardText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }

    QString clipboardText() override { return QGuiApplication::clipboard()->text(); }

    void showReportPreview(const PreparedReport& report) override {
        // The preview lives on the stack, and exec() blocks until it is closed.
        ReportPreviewWindow window(report, dialogParent());
        window.exec();
    }
};

// While this is nullptr, interaction() returns the Qt implementation.
UserInteraction* installedInteraction = nullptr;

} // namespace

UserInteraction& interaction() {
    // The Qt implementation is created on the first call even when another one is installed.
    static QtUserInteraction qtInteraction;
    return installedInteraction ? *installedInteraction : qtInteraction;
}

UserInteraction* installInteraction(UserInteraction* userInteraction) {
    // Returns the previously installed pointer, so the caller can restore it later; passing
    // nullptr brings back the Qt implementation. The shown code never deletes the installed
    // object.
    return std::exchange(installedInteraction, userInteraction);
}
