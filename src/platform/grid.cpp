/*
 * Wraps a QTableView over a GridModel behind a cell interface addressed as (column, row), where
 * the model's header rows are drawn by the horizontal header. Each mutating call raises
 * m_programmatic for its duration, so the view's own signals are forwarded as the …ByUser signals
 * only for real user actions. A column's shown width is the larger of the width asked for it and a
 * floor measured from its content. Within beginUpdate/endUpdate batches, the measuring and the
 * spreading of spare width wait until the outermost end. Widths can be bound to a settings key:
 * they are read back when bound and written on each user resize.
 */
#include "platform/grid.h"

#include "platform/grid_row_drag.h"
#include "platform/settings_file.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QStringList>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int defaultColumnWidth = 64;
// A saved value holding any width above 10000 is rejected whole.
constexpr int largestSavedWidth = 10000;

// The widths of a saved value, one per column; none when the value is damaged or was saved for a
// grid of another size.
std::optional<QList<int>> parseSavedWidths(const QString& text, int columns) {
    // For 3 columns, "80, 120,0" gives {80, 120, 0}; "80,120" or "80,x,0" gives nullopt, and so
    // does any negative part.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != columns) return std::nullopt;
    QList<int> widths;
    for (const QString& part : parts) {
        bool ok = false;
        const int width = part.trimmed().toInt(&ok);
        if (!ok || width < 0 || width > largestSavedWidth) return std::nullopt;
        widths.append(width);
    }
    return widths;
}
} // namespace

// The header and the delegate get the same model, picture source and HTML cache, so titles and
// cells are drawn from one shared state.
Grid::Grid(QWidget* parent)
    : QWidget(parent), m_model(new GridModel(this)), m_view(new QTableView(this)),
      m_header(new GridHeader(*m_model, m_pictures, m_htmlCache, m_view)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // Giving focus to the Grid gives it to the table.
    setFocusProxy(m_view);

    m_view->setHorizontalHeader(m_header);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new GridDelegate(*m_model, m_pictures, m_htmlCache, m_rowLook, m_view));
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view's own sorting stays off: sortByColumn reorders the model's rows and sets the
    // indicator itself.
    m_view->setSortingEnabled(false);
    m_view->setWordWrap(false);
    m_view->setCornerButtonEnabled(false);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->verticalHeader()->hide();
    // Fixed row heights keep large grids quick: no row is measured.
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(defaultRowHeight);
    m_header->setSectionsClickable(true);
    m_header->setHighlightSections(false);
    m_header->setStretchLastSection(false);
    m_header->setSectionResizeMode(QHeaderView::Interactive);
    m_header->setMinimumSectionSize(1);
    m_header->setDefaultSectionSize(defaultColumnWidth);
    m_header->setSortIndicatorShown(false);

    connect(m_view, &QAbstractItemView::clicked, this, &Grid::onClicked);
    m_view->viewport()->installEventFilter(new RowDragTracker(this));
    connect(m_view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // gridRow turns the model index into a grid row, header rows counted. A double click on a
        // title below reports row 0.
        Q_EMIT cellDoubleClicked(index.column(), m_model->gridRow(index));
    });
    connect(m_header, &QHeaderView::sectionClicked, this, &Grid::onHeaderClicked);
    connect(m_header, &QHeaderView::sectionDoubleClicked, this,
            [this](int col) { Q_EMIT cellDoubleClicked(col, 0); });
    connect(m_header, &QHeaderView::sectionResized, this, [this](int col, int, int width) {
        // Widths set by code, and zero widths from hiding, are ignored. A user drag adopts the
        // shown widths as the asked ones, then emits columnResizedByUser, which saveColumnWidths
        // listens to.
        if (m_programmatic || width <= 0) return;
        adoptShownWidths();
        Q_EMIT columnResizedByUser(col, width);
    });
    connect(m_header, &QHeaderView::sectionCountChanged, this, &Grid::spreadSpareWidth);
    m_view->viewport()->installEventFilter(this);
    connect(this, &Grid::columnResizedByUser, this, &Grid::saveColumnWidths);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Only a user's move is reported; no current index is reported as -1.
                if (!m_programmatic)
                    Q_EMIT currentRowChangedByUser(current.isValid() ? m_model->gridRow(current) : -1);
            });
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_programmatic) Q_EMIT selectionChangedByUser();
    });

    // A reset (the end of a batch) makes the view forget its selection: keep it across the reset.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        m_rowsBeforeReset = selectedRows();
        m_currentBeforeReset = currentRow();
    });
    // The guard keeps the restoring below from being reported as the user's doing.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        const QScopedValueRollback<bool> guard(m_programmatic, true);
        applyFixedRows();
        // The indicator is kept if its column still exists, else hidden.
        setSortIndicator(m_sortColumn < columnCount() ? m_sortColumn : -1, m_sortOrder);
        QItemSelection selection;
        for (const int row : std::as_const(m_rowsBeforeReset)) {
            // Saved rows that are now fixed or past the end are dropped. With saved rows {1, 5,
            // 9}, one fixed row and 8 rows, only 1 and 5 are selected again, each across all
            // columns.
            if (row < fixedRows() || row >= rowCount()) continue;
            const int modelRow = m_model->modelRow(row);
            selection.select(m_model->index(modelRow, 0), m_model->index(modelRow, columnCount() - 1));
        }
        m_view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        applyNodeFolding();
        // NoUpdate moves the current index without changing the selection just restored.
        if (m_currentBeforeReset >= fixedRows() && m_currentBeforeReset < rowCount())
            m_view->selectionModel()->setCurrentIndex(
                m_model->index(m_model->modelRow(m_currentBeforeReset), 0), QItemSelectionModel::NoUpdate);
    });
}

