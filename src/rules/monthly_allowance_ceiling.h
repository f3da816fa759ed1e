#pragma once

#include <QDate>

// The ceiling on a declared month's abated pay plus allowance: none before 1 July 2014; 1.4 monthly
// social-security ceilings until 31 July 2016, 1.18 from 1 August 2016. Which rule applies goes by
// `aujourdhui`; the ceiling itself is that of the declared month's year. 0 when there is none.
double plafondCumulMensuel(const QDate& moisDeclare, const QDate& aujourdhui);

// The estimated allowance of the declared month once capped: with the 1.4 rule the allowance is cut to
// what the abated pay leaves under the ceiling, with the 1.18 rule it is 0 when the pay alone is above
// it, else cut by the excess; never below 0. Unchanged when there is no ceiling.
double allocationMensuellePlafonnee(double abattus, double allocation, const QDate& moisDeclare,
                                    const QDate& aujourdhui);
