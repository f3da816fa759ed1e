#pragma once

#include "platform/report_engine.h"

#include <QString>
#include <QVariant>
#include <memory>

// The entry of a Master row (data set 1) or Master2 row (data set 2) that serves a field of the
// report named by typeExport; -1 when that report serves no such field. Names are compared exactly.
int reportFieldEntry(int dataSet, const QString& typeExport, const QString& field);

// The main window's report components: the report, its PDF export filter and its two user data
// sets, which serve the rows of Master and Master2 through their own cursors.
struct ReportComponents {
    ReportComponents();
    std::unique_ptr<Report> frxReport1;
    PdfExport frxPDFExport;
    ReportDataSource frxUserDataSet1;
    ReportDataSource frxUserDataSet2;
    // The data sets' cursors into Master and Master2.
    int MasterNo = 0;
    int MasterNo2 = 0;

    void frxUserDataSet1First() { MasterNo = 0; }
    void frxUserDataSet1Next() { ++MasterNo; }
    void frxUserDataSet1Prior() { --MasterNo; }
    // End of data once the cursor is past the last row of Master.
    bool frxUserDataSet1CheckEOF() const;
    // The text of the current row's entry serving the field; an unknown field leaves value alone.
    void frxUserDataSet1GetValue(const QString& field, QVariant& value) const;
    void frxUserDataSet2First() { MasterNo2 = 0; }
    void frxUserDataSet2Next() { ++MasterNo2; }
    void frxUserDataSet2Prior() { --MasterNo2; }
    bool frxUserDataSet2CheckEOF() const;
    // Serves Master2 only while typeExport is "fiscalite".
    void frxUserDataSet2GetValue(const QString& field, QVariant& value) const;
    // Runs when an export begins; does nothing.
    void frxPDFExportBeginExport() {}
};
