#pragma once

#include <QDate>
#include <QString>
#include <optional>

class SqliteConnection;

// Rows added to a test work file; the fields not set take a plain value. Each insert fails the
// running test when SQLite refuses it.

struct ContractRow {
    QDate debut{};
    QDate fin{}; // the start when left invalid
    int emploi = 1;
    int type = 1;
    int heures = 0;
    int jours = 1;
    int effectue = 1;
    int employeur = 1;
    double salaireBrut = 0;
    int abattement = 1; // 0 %
    QString listeDates{};
    QString datesTravaillees{};
    int paye = 0;
    int conges = 0;
    double salaireNet = 0;
    double salaireNetAPayer = 0;
    QString fonction{};
    QString note{};
    // Written only when set: files without the upgrade's columns have no c_aem_fp.
    std::optional<int> aemFp{};
};
void insertContract(SqliteConnection& db, const ContractRow& row);

struct SocialSecurityRow {
    QDate debut{};
    int incidencePeriode = 0;
    int incidenceHeures = 0;
};
void insertSocialSecurityPeriod(SqliteConnection& db, const SocialSecurityRow& row);
