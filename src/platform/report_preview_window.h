#pragma once

#include "platform/prepared_report.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QScrollArea;

// The report preview: the prepared report's pages one at a time, with paging, zoom, printing and
// saving as PDF.
class ReportPreviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReportPreviewWindow(const PreparedReport& report, QWidget* parent = nullptr);

    int currentPage() const { return m_page; }
    void showPage(int page);
    // Prints every page through the system's print dialog.
    void printReport();
    // Asks where to save (proposing the report's file name) and writes the PDF there.
    void saveAsPdf();

private:
    void render();

    PreparedReport m_report;
    int m_page = 0;
    QLabel* m_pageView = nullptr;
    QLabel* m_pageNumber = nullptr;
    QComboBox* m_zoom = nullptr;
    QScrollArea* m_scroll = nullptr;
};
