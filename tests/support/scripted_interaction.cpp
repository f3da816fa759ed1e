/*
 * Implements ScriptedInteraction, a UserInteraction that answers from a queue filled by the expect
 * methods. Every modal method builds a Call and passes it to take, which records it, checks it
 * against the front answer and removes that answer only when the kind and, for messages, the icon
 * match; each method then turns a missing or cancelled answer into its own cancel value. Desktop
 * openings, clipboard writes and report previews are only recorded. The constructor installs the
 * object; the destructor reports unused answers, then reinstalls the interaction it replaced.
 */
#include "support/scripted_interaction.h"

#include <QFileInfo>
#include <gtest/gtest.h>

QString interactionKindName(InteractionKind kind) {
    switch (kind) {
    case InteractionKind::Message:
        return QStringLiteral("message box");
    case InteractionKind::Question:
        return QStringLiteral("question box");
    case InteractionKind::Choice:
        return QStringLiteral("choice box");
    case InteractionKind::OpenFile:
        return QStringLiteral("open dialog");
    case InteractionKind::SaveFile:
        return QStringLiteral("save dialog");
    case InteractionKind::Folder:
        return QStringLiteral("folder dialog");
    case InteractionKind::Color:
        return QStringLiteral("colour dialog");
    case InteractionKind::OpenOnDesktop:
        return QStringLiteral("desktop opening");
    case InteractionKind::Clipboard:
        return QStringLiteral("clipboard");
    case InteractionKind::ReportPreview:
        return QStringLiteral("report preview");
    }
    return QStringLiteral("call");
}

namespace {

std::string describe(InteractionKind kind, MessageIcon icon) {
    // Indexed by int(icon), so the entries must follow MessageIcon's enumerators in order; only
    // message boxes get the prefix, with its trailing space, as in "warning message box".
    static const char* const iconNames[] = {"", "information ", "warning ", "error ", "question "};
    return std::string(kind == InteractionKind::Message ? iconNames[int(icon)] : "") +
           interactionKindName(kind).toStdString();
}

std::string describe(const ScriptedInteraction::Call& call) {
    std::string text = describe(call.kind, call.icon);
    // Each part is added only when non-empty: a warning with title "T" and text "X" reads warning
    // message box "T": "X".
    if (!call.title.isEmpty()) text += " \"" + call.title.toStdString() + "\"";
    if (!call.text.isEmpty()) text += ": \"" + call.text.toStdString() + "\"";
    if (!call.fileDialog.title.isEmpty()) text += " \"" + call.fileDialog.title.toStdString() + "\"";
    return text;
}

} // namespace

ScriptedInteraction::ScriptedInteraction() : m_previous(installInteraction(this)) {}

ScriptedInteraction::~ScriptedInteraction() {
    // Unused answers are reported before uninstalling, while the test is still running.
    verifyAllAnswered();
    installInteraction(m_previous);
}

void ScriptedInteraction::expectMessage(MessageIcon icon, const QString& textPart) {
    m_answers.append({.kind = InteractionKind::Message, .icon = icon, .textPart = textPart});
}

void ScriptedInteraction::expectQuestion(MessageAnswer answer, const QString& textPart) {
    m_answers.append({.kind = InteractionKind::Question, .textPart = textPart, .answer = answer});
}

void ScriptedInteraction::expectChoice(int buttonIndex, const QString& textPart) {
    m_answers.append({.kind = InteractionKind::Choice, .textPart = textPart, .index = buttonIndex});
}

void ScriptedInteraction::expectOpenFile(const QString& path) {
    m_answers.append({.kind = InteractionKind::OpenFile, .path = path});
}

void ScriptedInteraction::expectSaveFile(const QString& path) {
    m_answers.append({.kind = InteractionKind::SaveFile, .path = path});
}

void ScriptedInteraction::expectFolder(const QString& path) {
    m_answers.append({.kind = InteractionKind::Folder, .path = path});
}

void ScriptedInteraction::expectColor(const QColor& color) {
    m_answers.append({.kind = InteractionKind::Color, .color = color});
}

void ScriptedInteraction::expectCancel(InteractionKind kind) {
    // Works for any kind: accepted false makes each modal method return its cancel value.
    m_answers.append({.kind = kind, .accepted = false, .answer = MessageAnswer::Cancel});
}

// Returns a copy holding only the calls of that kind, in the order received.
QList<ScriptedInteraction::Call> ScriptedInteraction::calls(InteractionKind kind) const {
    QList<Call> result;
    for (const Call& call : m_calls)
        if (call.kind == kind) result.append(call);
    return result;
}

void ScriptedInteraction::verifyAllAnswered() {
    for (const Answer& answer : std::as_const(m_answers))
        ADD_FAILURE() << "Scripted answer never used: a " << describe(answer.kind, answer.icon)
                      << (answer.textPart.isEmpty() ? ""
                                                    : " showing \"" + answer.textPart.toStdString() + "\"")
                      << " was expected.";
    // Cleared so the destructor's own check does not report the same answers twice.
    m_answers.clear();
}

