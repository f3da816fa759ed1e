/*
 * Test fixtures stacked on a base fixture given as the template argument, which must supply
 * setPeriod, setToday and add, and for Simulation2016Dossier also sql. Each SetUp runs the base's
 * SetUp first, then moves the current reference period and the clock's day to the dossier's year;
 * the simulation dossiers also rebuild their EntreesSimulation there. dossierArtiste then inserts
 * the contract rows, one add per contract, so a test calls it after SetUp, and its flag lets a
 * test drop the contract that changes the result.
 */
#pragma once

#include "rules/rights_display.h"
#include "rules/rights_queries.h"
#include "support/work_file_rows.h"

#include <QDate>

// The work files the analyses and the simulations are tried on, over the base fixture given: the
// rules' window-free RulesFixture, or the unemployment-insurance page's RightsFixture.

template <class Base> class Analysis2003Dossier : public Base {
protected:
    void SetUp() override {
        // The base's SetUp must come first, since setPeriod and setToday act on the work file and
        // clock it sets up.
        Base::SetUp();
        this->setPeriod(QDate(2006, 3, 1), QDate(2007, 2, 28));
        // The day, 15/03/2007, falls after the period's end on 28/02/2007, as in every dossier
        // here but the last.
        this->setToday(QDate(2007, 3, 15));
    }

    // An artist's 2006: 450 hours of performances, 80 of teaching, 100 of training; 507 hours are reached
    // with the contract ending on 24/11/2006. Without `dernier`, that contract is left out.
    void dossierArtiste(bool dernier = true) {
        // Rows without .type carry the performance hours: 300 here plus 150 in the last contract
        // make the 450.
        this->add({.debut = QDate(2006, 4, 3),
                   .fin = QDate(2006, 4, 14),
                   .heures = 300,
                   .jours = 10,
                   .salaireBrut = 3000});
        this->add({.debut = QDate(2006, 6, 5),
                   .fin = QDate(2006, 6, 9),
                   .type = 2,
                   .heures = 80,
                   .jours = 5,
                   .salaireBrut = 800});
        // Without the last contract the dossier totals 300 + 80 + 100 = 480 hours over 25 days.
        this->add({.debut = QDate(2006, 9, 4),
                   .fin = QDate(2006, 9, 15),
                   .type = 3,
                   .heures = 100,
                   .jours = 10,
                   .salaireBrut = 1000});
        // The only contract of this dossier with .abattement set, here to 2.
        if (dernier)
            this->add({.debut = QDate(2006, 11, 6),
                       .fin = QDate(2006, 11, 24),
                       .heures = 150,
                       .jours = 15,
                       .salaireBrut = 3000,
                       .abattement = 2});
    }
};

// Same pattern as Analysis2003Dossier over the period from 01/09/2008 to 31/08/2009, with the
// clock on 01/10/2009, a month after its end.
template <class Base> class Analysis2007Dossier : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        this->setPeriod(QDate(2008, 9, 1), QDate(2009, 8, 31));
        this->setToday(QDate(2009, 10, 1));
    }

    // An artist's year ending on 15/07/2009: 450 hours of performances, 100 of training, 80 of
    // teaching. Without `premier`, the oldest contract is left out.
    void dossierArtiste(bool premier = true) {
        // Without this 250-hour contract the performances drop to the 200 hours of the July
        // contract, and the dossier to 380 hours.
        if (premier)
            this->add({.debut = QDate(2008, 10, 6),
                       .fin = QDate(2008, 10, 31),
                       .heures = 250,
                       .jours = 25,
                       .salaireBrut = 4000});
        this->add({.debut = QDate(2009, 2, 2),
                   .fin = QDate(2009, 2, 13),
                   .type = 3,
                   .heures = 100,
                   .jours = 10,
                   .salaireBrut = 1000});
        this->add({.debut = QDate(2009, 4, 6),
                   .fin = QDate(2009, 4, 10),
                   .type = 2,
                   .heures = 80,
                   .jours = 8,
                   .salaireBrut = 800});
        // Ending on 15/07/2009, this is the latest contract; 250 + 200 give the 450 performance
        // hours.
        this->add({.debut = QDate(2009, 7, 1),
                   .fin = QDate(2009, 7, 15),
                   .heures = 200,
                   .jours = 15,
                   .salaireBrut = 3000,
                   .abattement = 2});
    }
};

// Same pattern over the period from 01/09/2016 to 31/08/2017, with the clock on 02/10/2017.
template <class Base> class Analysis2016Dossier : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        this->setPeriod(QDate(2016, 9, 1), QDate(2017, 8, 31));
        this->setToday(QDate(2017, 10, 2));
    }

    // An artist's year: 450 hours of performances, 100 of training and 80 of teaching; the last
    // contract ends on 30/06/2017. Without `premier`, the oldest contract is left out.
    void dossierArtiste(bool premier = true) {
        // 200 hours here plus 250 in the June contract give the 450 performance hours; without
        // this contract the dossier holds 430 hours.
        if (premier)
            this->add({.debut = QDate(2016, 10, 3),
                       .fin = QDate(2016, 10, 28),
                       .heures = 200,
                       .jours = 20,
                       .salaireBrut = 3000});
        this->add({.debut = QDate(2017, 1, 9),
                   .fin = QDate(2017, 1, 20),
                   .type = 3,
                   .heures = 100,
                   .jours = 10,
                   .salaireBrut = 1000});
        this->add({.debut = QDate(2017, 3, 6),
                   .fin = QDate(2017, 3, 10),
                   .type = 2,
                   .heures = 80,
                   .jours = 8,
                   .salaireBrut = 800});
        this->add({.debut = QDate(2017, 6, 12),
                   .fin = QDate(2017, 6, 30),
                   .heures = 250,
                   .jours = 25,
                   .salaireBrut = 4000,
                   .abattement = 2});
    }
};