Grid::~Grid() {
    // Tearing the view down may resize its sections: none of that is the user's doing.
    m_programmatic = true;
}

int Grid::rowCount() const {
    return m_model->gridRowCount();
}

void Grid::setRowCount(int rows) {
    const QScopedValueRollback<bool> guard(m_programmatic, true);
    m_model->setGridRowCount(rows);
    // A change in the row count can change which rows a folded node hides, so folding is applied
    // again.
    applyNodeFolding();
}

int Grid::columnCount() const {
    return m_model->gridColumnCount();
}

void Grid::setColumnCount(int columns) {
    const QScopedValueRollback<bool> guard(m_programmatic, true);
    m_model->setGridColumnCount(columns);
    // A column dropped loses its floor: added again, its texts are measured as they are written.
    if (m_floorWidths.size() > columnCount()) m_floorWidths.resize(columnCount());
    // The sort indicator is cleared when its column no longer exists.
    if (m_sortColumn >= columnCount()) setSortIndicator(-1, m_sortOrder);
}

int Grid::fixedRows() const {
    return m_model->fixedRows();
}

void Grid::setFixedRows(int rows) {
    const QScopedValueRollback<bool> guard(m_programmatic, true);
    m_model->setFixedRows(rows);
    applyFixedRows();
}

int Grid::fixedColumns() const {
    return m_model->fixedColumns();
}

void Grid::setFixedColumns(int columns) {
    m_model->setFixedColumns(columns);
}

void Grid::applyFixedRows() {
    // The horizontal header stands for the model's header rows, so it is hidden when there are
    // none.
    m_header->setVisible(m_model->headerRows() > 0);
}

QString Grid::cell(int col, int row) const {
    return m_model->cell(col, row);
}

void Grid::setCell(int col, int row, QString text) {
    const QScopedValueRollback<bool> guard(m_programmatic, true);
    // setCell reports whether the text differs from the one the cell held.
    const bool newText = m_model->setCell(col, row, std::move(text));
    // A text a refill takes back was measured when first written, and floors only rise: only a
    // column without a floor (dropped by the user's drag, or never measured) needs it measured.
    if (newText || !m_model->isUpdating() || floorWidth(col) == 0) fitColumnToCell(col, row);
}

void Grid::clearCells() {
    const QScopedValueRollback<bool> guard(m_programmatic, true);
    m_model->clearCells();
    applyNodeFolding();
}

