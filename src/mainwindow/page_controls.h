#pragma once

#include "platform/money_edit.h"

#include <QString>
#include <QStringList>
#include <QStyle>
#include <initializer_list>

class CaptionPanel;
class Grid;
class OptionalDateEdit;
class PlannerCalendar;
class QAction;
class QChartView;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPieSeries;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QWidget;

// Builders of the page controls. Each creates its control under `parent` with the object name `name`
// (the name of the main-window member that holds it), so that the page's handlers and tests find it;
// a null name leaves the control unnamed.

QLabel* newLabel(QWidget* parent, const char* name, const QString& caption);
// A button showing `caption`, or its hint when it has no caption of its own.
QPushButton* newButton(QWidget* parent, const char* name, const QString& caption, const QString& hint = {});
// A button that shows a picture and explains itself in its hint.
QToolButton* newPictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap picture,
                              const QString& hint);
QCheckBox* newCheckBox(QWidget* parent, const char* name, const QString& caption, const QString& hint = {});
// A drop-down list (not editable) holding `items`, the first one selected.
QComboBox* newComboBox(QWidget* parent, const char* name, const QStringList& items = {});
// A date picker showing "dd/MM/yyyy" with a French calendar popup.
QDateEdit* newDatePicker(QWidget* parent, const char* name);
// The same picker for a date that may be left unset, showing `unsetText` meanwhile.
OptionalDateEdit* newOptionalDatePicker(QWidget* parent, const char* name, const QString& unsetText);
// An edit for an amount (right-aligned, keypad decimal key typing ","), at most `maxLength`
// characters when it is positive.
MoneyEdit* newMoneyEdit(QWidget* parent, const char* name, int maxLength = 0);
QLineEdit* newLineEdit(QWidget* parent, const char* name, const QString& placeholder = {});
QPlainTextEdit* newMemo(QWidget* parent, const char* name);
// A box laying out the controls side by side, left-aligned.
QWidget* newControlRow(QWidget* parent, std::initializer_list<QWidget*> controls);
QSpinBox* newSpinBox(QWidget* parent, const char* name, int minimum, int maximum);
// A grid of that size with its title rows and columns; a summary grid (labels in column 0) has no
// fixed row.
Grid* newGrid(QWidget* parent, const char* name, int columns, int rows, int fixedRows = 1,
              int fixedColumns = 0);
// Fixes the grid's height to the rows it shows, for summary grids whose rows never change.
void fitGridHeight(Grid* grid);
CaptionPanel* newCaptionPanel(QWidget* parent, const char* name, const QString& caption = {});
// A panel framed under a title (edit panels show their mode there).
QGroupBox* newGroupBox(QWidget* parent, const char* name, const QString& title);
// An inner page control whose tabs sit at the bottom; a size of 0 leaves the tabs' own size.
QTabWidget* newInnerTabs(QWidget* parent, const char* name, int tabWidth = 0, int tabHeight = 0);
// Adds a sheet at the end of an inner page control.
QWidget* addSheet(QTabWidget* tabs, const char* name, const QString& caption);
// A planner calendar (marked and multi-selected days): weeks from Monday, French day and month names.
PlannerCalendar* newMonthCalendar(QWidget* parent, const char* name);
// A chart titled `title` in a view, its legend shown at `legendAlignment`; series are added later.
QChartView* newChartView(QWidget* parent, const char* name, const QString& title,
                         Qt::Alignment legendAlignment);
// Adds an empty pie series named `title` to the view's chart.
QPieSeries* addPieSeries(QChartView* view, const char* name, const QString& title);
// A popup menu, shown by code.
QMenu* newMenu(QWidget* parent, const char* name);
// Adds an item to the menu.
QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption);
