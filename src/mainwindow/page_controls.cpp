/*
 * Creates the page controls used by the main-window pages. Each builder makes its control under a
 * parent, names it through `named` and sets a common look. That look covers French dd/MM/yyyy date
 * pickers, buttons that ignore Enter, non-editable lists sized to their content, tabs at the
 * bottom and grids sized at creation. Chart views are a private QChartView subclass that writes
 * "Aucune donnée" over the plot area when no visible series holds a value. The only shared state
 * is one French locale, built on first use and used by date pickers, calendars and charts.
 */
#include "mainwindow/page_controls.h"

#include "platform/caption_panel.h"
#include "platform/grid.h"
#include "platform/money_edit.h"
#include "platform/optional_date_edit.h"
#include "platform/planner_calendar.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPieSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

// A null name leaves the object name untouched. The same pointer is returned, so a builder can
// name and return in one expression.
template <class Control> Control* named(Control* control, const char* name) {
    if (name) control->setObjectName(QString::fromLatin1(name));
    return control;
}

// A function-local static, so it is built once on first call and every caller gets the same object
// by reference.
const QLocale& french() {
    static const QLocale locale(QLocale::French, QLocale::France);
    return locale;
}

// A chart view that says so when none of its shown series holds a value, rather than drawing
// empty axes or nothing at all.
class ChartViewSayingWhenEmpty : public QChartView {
public:
    using QChartView::QChartView;

protected:
    // The base view draws first, so the text lies on top of the chart. save/restore keeps the pen
    // change from reaching later painting.
    void drawForeground(QPainter* painter, const QRectF& rect) override {
        QChartView::drawForeground(painter, rect);
        if (holdsValues()) return;
        painter->save();
        painter->setPen(palette().color(QPalette::PlaceholderText));
        painter->drawText(chart()->plotArea(), Qt::AlignCenter, QStringLiteral("Aucune donnée"));
        painter->restore();
    }

private:
    // Hidden series are skipped. A pie counts only when its slices sum to something other than 0,
    // so a pie of zero slices reads as empty. A bar series counts as soon as any set holds one
    // value, even 0. Any other series type counts just by being visible. A chart with no series
    // returns false.
    bool holdsValues() const {
        for (const QAbstractSeries* series : chart()->series()) {
            if (!series->isVisible()) continue;
            if (const auto* pie = qobject_cast<const QPieSeries*>(series)) {
                if (pie->sum() != 0) return true;
            } else if (const auto* bars = qobject_cast<const QAbstractBarSeries*>(series)) {
                for (const QBarSet* set : bars->barSets())
                    if (set->count() > 0) return true;
            } else {
                return true;
            }
        }
        return false;
    }
};

} // namespace

QLabel* newLabel(QWidget* parent, const char* name, const QString& caption) {
    return named(new QLabel(caption, parent), name);
}

QPushButton* newButton(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
    // The text is the caption, or the hint when the caption is empty. The tooltip is always the
    // hint, so newButton(p, "x", {}, "Dupliquer") shows "Dupliquer" both ways.
    auto* button = named(new QPushButton(caption.isEmpty() ? hint : caption, parent), name);
    button->setToolTip(hint);
    // In a dialog Qt makes every push button answer Enter; here only the windows that say so do.
    button->setAutoDefault(false);
    return button;
}

QToolButton* newPictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap picture,
                              const QString& hint) {
    auto* button = named(new QToolButton(parent), name);
    button->setIcon(button->style()->standardIcon(picture));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

QCheckBox* newCheckBox(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
    auto* box = named(new QCheckBox(caption, parent), name);
    box->setToolTip(hint);
    return box;
}

QComboBox* newComboBox(QWidget* parent, const char* name, const QStringList& items) {
    auto* combo = named(new QComboBox(parent), name);
    combo->setEditable(false);
    // Lists refilled after the first show (years, periods) keep room for their longest item.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->addItems(items);
    return combo;
}

namespace {

// A template, so the same settings apply to QDateEdit and to OptionalDateEdit.
template <class Picker> Picker* asDatePicker(Picker* picker) {
    picker->setLocale(french());
    picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    picker->setCalendarPopup(true);
    return picker;
}

} // namespace

QDateEdit* newDatePicker(QWidget* parent, const char* name) {
    return asDatePicker(named(new QDateEdit(parent), name));
}

OptionalDateEdit* newOptionalDatePicker(QWidget* parent, const char* name, const QString& unsetText) {
    return asDatePicker(named(new OptionalDateEdit(unsetText, parent), name));
}

MoneyEdit* newMoneyEdit(QWidget* parent, const char* name, int maxLength) {
    auto* edit = named(new MoneyEdit(parent), name);
    // A maxLength of 0 or less leaves MoneyEdit's own length limit unchanged.
    if (maxLength > 0) edit->setMaxLength(maxLength);
    return edit;
}

QLineEdit* newLineEdit(QWidget* parent, const char* name, const QString& placeholder) {
    auto* edit = named(new QLineEdit(parent), name);
    edit->setPlaceholderText(placeholder);
    return edit;
}

QPlainTextEdit* newMemo(QWidget* parent, const char* name) {
    return named(new QPlainTextEdit(parent), name);
}

// addWidget moves each control into the box. Zero margins line the row up with its neighbours, and
// the trailing stretch keeps the controls at the left.
QWidget* newControlRow(QWidget* parent, std::initializer_list<QWidget*> controls) {
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control : controls)
        layout->addWidget(control);
    layout->addStretch(1);
    return box;
}

