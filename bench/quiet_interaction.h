/*
 * Replaces the program's user interaction for the lifetime of an instance, records every text it
 * is asked to show and answers each request as declined or empty. Construction installs it and
 * keeps the interaction it replaced; destruction puts that one back, so instances must end in the
 * reverse order they began.
 */
#pragma once

#include "platform/user_interaction.h"

#include <QStringList>

// Answers nothing and opens nothing: a message means the run went wrong.
class QuietInteraction : public UserInteraction {
public:
    QuietInteraction() { m_previous = installInteraction(this); }
    ~QuietInteraction() override { installInteraction(m_previous); }
    // Copies are forbidden, since a copy would restore the same previous interaction a second
    // time.
    QuietInteraction(const QuietInteraction&) = delete;
    QuietInteraction& operator=(const QuietInteraction&) = delete;

    void showMessage(MessageIcon, const QString&, const QString& text) override { messages << text; }
    // Each question is recorded and answered No.
    MessageAnswer askQuestion(MessageIcon, const QString&, const QString& text, QuestionButtons) override {
        messages << text;
        return MessageAnswer::No;
    }
    int askChoice(MessageIcon, const QString&, const QString& text, const QStringList&) override {
        messages << text;
        // -1 stands for no choice made.
        return -1;
    }
    bool runOpenFileDialog(FileDialogState&) override { return false; }
    bool runSaveFileDialog(FileDialogState&) override { return false; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override {
        if (folder.isEmpty()) return std::nullopt;
        return folder;
    }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
    // Reports success without opening anything.
    bool openOnDesktop(const QString&) override { return true; }
    void setClipboardText(const QString&) override {}
    QString clipboardText() override { return {}; }
    void showReportPreview(const PreparedReport&) override {}

    // The texts of every message, question and choice, in the order they came.
    QStringList messages;
    // The folder a folder dialog answers; none (cancelled) when empty.
    QString folder;

private:
    UserInteraction* m_previous = nullptr;
};
