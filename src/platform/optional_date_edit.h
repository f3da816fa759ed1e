#pragma once

#include <QDateEdit>
#include <QString>
#include <optional>

// A date edit whose date may be left unset: it then shows a text of its own ("Non renseignée") in
// place of a date, until the user picks one in the calendar or types one. The unset state is the
// edit's minimum date, so date() alone cannot tell it: read chosenDate().
class OptionalDateEdit : public QDateEdit {
public:
    OptionalDateEdit(const QString& unsetText, QWidget* parent = nullptr);

    // The date shown; nullopt while unset.
    std::optional<QDate> chosenDate() const;
    // Shows the date, or the unset text for nullopt or an invalid date. Emits dateChanged as setDate does.
    void setChosenDate(const std::optional<QDate>& date);

protected:
    // A digit typed while unset starts from today's date, section by section as on any date.
    void keyPressEvent(QKeyEvent* event) override;
    // The calendar opened while unset shows the current month, not the sentinel's.
    void mousePressEvent(QMouseEvent* event) override;
};
