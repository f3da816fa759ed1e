#pragma once

#include <QString>
#include <QStringList>
#include <QStyle>

class Grid;
class QAction;
class QCalendarWidget;
class QChartView;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPieSeries;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace record_controls {

// Factories of the page controls. Each creates its control under `parent` and gives it `name` as its
// object name, the name the rest of the program knows it by; a null name leaves the control unnamed.

QLabel* newLabel(QWidget* parent, const QString& caption, const char* name = nullptr);
QLineEdit* newEdit(QWidget* parent, const char* name, const QString& placeholder = {});
// An amount edit: right-aligned, at most `maxLength` characters.
QLineEdit* newMoneyEdit(QWidget* parent, const char* name, int maxLength = 10);
// A drop-down list the user cannot type into; its first item, if any, is selected.
QComboBox* newDropDown(QWidget* parent, const char* name, const QStringList& items = {});
// A date picker showing "dd/MM/yyyy" with a French calendar popup.
QDateEdit* newDatePicker(QWidget* parent, const char* name);
QCheckBox* newCheckBox(QWidget* parent, const char* name, const QString& caption, const QString& hint = {});
QPushButton* newButton(QWidget* parent, const char* name, const QString& caption, const QString& hint = {});
// A button that shows a picture and explains itself in its hint.
QToolButton* newPictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap picture,
                              const QString& hint);
Grid* newGrid(QWidget* parent, const char* name);
// Sets a grid's size and its title rows and columns.
void shapeGrid(Grid* grid, int columns, int rows, int fixedRows, int fixedColumns);
// A panel framed under a title (edit panels show their mode there).
QGroupBox* newPanel(QWidget* parent, const char* name, const QString& title);
// An inner page control whose tabs sit at the bottom; a size of 0 leaves the tabs' own size.
QTabWidget* newBottomTabs(QWidget* parent, const char* name, int tabWidth = 0, int tabHeight = 0);
// Adds a sheet at the end of the page control.
QWidget* addSheet(QTabWidget* tabs, const char* name, const QString& caption);
// A month calendar: weeks from Monday, French day and month names.
QCalendarWidget* newMonthCalendar(QWidget* parent, const char* name);
// A chart with its legend, titled `title`, in a view.
QChartView* newChartView(QWidget* parent, const char* name, const QString& title);
// A popup menu, shown by code.
QMenu* newMenu(QWidget* parent, const char* name);
// Adds an item to the menu.
QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption);
// Adds an empty pie series named `title` to the view's chart.
QPieSeries* addPieSeries(QChartView* view, const char* name, const QString& title);

} // namespace record_controls
