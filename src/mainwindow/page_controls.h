#pragma once

#include <QString>
#include <QStringList>

class CaptionPanel;
class Grid;
class QAbstractSeries;
class QChartView;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;

// Builders of the page controls. Each creates its widget under `parent` with the object name `name`
// (the name of the main-window member that holds it), so that the page's handlers and tests find it.

QLabel* newLabel(QWidget* parent, const char* name, const QString& caption);
// A button showing `caption`, or its hint when it has no caption of its own.
QPushButton* newButton(QWidget* parent, const char* name, const QString& caption, const QString& hint = {});
QCheckBox* newCheckBox(QWidget* parent, const char* name, const QString& caption, const QString& hint = {});
// A drop-down list (not editable) holding `items`, the first one selected.
QComboBox* newComboBox(QWidget* parent, const char* name, const QStringList& items = {});
// A date picker showing "dd/MM/yyyy" with a calendar popup.
QDateEdit* newDatePicker(QWidget* parent, const char* name);
// A one-line edit for an amount (right-aligned).
QLineEdit* newMoneyEdit(QWidget* parent, const char* name);
QLineEdit* newLineEdit(QWidget* parent, const char* name);
QPlainTextEdit* newMemo(QWidget* parent, const char* name);
QSpinBox* newSpinBox(QWidget* parent, const char* name, int minimum, int maximum);
// A grid of that size; a summary grid (labels in column 0) has no fixed row.
Grid* newGrid(QWidget* parent, const char* name, int columns, int rows, int fixedRows = 1);
CaptionPanel* newCaptionPanel(QWidget* parent, const char* name, const QString& caption = {});
QGroupBox* newGroupBox(QWidget* parent, const QString& title);
// An inner page control with its tabs at the bottom.
QTabWidget* newInnerTabs(QWidget* parent, const char* name);
// Adds a sheet to an inner page control; `name` may be null for a sheet no code refers to.
QWidget* addSheet(QTabWidget* tabs, const char* name, const QString& caption);
// A chart view showing one series (the chart takes it over), legend at the bottom.
QChartView* newChartView(QWidget* parent, const char* name, QAbstractSeries* series);
