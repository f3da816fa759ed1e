#include "mainwindow/page_controls.h"

#include "platform/caption_panel.h"
#include "platform/grid.h"

#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

template <class Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

QLabel* newLabel(QWidget* parent, const char* name, const QString& caption) {
    return named(new QLabel(caption, parent), name);
}

QPushButton* newButton(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
    auto* button = named(new QPushButton(caption.isEmpty() ? hint : caption, parent), name);
    button->setToolTip(hint);
    return button;
}

QCheckBox* newCheckBox(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
    auto* box = named(new QCheckBox(caption, parent), name);
    box->setToolTip(hint);
    return box;
}

QComboBox* newComboBox(QWidget* parent, const char* name, const QStringList& items) {
    auto* combo = named(new QComboBox(parent), name);
    combo->addItems(items);
    return combo;
}

QDateEdit* newDatePicker(QWidget* parent, const char* name) {
    auto* picker = named(new QDateEdit(parent), name);
    picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    picker->setCalendarPopup(true);
    return picker;
}

QLineEdit* newMoneyEdit(QWidget* parent, const char* name) {
    auto* edit = named(new QLineEdit(parent), name);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return edit;
}

QLineEdit* newLineEdit(QWidget* parent, const char* name) {
    return named(new QLineEdit(parent), name);
}

QPlainTextEdit* newMemo(QWidget* parent, const char* name) {
    return named(new QPlainTextEdit(parent), name);
}

QSpinBox* newSpinBox(QWidget* parent, const char* name, int minimum, int maximum) {
    auto* spin = named(new QSpinBox(parent), name);
    spin->setRange(minimum, maximum);
    return spin;
}

Grid* newGrid(QWidget* parent, const char* name, int columns, int rows, int fixedRows) {
    auto* grid = named(new Grid(parent), name);
    grid->setColumnCount(columns);
    grid->setRowCount(rows);
    grid->setFixedRows(fixedRows);
    return grid;
}

CaptionPanel* newCaptionPanel(QWidget* parent, const char* name, const QString& caption) {
    auto* panel = named(new CaptionPanel(parent), name);
    panel->setCaption(caption);
    return panel;
}

QGroupBox* newGroupBox(QWidget* parent, const QString& title) {
    return new QGroupBox(title, parent);
}

QTabWidget* newInnerTabs(QWidget* parent, const char* name) {
    auto* tabs = named(new QTabWidget(parent), name);
    tabs->setTabPosition(QTabWidget::South);
    return tabs;
}

QWidget* addSheet(QTabWidget* tabs, const char* name, const QString& caption) {
    auto* sheet = new QWidget(tabs);
    if (name) sheet->setObjectName(QLatin1String(name));
    tabs->addTab(sheet, caption);
    return sheet;
}

QChartView* newChartView(QWidget* parent, const char* name, QAbstractSeries* series) {
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* view = named(new QChartView(chart, parent), name);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}
