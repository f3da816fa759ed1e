#pragma once

#include "platform/prepared_report.h"
#include "platform/user_interaction.h"

#include <QList>
#include <QString>
#include <QStringList>

// The kinds of call a UserInteraction receives.
enum class InteractionKind {
    Message,
    Question,
    Choice,
    OpenFile,
    SaveFile,
    Folder,
    Color,
    OpenOnDesktop,
    Clipboard,
    ReportPreview
};

// A UserInteraction for tests. It installs itself while it lives (and puts back the one it replaced),
// records every call, and answers each modal call (message, question, choice, dialog) from a queue of
// scripted answers. A modal call with no answer left, or whose kind differs from the next answer's,
// fails the running test and is answered as cancelled. Opening on the desktop, the clipboard and the report
// preview need no answer: openings, texts put on the clipboard and previewed reports are recorded,
// opening succeeds, and the clipboard is kept in memory.
class ScriptedInteraction : public UserInteraction {
public:
    struct Call {
        InteractionKind kind{};
        MessageIcon icon = MessageIcon::None;
        QString title{};
        // The message; the path or address opened; the text put on the clipboard.
        QString text{};
        // The captions of the box's buttons, in order.
        QStringList buttons{};
        // The state an open or save dialog was given; the title and initial folder of a folder dialog.
        FileDialogState fileDialog{};
    };

    ScriptedInteraction();
    ~ScriptedInteraction() override;
    ScriptedInteraction(const ScriptedInteraction&) = delete;
    ScriptedInteraction& operator=(const ScriptedInteraction&) = delete;

    // Scripted answers, served in order. A non-empty textPart must appear in the box's text.
    void expectMessage(MessageIcon icon, const QString& textPart = {});
    void expectInformation(const QString& textPart = {}) {
        expectMessage(MessageIcon::Information, textPart);
    }
    void expectWarning(const QString& textPart = {}) { expectMessage(MessageIcon::Warning, textPart); }
    void expectError(const QString& textPart = {}) { expectMessage(MessageIcon::Error, textPart); }
    void expectQuestion(MessageAnswer answer, const QString& textPart = {});
    void expectChoice(int buttonIndex, const QString& textPart = {});
    // The dialog is accepted with this path (open, save, folder) or colour.
    void expectOpenFile(const QString& path);
    void expectSaveFile(const QString& path);
    void expectFolder(const QString& path);
    void expectColor(const QColor& color);
    // The next dialog of this kind is cancelled.
    void expectCancel(InteractionKind kind);

    const QList<Call>& calls() const { return m_calls; }
    QList<Call> calls(InteractionKind kind) const;
    const Call* lastCall() const { return m_calls.isEmpty() ? nullptr : &m_calls.constLast(); }
    qsizetype pendingAnswers() const { return m_answers.size(); }
    // Fails the running test for each scripted answer no call used, and forgets them.
    void verifyAllAnswered();

    void showMessage(MessageIcon icon, const QString& title, const QString& text) override;
    MessageAnswer askQuestion(MessageIcon icon, const QString& title, const QString& text,
                              QuestionButtons buttons) override;
    int askChoice(MessageIcon icon, const QString& title, const QString& text,
                  const QStringList& buttons) override;
    bool runOpenFileDialog(FileDialogState& state) override;
    bool runSaveFileDialog(FileDialogState& state) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& initialFolder) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    bool openOnDesktop(const QString& pathOrAddress) override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() override;
    // Records the prepared report (a copy) without showing anything; needs no answer.
    void showReportPreview(const PreparedReport& report) override;
    // The reports previewed so far, in order.
    const QList<PreparedReport>& previews() const { return m_previews; }

private:
    struct Answer {
        InteractionKind kind{};
        MessageIcon icon = MessageIcon::None;
        QString textPart{};
        bool accepted = true;
        MessageAnswer answer = MessageAnswer::Yes;
        int index = 0;
        QString path{};
        QColor color{};
    };

    // Records the call and takes the answer scripted for it; nothing when the call was unexpected.
    std::optional<Answer> take(const Call& call);

    QList<Call> m_calls;
    QList<Answer> m_answers;
    QString m_clipboard;
    QList<PreparedReport> m_previews;
    UserInteraction* m_previous = nullptr;
};

// The kind's name, for failure messages.
QString interactionKindName(InteractionKind kind);