// Same period and day as Analysis2016Dossier, plus simulation inputs in entrees and a helper that
// adds sick leave.
template <class Base> class Simulation2016Dossier : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        this->setPeriod(QDate(2016, 9, 1), QDate(2017, 8, 31));
        this->setToday(QDate(2017, 10, 2));
        // Rebuilt by each SetUp, positionally in EntreesSimulation's member order; its dates,
        // 15/08/2016 and 15/08/2017, each fall half a month before the matching bound of the
        // period.
        entrees = {QDate(2016, 8, 15),
                   QDate(2017, 8, 15),
                   filtreSimulationContrats(1),
                   false,
                   false,
                   "Artiste",
                   "75011",
                   338};
    }

    // An artist's year: 550 hours of performances, 100 of training, 80 of teaching; the last contract
    // ends on 30/06/2017.
    void dossierArtiste() {
        // Unlike Analysis2016Dossier's first contract, this one counts 300 hours, so the
        // performances reach 300 + 250 = 550.
        this->add({.debut = QDate(2016, 10, 3),
                   .fin = QDate(2016, 10, 28),
                   .heures = 300,
                   .jours = 20,
                   .salaireBrut = 3000});
        this->add({.debut = QDate(2017, 1, 9),
                   .fin = QDate(2017, 1, 20),
                   .type = 3,
                   .heures = 100,
                   .jours = 10,
                   .salaireBrut = 1000});
        this->add({.debut = QDate(2017, 3, 6),
                   .fin = QDate(2017, 3, 10),
                   .type = 2,
                   .heures = 80,
                   .jours = 8,
                   .salaireBrut = 800});
        this->add({.debut = QDate(2017, 6, 12),
                   .fin = QDate(2017, 6, 30),
                   .heures = 250,
                   .jours = 25,
                   .salaireBrut = 4000,
                   .abattement = 2});
    }

    // Each call inserts one more securitesociale row from 06/02/2017 to 28/02/2017, a span between
    // the January training contract and the March teaching one.
    void sickDays(int jours) {
        // The count goes into ss_incidence_heures through QString::arg as a decimal integer;
        // ss_incidence_periode and ss_total_ij stay 0.
        this->sql(
            QStringLiteral("INSERT INTO securitesociale (ss_debut, ss_fin, ss_type_id, ss_incidence_periode, "
                           "ss_incidence_heures, ss_total_ij) VALUES ('2017-02-06 00:00:00.000', "
                           "'2017-02-28 00:00:00.000', 2, 0, %1, 0);")
                .arg(jours));
    }

    EntreesSimulation entrees;
};

// Here the clock's day, 03/08/2009, lies inside the period ending on 30/09/2009, and entrees runs
// from 01/09/2008 to 16/07/2009 with filtreSimulationContrats(0).
template <class Base> class SimulationBefore2016Dossier : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        this->setPeriod(QDate(2008, 10, 1), QDate(2009, 9, 30));
        this->setToday(QDate(2009, 8, 3));
        entrees = {QDate(2008, 9, 1),
                   QDate(2009, 7, 16),
                   filtreSimulationContrats(0),
                   false,
                   false,
                   "Artiste",
                   "75011",
                   338};
    }

    // Performances 400 hours (100 of them planned), training 400, teaching 50; the last contract ends on
    // 12/06/2009.
    void dossierArtiste() {
        // This contract, from 15 to 30/09/2008, ends before the period starts on 01/10/2008 yet
        // lies after entrees' first date, 01/09/2008.
        this->add({.debut = QDate(2008, 9, 15),
                   .fin = QDate(2008, 9, 30),
                   .heures = 300,
                   .jours = 15,
                   .salaireBrut = 4500});
        // 400 hours of training over 10 days, where every other dossier here gives training 100.
        this->add({.debut = QDate(2009, 1, 5),
                   .fin = QDate(2009, 1, 16),
                   .type = 3,
                   .heures = 400,
                   .jours = 10,
                   .salaireBrut = 1000});
        this->add({.debut = QDate(2009, 3, 2),
                   .fin = QDate(2009, 3, 6),
                   .type = 2,
                   .heures = 50,
                   .jours = 5,
                   .salaireBrut = 500});
        // The only row setting .effectue, here to 0; with the first contract's 300 hours it makes
        // the 400 performance hours.
        this->add({.debut = QDate(2009, 6, 1),
                   .fin = QDate(2009, 6, 12),
                   .heures = 100,
                   .jours = 10,
                   .effectue = 0,
                   .salaireBrut = 2000});
    }

    EntreesSimulation entrees;
};