QSpinBox* newSpinBox(QWidget* parent, const char* name, int minimum, int maximum) {
    auto* spin = named(new QSpinBox(parent), name);
    spin->setRange(minimum, maximum);
    return spin;
}

// For example, newGrid(p, "g", 6, 2) gives six columns and two rows, row 0 being the fixed title
// row.
Grid* newGrid(QWidget* parent, const char* name, int columns, int rows, int fixedRows, int fixedColumns) {
    auto* grid = named(new Grid(parent), name);
    grid->setColumnCount(columns);
    grid->setRowCount(rows);
    grid->setFixedRows(fixedRows);
    grid->setFixedColumns(fixedColumns);
    return grid;
}

void fitGridHeight(Grid* grid) {
    const QTableView* view = grid->view();
    // A visible horizontal header means row 0 is the title, so the count below starts at row 1.
    const bool titled = !view->horizontalHeader()->isHidden();
    // Counted from the grid's rows: the view may not hold them yet while a batch runs.
    int shownRows = 0;
    for (int row = titled ? 1 : 0; row < grid->rowCount(); ++row)
        if (grid->isRowShown(row)) ++shownRows;
    // Hidden rows are not counted. Example: seven shown rows of 30 pixels with a 1-pixel frame and
    // no title give 2 + 210 = 212.
    int height = 2 * view->frameWidth() + shownRows * view->verticalHeader()->defaultSectionSize();
    if (titled) height += view->horizontalHeader()->sizeHint().height();
    grid->setFixedHeight(height);
}

CaptionPanel* newCaptionPanel(QWidget* parent, const char* name, const QString& caption) {
    auto* panel = named(new CaptionPanel(parent), name);
    panel->setCaption(caption);
    return panel;
}

QGroupBox* newGroupBox(QWidget* parent, const char* name, const QString& title) {
    return named(new QGroupBox(title, parent), name);
}

QTabWidget* newInnerTabs(QWidget* parent, const char* name, int tabWidth, int tabHeight) {
    auto* tabs = named(new QTabWidget(parent), name);
    tabs->setTabPosition(QTabWidget::South);
    QString tabSize;
    // A style sheet is set only when a size is given. tabWidth 120 with height 0 gives
    // "QTabBar::tab { min-width: 120px; }"; setting it replaces any earlier sheet on this widget.
    if (tabWidth > 0) tabSize += QStringLiteral("min-width: %1px;").arg(tabWidth);
    if (tabHeight > 0) tabSize += QStringLiteral("height: %1px;").arg(tabHeight);
    if (!tabSize.isEmpty()) tabs->setStyleSheet(QStringLiteral("QTabBar::tab { %1 }").arg(tabSize));
    return tabs;
}

// Sheets appear in the order addSheet is called.
QWidget* addSheet(QTabWidget* tabs, const char* name, const QString& caption) {
    auto* sheet = named(new QWidget(tabs), name);
    tabs->addTab(sheet, caption);
    return sheet;
}

PlannerCalendar* newMonthCalendar(QWidget* parent, const char* name) {
    auto* calendar = named(new PlannerCalendar(parent), name);
    calendar->setLocale(french());
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    return calendar;
}

QChartView* newChartView(QWidget* parent, const char* name, const QString& title,
                         Qt::Alignment legendAlignment) {
    // The chart has no parent; the view built below takes ownership of it.
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(legendAlignment);
    // Axis labels written the French way: "2 000", "1 234,50".
    chart->setLocale(french());
    chart->setLocalizeNumbers(true);
    auto* view = named(new ChartViewSayingWhenEmpty(chart, parent), name);
    view->setRenderHint(QPainter::Antialiasing);
    // The empty-chart text lies over the whole plot: redraw it whole.
    view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    return view;
}

QPieSeries* addPieSeries(QChartView* view, const char* name, const QString& title) {
    auto* series = named(new QPieSeries, name);
    series->setName(title);
    // addSeries passes ownership of the series to the chart.
    view->chart()->addSeries(series);
    return series;
}

QMenu* newMenu(QWidget* parent, const char* name) {
    return named(new QMenu(parent), name);
}

QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption) {
    // The menu owns the action addAction returns.
    return named(menu->addAction(caption), name);
}