std::optional<ScriptedInteraction::Answer> ScriptedInteraction::take(const Call& call) {
    // Recorded before any check, so even an unexpected call shows up in calls().
    m_calls.append(call);
    if (m_answers.isEmpty()) {
        ADD_FAILURE() << "Unexpected " << describe(call) << " (no scripted answer left); cancelled.";
        return std::nullopt;
    }
    const Answer& next = m_answers.constFirst();
    // Icons are compared only for message boxes; a question or choice matches on its kind alone.
    const bool iconMatches = call.kind != InteractionKind::Message || next.icon == call.icon;
    if (next.kind != call.kind || !iconMatches) {
        ADD_FAILURE() << "Unexpected " << describe(call) << " while a " << describe(next.kind, next.icon)
                      << " was scripted; cancelled.";
        // The mismatching answer stays at the front of the queue, for the next call or for
        // verifyAllAnswered.
        return std::nullopt;
    }
    // A missing text part fails the test, but the answer is still taken and served.
    if (!next.textPart.isEmpty() && !call.text.contains(next.textPart))
        ADD_FAILURE() << "The " << describe(call) << " does not show \"" << next.textPart.toStdString()
                      << "\".";
    return m_answers.takeFirst();
}

void ScriptedInteraction::showMessage(MessageIcon icon, const QString& title, const QString& text) {
    take({.kind = InteractionKind::Message, .icon = icon, .title = title, .text = text, .buttons = {"OK"}});
}

MessageAnswer ScriptedInteraction::askQuestion(MessageIcon icon, const QString& title, const QString& text,
                                               QuestionButtons buttons) {
    const bool withCancel = buttons == QuestionButtons::YesNoCancel;
    QStringList captions{"Oui", "Non"};
    if (withCancel) captions.append("Annuler");
    const auto answer = take(
        {.kind = InteractionKind::Question, .icon = icon, .title = title, .text = text, .buttons = captions});
    // The cancel value: Cancel when the box has a cancel button, otherwise No.
    const MessageAnswer cancelled = withCancel ? MessageAnswer::Cancel : MessageAnswer::No;
    if (!answer || !answer->accepted) return cancelled;
    // A Cancel scripted through expectQuestion on a Yes/No box fails the test and gives No.
    if (answer->answer == MessageAnswer::Cancel && !withCancel) {
        ADD_FAILURE() << "Answer Cancel scripted for a question without a cancel button.";
        return cancelled;
    }
    return answer->answer;
}

int ScriptedInteraction::askChoice(MessageIcon icon, const QString& title, const QString& text,
                                   const QStringList& buttons) {
    const auto answer = take(
        {.kind = InteractionKind::Choice, .icon = icon, .title = title, .text = text, .buttons = buttons});
    // The last button stands for cancelling: with 3 buttons a cancelled choice returns 2; with
    // none, 0.
    const int cancelled = int(std::max<qsizetype>(buttons.size() - 1, 0));
    if (!answer || !answer->accepted) return cancelled;
    if (answer->index < 0 || answer->index >= buttons.size()) {
        ADD_FAILURE() << "Scripted button " << answer->index << " is not among the " << buttons.size()
                      << " buttons of the " << describe(m_calls.constLast()) << ".";
        return cancelled;
    }
    return answer->index;
}

bool ScriptedInteraction::runOpenFileDialog(FileDialogState& state) {
    const auto answer = take({.kind = InteractionKind::OpenFile, .fileDialog = state});
    if (!answer || !answer->accepted) return false;
    state.fileName = answer->path;
    // The dialog also keeps the chosen file's folder: "/data/a.vl4" leaves initialFolder "/data";
    // a relative path is resolved against the current directory.
    state.initialFolder = QFileInfo(answer->path).absolutePath();
    return true;
}

bool ScriptedInteraction::runSaveFileDialog(FileDialogState& state) {
    const auto answer = take({.kind = InteractionKind::SaveFile, .fileDialog = state});
    if (!answer || !answer->accepted) return false;
    state.fileName = answer->path;
    state.initialFolder = QFileInfo(answer->path).absolutePath();
    return true;
}

std::optional<QString> ScriptedInteraction::chooseFolder(const QString& title, const QString& initialFolder) {
    // This state only describes the call; the scripted path is returned as it is.
    FileDialogState state;
    state.title = title;
    state.initialFolder = initialFolder;
    const auto answer = take({.kind = InteractionKind::Folder, .fileDialog = state});
    if (!answer || !answer->accepted) return std::nullopt;
    return answer->path;
}

std::optional<QColor> ScriptedInteraction::chooseColor(const QColor& initial) {
    // The initial colour is recorded by its name, in the form "#rrggbb".
    const auto answer = take({.kind = InteractionKind::Color, .text = initial.name()});
    if (!answer || !answer->accepted) return std::nullopt;
    return answer->color;
}

bool ScriptedInteraction::openOnDesktop(const QString& pathOrAddress) {
    // Consumes no scripted answer and always reports success.
    m_calls.append({.kind = InteractionKind::OpenOnDesktop, .text = pathOrAddress});
    return true;
}

void ScriptedInteraction::setClipboardText(const QString& text) {
    m_calls.append({.kind = InteractionKind::Clipboard, .text = text});
    // Kept only in memory; clipboardText returns the last text set, or an empty text before any.
    m_clipboard = text;
}

QString ScriptedInteraction::clipboardText() {
    return m_clipboard;
}

void ScriptedInteraction::showReportPreview(const PreparedReport& report) {
    // The template name becomes the call's text, and a copy of the report is kept for previews().
    m_calls.append({.kind = InteractionKind::ReportPreview, .text = report.templateName});
    m_previews.append(report);
}
