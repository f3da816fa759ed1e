#pragma once

#include "platform/clock.h"

#include <QDate>

// A generated ten-year dossier for the benchmarks: 5,000 contracts with 40 employers, 2,000 expenses,
// social-security periods and unemployment payments, written once into a work file of a temporary
// home. The current reference period runs from 01/03/2026 to 13/01/2027 and today is 12/12/2026.

inline constexpr int dossierContractCount = 5000;
inline constexpr int dossierExpenseCount = 2000;

// The windows over the dossier's work file, which is built at the first session. Each session starts
// from the default settings.
class DossierSession {
public:
    DossierSession();
    ~DossierSession();
    DossierSession(const DossierSession&) = delete;
    DossierSession& operator=(const DossierSession&) = delete;

private:
    FixedClock m_clock{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
};