void Grid::removeRow(int row) {
    const QScopedValueRollback<bool> guard(m_programmatic, true);
    m_model->removeGridRow(row);
    applyNodeFolding();
}

void Grid::insertRow(int row) {
    const QScopedValueRollback<bool> guard(m_programmatic, true);
    m_model->insertGridRow(row);
    applyNodeFolding();
}

void Grid::beginUpdate() {
    m_model->beginUpdate();
}

void Grid::endUpdate() {
    const QScopedValueRollback<bool> guard(m_programmatic, true);
    m_model->endUpdate();
    // Only the outermost end of nested batches goes on to measure the columns. std::exchange also
    // resets the flag, so a spread asked for during the batch runs once.
    if (m_model->isUpdating()) return;
    fitColumnsToContent(false);
    if (std::exchange(m_spreadWhenUpdated, false)) spreadSpareWidth();
}

bool Grid::cellBold(int col, int row) const {
    return m_model->cellBold(col, row);
}

void Grid::setCellBold(int col, int row, bool bold) {
    m_model->setCellBold(col, row, bold);
    // Bold text is wider, so the cell is measured again.
    fitColumnToCell(col, row);
}

QColor Grid::cellBackground(int col, int row) const {
    return m_model->cellBackground(col, row);
}

void Grid::setCellBackground(int col, int row, const QColor& color) {
    m_model->setCellBackground(col, row, color);
}

Qt::Alignment Grid::cellAlignment(int col, int row) const {
    return m_model->cellAlignment(col, row);
}

void Grid::setCellAlignment(int col, int row, Qt::Alignment alignment) {
    m_model->setCellAlignment(col, row, alignment);
}

Qt::Alignment Grid::columnAlignment(int col) const {
    return m_model->columnAlignment(col);
}

void Grid::setColumnAlignment(int col, Qt::Alignment alignment) {
    m_model->setColumnAlignment(col, alignment);
}

int Grid::columnWidth(int col) const {
    // A hidden or out-of-range column reports 0. Otherwise the larger width wins: asked 50 with
    // content needing 80 shows 80.
    if (col < 0 || col >= columnCount() || m_view->isColumnHidden(col)) return 0;
    return std::max(askedWidth(col), floorWidth(col));
}

void Grid::setColumnWidth(int col, int width) {
    if (col < 0 || col >= columnCount()) return;
    // Hiding a column hidden already changes nothing: a batch's pending changes wait for its end
    // rather than being shown now.
    if (width <= 0 && m_header->count() == columnCount() && m_view->isColumnHidden(col)) return;
    const QScopedValueRollback<bool> guard(m_programmatic, true);
    // Within a batch whose columns the header has already, the column is measured and the widths
    // spread once, when the batch ends: a fill's layout sets several widths.
    if (m_model->isUpdating() && m_header->count() == columnCount()) {
        // A column shown again is measured whole: its texts were not, while it was hidden.
        if (width > 0 && m_view->isColumnHidden(col)) markColumnToFit(col);
        m_view->setColumnHidden(col, width <= 0);
        if (width > 0) rememberAskedWidth(col, width);
        m_spreadWhenUpdated = true;
        return;
    }
    // Outside a batch, the change takes effect at once, and the spare width is spread again after
    // each show or hide.
    m_model->flushUpdate();
    if (width <= 0) {
        m_view->setColumnHidden(col, true);
        spreadSpareWidth();
        return;
    }
    m_view->setColumnHidden(col, false);
    rememberAskedWidth(col, width);
    // The column's content is measured now and raises its floor, so asking a width below the
    // texts' width still shows them whole.
    raiseFloor(col, contentWidths({col}).front());
    spreadSpareWidth();
}

QList<int> Grid::columnWidths() const {
    QList<int> widths;
    for (int col = 0; col < columnCount(); ++col)
        widths.append(columnWidth(col));
    return widths;
}

void Grid::setColumnWidths(const QList<int>& widths) {
    // Widths beyond the column count are ignored; columns past the end of a short list keep their
    // width.
    const int count = std::min(static_cast<int>(widths.size()), columnCount());
    for (int col = 0; col < count; ++col)
        setColumnWidth(col, widths[col]);
}

