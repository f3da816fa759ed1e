#pragma once

#include <QDialog>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

// The discounts window: the discounts (but "Aucune remise") shown, added through the record popup and
// deleted.
class TForm13 : public QDialog {
    Q_OBJECT
public:
    explicit TForm13(QWidget* parent = nullptr);

    QComboBox* cbProposRemises = nullptr;
    QPlainTextEdit* memoProposRemiseExistanteNote = nullptr;
    QPushButton* AdvMetroButton15 = nullptr;
    QPushButton* AdvMetroButton1 = nullptr;

    // Lists the discounts, the first one chosen.
    void FormShow();
    // The chosen discount's note; the proposal editor's discounted total follows.
    void cbProposRemisesChange();
    // Deletes the chosen discount; refused while proposal lines use it.
    void AdvMetroButton1Click();
    // The proposal editor's discounts listed again, its choice kept when it still exists.
    void FormClose();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
};

extern TForm13* Form13;
