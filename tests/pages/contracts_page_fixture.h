#pragma once

#include "support/app_fixture.h"

#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;

// The contracts page over a fresh work file (current period 01/09/2026 to 16/07/2027) with three
// employers and eight contracts, named by their note:
//
//  id note              dates                    job  kind  hours days done paid employer  gross
//  1  artiste-5j        01/03/2026-05/03/2026    1    1     40    5    1    1    2         1000,50
//  2  artiste-4j        10/03/2026-13/03/2026    1    1     32    4    1    0    3          400
//  3  technicien-5j     01/04/2026-05/04/2026    3    1     50    5    0    0    3          600
//  4  regime-general    02/05/2026               4    4     7     1    1    1    1          150
//  5  micro             01/06/2026               5    101   0     1    0    1    2          250
//  6  enseignement      20/11/2025               1    2     6     1    1    1    3           90
//  7  orphelin          01/07/2026               1    1     10    1    1    1    99 (none)  100
//  8  formation-future  01/02/2027-03/02/2027    2    3     21    3    0    0    1          300
//
// Employers: 1 "Inconnu" (black), 2 'Salle <Lumière> & "Cie"' (Guso, colour 0,128,255), 3 "Opéra" (red,
// not approved). The kind colours are set apart: grouped artist 112233, general scheme 445566,
// micro-enterprise 778899.
class ContractsPageFixture : public AppFixture {
protected:
    void SetUp() override;

    // Runs SQL on the open work file; the test fails when it does not run.
    static void sql(const QString& statements);
    // The done and paid filters (CONTRATS/EffectueOuNon and PayesOuNon).
    static void setStates(int done, int paid);
    // Ticks the box and shows the label in its combo; a null label clears the box.
    static void setFilter(QCheckBox* box, QComboBox* combo, const char* label);
    // Clears every filter: all dates, both states, no box ticked, oldest first.
    static void clearFilters();
    // The notes (column 13) of the listed rows, in grid order.
    static QStringList listedNotes();

    static const QString employer2;
};