void Grid::persistColumnWidths(SettingsFile* settings, const QString& section, const QString& key) {
    // The binding is stored first, so later user resizes are saved under this key.
    m_widthMemory = {settings, section, key};
    const std::optional<QList<int>> saved = savedColumnWidths();
    if (!saved) return;
    // A saved width applies only where it is positive and the column is shown now: a saved value
    // never hides or shows a column.
    for (int col = 0; col < saved->size(); ++col)
        if (saved->at(col) > 0 && columnWidth(col) > 0) setColumnWidth(col, saved->at(col));
}

bool Grid::persistsColumnWidths() const {
    return m_widthMemory.settings != nullptr;
}

bool Grid::hasSavedColumnWidths() const {
    return savedColumnWidths().has_value();
}

std::optional<QList<int>> Grid::savedColumnWidths() const {
    if (!m_widthMemory.settings) return std::nullopt;
    // The saved value must hold one width per current column, or it counts as absent.
    return parseSavedWidths(
        m_widthMemory.settings->readString(m_widthMemory.section, m_widthMemory.key, QString()),
        columnCount());
}

void Grid::saveColumnWidths() {
    if (!m_widthMemory.settings) return;
    QStringList widths;
    // Hidden columns are written as 0, for example "80,0,120"; reading them back skips the zeros.
    for (const int width : columnWidths())
        widths.append(QString::number(width));
    m_widthMemory.settings->writeString(m_widthMemory.section, m_widthMemory.key,
                                        widths.join(QLatin1Char(',')));
}

QImage Grid::cellPicture(int col, int row) const {
    // The cell's text is parsed as HTML, and the picture it names is looked up in the containers
    // and the image list.
    return m_pictures.pictureFor(parseCellHtml(cell(col, row)));
}

void Grid::addPictureContainer(const PictureContainer* container) {
    // A null container, or one already added, is ignored. A new one can change the pictures drawn,
    // so the columns are measured again and repainted.
    if (!container || m_pictures.containers.contains(container)) return;
    m_pictures.containers.append(container);
    fitColumnsToContent(true);
    m_view->viewport()->update();
}

void Grid::setRowLook(RowLookRule rule) {
    m_rowLook = std::move(rule);
    fitColumnsToContent(true);
    m_view->viewport()->update();
}

void Grid::setImageList(const ImageList* icons) {
    m_pictures.icons = icons;
    fitColumnsToContent(true);
    m_view->viewport()->update();
}

int Grid::currentRow() const {
    const QModelIndex current = m_view->selectionModel()->currentIndex();
    return current.isValid() ? m_model->gridRow(current) : -1;
}

void Grid::setCurrentRow(int row) {
    // A fixed or out-of-range row clears the selection instead.
    if (row < fixedRows() || row >= rowCount()) {
        clearSelection();
        return;
    }
    const QScopedValueRollback<bool> guard(m_programmatic, true);
    m_model->flushUpdate();
    const QModelIndex current = m_view->selectionModel()->currentIndex();
    // The current column is kept, so changing the row does not jump back to column 0.
    const QModelIndex target =
        m_model->index(m_model->modelRow(row), current.isValid() ? current.column() : 0);
    m_view->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
    m_view->scrollTo(target);
}

QList<int> Grid::selectedRows() const {
    QList<int> rows;
    // Model rows are turned back into grid rows by adding the header rows. With one header row,
    // model rows 3 and 0 give {1, 4}. Sorting and unique remove duplicates when ranges overlap.
    for (const QItemSelectionRange& range : m_view->selectionModel()->selection()) {
        for (int modelRow = range.top(); modelRow <= range.bottom(); ++modelRow)
            rows.append(modelRow + m_model->headerRows());
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void Grid::clearSelection() {
    const QScopedValueRollback<bool> guard(m_programmatic, true);
    m_model->flushUpdate();
    m_view->selectionModel()->clearSelection();
    m_view->selectionModel()->clearCurrentIndex();
}

void Grid::setMultiRowSelection(bool multi) {
    m_view->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection
                                   : QAbstractItemView::SingleSelection);
}

void Grid::sortByColumn(int col, Qt::SortOrder order) {
    // An out-of-range column is ignored.
    if (col < 0 || col >= columnCount()) return;
    const QScopedValueRollback<bool> guard(m_programmatic, true);
    // Reordering the rows moves node rows, so folding is applied again before the indicator is
    // set.
    m_model->sortRows(col, order);
    applyNodeFolding();
    setSortIndicator(col, order);
}

void Grid::setSortIndicator(int col, Qt::SortOrder order) {
    // -1 or an out-of-range column hides the indicator.
    m_sortColumn = col >= 0 && col < columnCount() ? col : -1;
    m_sortOrder = order;
    m_header->setSortIndicatorShown(m_sortColumn >= 0);
    m_header->setSortIndicator(m_sortColumn, m_sortOrder);
    // The indicator takes room from the title.
    if (m_sortColumn >= 0 && m_model->headerRows() > 0) fitColumnToCell(m_sortColumn, 0);
}

int Grid::sortColumn() const {
    return m_sortColumn;
}

Qt::SortOrder Grid::sortOrder() const {
    return m_sortOrder;
}

void Grid::setSortOnHeaderClick(bool enabled, const QList<int>& sortableColumns) {
    m_sortOnHeaderClick = enabled;
    // An empty list makes every column sortable on a click, as onHeaderClicked tests.
    m_sortableColumns = sortableColumns;
    // The titles are measured again: the sort indicator takes room from them.
    for (int col = 0; col < columnCount(); ++col)
        markColumnToFit(col);
    fitColumnsToContent(false);
}

int Grid::nodeLevel(int row) const {
    return m_model->nodeLevel(row);
}

void Grid::setNodeLevel(int row, int level) {
    m_model->setNodeLevel(row, level);
}

void Grid::addNode(int row, int span) {
    m_model->addNode(row, span);
}

int Grid::parentRow(int row) const {
    return m_model->parentRow(row);
}

void Grid::onClicked(const QModelIndex& index) {
    const int col = index.column();
    const int row = m_model->gridRow(index);
    // A click in column 0 of a node row below the fixed rows toggles its folding; expand is true
    // when the node was collapsed. The click is then reported as a cell click as well.
    if (col == 0 && isNode(row) && row >= fixedRows()) {
        const bool expand = isNodeCollapsed(row);
        if (expand)
            expandNode(row);
        else
            collapseNode(row);
        Q_EMIT nodeToggledByUser(row, expand);
    }
    // A cell is reported as fixed when either its row or its column is fixed.
    if (row < fixedRows() || col < fixedColumns())
        Q_EMIT fixedCellClicked(col, row);
    else
        Q_EMIT cellClicked(col, row);
}

void Grid::onHeaderClicked(int col) {
    // The header flips its own indicator on a click; ours is the one that counts.
    m_header->setSortIndicator(m_sortColumn, m_sortOrder);
    // A header click is always reported as a click on row 0, even when sorting on click is off.
    Q_EMIT fixedCellClicked(col, 0);
    if (!m_sortOnHeaderClick || (!m_sortableColumns.isEmpty() && !m_sortableColumns.contains(col))) return;
    // The order flips from the last sort whatever its column: after an ascending sort on one
    // column, clicking another sorts it descending.
    const Qt::SortOrder next = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    sortByColumn(col, next);
}

void Grid::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new font or style changes the widths of the texts, so all columns are measured again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitColumnsToContent(true);
}

int Grid::sortIndicatorRoom() const {
    // Asks the style for the label rect of a 200-pixel header holding an indicator; the width it
    // loses is the indicator's room. A label of 184 pixels gives 16.
    QStyleOptionHeader option;
    option.initFrom(m_header);
    option.rect = QRect(0, 0, 200, defaultRowHeight);
    option.sortIndicator = QStyleOptionHeader::SortDown;
    return option.rect.width() -
           m_header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, m_header).width();
}
