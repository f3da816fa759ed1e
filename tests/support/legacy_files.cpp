/*
 * Builds databases in the earlier product's layout through the Firebird embedded engine's
 * interfaces. legacyTables gives the CREATE statements of version 1 or 2, and createLegacyDatabase
 * creates the file, commits those tables and then runs the caller's statements. legacyFixtureRows
 * and generatedLegacyDossier produce INSERT statements that name no columns, so their values must
 * follow the tables' column order. markAsOlderEngine rewrites a header field of a finished file so
 * that the engine refuses it.
 */
#include "support/legacy_files.h"

#include "platform/cp1252.h"

#include <QDate>
#include <QFile>
#include <firebird/Interface.h>

using namespace Firebird;

namespace {

// The earlier product's tables. Texts have no character set but one (a town), amounts are decimals or
// texts as the earlier product typed them, a postcode is a fixed-width text.
QStringList legacyTables(int version) {
    // Any version other than 2 gets version 1's layout.
    const bool later = version == 2;
    // The column order here is the order of the positional values in every INSERT below, so a
    // column moved or added here must be moved or added there too.
    QStringList tables{
        QStringLiteral(
            "CREATE TABLE UTILISATEUR (U_ID INTEGER NOT NULL PRIMARY KEY, U_JOB VARCHAR(30), "
            "U_NOM VARCHAR(60), U_PRENOM VARCHAR(60), U_NOMUSAGE VARCHAR(60), U_TELEPHONE VARCHAR(20), "
            "U_NIR VARCHAR(20), U_NAISSANCE DATE, U_ADRESSE VARCHAR(200), U_CODEPOSTAL CHAR(5), "
            "U_COMMUNE VARCHAR(100), U_IDENTIFIANT VARCHAR(20)") +
            (later ? QStringLiteral(
                         ", U_DATE_DEBUT_DOSSIER DATE, U_SEXE VARCHAR(4), U_SRJ VARCHAR(20), "
                         "U_TAUX_JOURNALIER DOUBLE PRECISION, U_CONGES_SPECTACLES VARCHAR(30), "
                         "U_GUSO VARCHAR(30), U_AUDIENS VARCHAR(30), U_EMAIL VARCHAR(100), "
                         "U_LIEU_NAISSANCE VARCHAR(100), U_NATIONALITE VARCHAR(50), U_PAYS VARCHAR(100), "
                         "U_FAX VARCHAR(20), U_PHOTO BLOB SUB_TYPE TEXT")
                   : QString()) +
            QStringLiteral(")"),
        QStringLiteral(
            "CREATE TABLE ETABLISSEMENTS (E_ID INTEGER NOT NULL PRIMARY KEY, E_RAISON_SOCIALE "
            "VARCHAR(100), E_ADRESSE VARCHAR(200), E_CODEPOSTAL VARCHAR(10), E_COMMUNE VARCHAR(100) "
            "CHARACTER SET WIN1252") +
            (later ? QStringLiteral(", E_EMAIL VARCHAR(100)") : QString()) + QStringLiteral(")"),
        QStringLiteral("CREATE TABLE FRAIS (F_ID INTEGER NOT NULL PRIMARY KEY, F_CATEGORIE VARCHAR(50), "
                       "F_LIBELLE VARCHAR(200), F_MONTANT VARCHAR(20), F_DATE DATE)"),
        QStringLiteral(
            "CREATE TABLE DECLARATIONS (D_ID INTEGER NOT NULL PRIMARY KEY, D_ETABLISSEMENT_ID INTEGER, "
            "D_EMPLOI VARCHAR(30), D_DEBUT_CONTRAT DATE, D_FIN_CONTRAT DATE, D_NBRE_HEURES NUMERIC(9,2), "
            "D_SALAIRE_BRUT NUMERIC(15,2), D_SALAIRE_NET VARCHAR(20), D_ABATTEMENT SMALLINT") +
            (later ? QStringLiteral(", D_NBRE_JOURS INTEGER, D_LISTE_DATES VARCHAR(200)") : QString()) +
            QStringLiteral(")"),
    };
    // Only version 2 has these two tables.
    if (later)
        tables << QStringLiteral(
                      "CREATE TABLE CACHETS_PLANIFIES (CP_ID INTEGER NOT NULL PRIMARY KEY, "
                      "CP_EMPLOI VARCHAR(30), CP_ETABLISSEMENT_ID INTEGER, CP_DEBUT_CONTRAT DATE, "
                      "CP_FIN_CONTRAT DATE, CP_NBRE_HEURES NUMERIC(9,2), CP_SALAIRE_BRUT NUMERIC(15,2), "
                      "CP_SALAIRE_NET VARCHAR(20), CP_ABATTEMENT SMALLINT, CP_NBRE_JOURS INTEGER, "
                      "CP_LISTE_DATES VARCHAR(200))")
               << QStringLiteral(
                      "CREATE TABLE ARCHIVES (A_ID INTEGER NOT NULL PRIMARY KEY, A_DATE_DEBUT DATE, "
                      "A_DATE_FIN DATE)");
    return tables;
}

QString statusText(IUtil* util, IStatus* status) {
    char buffer[1024];
    util->formatStatus(buffer, sizeof buffer, status);
    return QString::fromLocal8Bit(buffer);
}

QString quoted(const QString& text) {
    // Makes an SQL text literal by doubling each quote, so L'habit becomes 'L''habit'.
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString isoDate(const QDate& date) {
    // An ISO date as a literal, such as '2026-01-01', which the engine takes for a DATE column.
    return quoted(date.toString(Qt::ISODate));
}

} // namespace

QString createLegacyDatabase(const QString& path, int version, const QStringList& statements) {
    IMaster* master = fb_get_master_interface();
    IUtil* util = master->getUtilInterface();
    // The wrapper throws FbException whenever a call fails, so the one catch below covers every
    // step.
    ThrowStatusWrapper status(master->getStatus());
    QString error;
    IAttachment* attachment = nullptr;
    ITransaction* transaction = nullptr;
    try {
        // The parameters for creating the database: SQL dialect 3, pages of 4096 bytes and WIN1252
        // as the connection's character set, so the bytes that toWindows1252 gives are read in
        // that code page.
        IXpbBuilder* dpb = util->getXpbBuilder(&status, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&status, isc_dpb_user_name, "BRENK");
        dpb->insertString(&status, isc_dpb_password, "qorun");
        dpb->insertInt(&status, isc_dpb_sql_dialect, 3);
        dpb->insertInt(&status, isc_dpb_page_size, 4096);
        dpb->insertString(&status, isc_dpb_lc_ctype, "WIN1252");
        const QByteArray file = QFile::encodeName(path);
        attachment = master->getDispatcher()->createDatabase(
            &status, file.constData(), dpb->getBufferLength(&status), dpb->getBuffer(&status));
        dpb->dispose();
        transaction = attachment->startTransaction(&status, 0, nullptr);
        // The table statements are plain ASCII, so toLatin1 passes them unchanged; the 3 is the
        // SQL dialect again.
        for (const QString& table : legacyTables(version))
            attachment->execute(&status, transaction, 0, table.toLatin1().constData(), 3, nullptr, nullptr,
                                nullptr, nullptr);
        // The tables are committed before any row goes into them, while the same transaction
        // carries on for the rows.
        transaction->commitRetaining(&status);
        for (const QString& statement : statements)
            attachment->execute(&status, transaction, 0, toWindows1252(statement).constData(), 3, nullptr,
                                nullptr, nullptr, nullptr);
        transaction->commit(&status);
        // commit and detach release their objects when they succeed, so the pointers are cleared
        // to keep the catch from releasing them a second time.
        transaction = nullptr;
        attachment->detach(&status);
        attachment = nullptr;
    } catch (const FbException& failure) {
        // The engine's formatted message becomes the result, and whatever is still open is
        // released.
        error = statusText(util, failure.getStatus());
        if (transaction) transaction->release();
        if (attachment) attachment->release();
    }
    // Reached on both paths, so the status object is disposed of exactly once.
    status.dispose();
    return error;
}

bool markAsOlderEngine(const QString& path) {
    QFile file(path);
    // False when the file cannot be opened for reading and writing or the seek fails.
    if (!file.open(QIODevice::ReadWrite) || !file.seek(18)) return false;
    // The bytes 10 and 0 overwrite whatever stood at offset 18; the result is true only when both
    // bytes are written.
    const char odsTen[2] = {10, 0};
    return file.write(odsTen, 2) == 2;
}

// Version 1 keeps no day lists, day counts, planned contracts nor archives; version 2 has them all.
// The dossier: "Inconnu" and two establishments with accented names in the Windows code page, one
// declaration of an establishment since removed, amounts typed with a comma, a point or not at all,
// categories and abatements the new file lacks, a declaration across the new year and (version 2) an
// empty birth date and an archive without a start.
QStringList legacyFixtureRows(int version) {
    // The same test as in legacyTables, so each row has the value count of that version's table.
    const bool later = version == 2;
    QStringList rows;
    // Version 2's row also fills the thirteen added columns and leaves the birth date NULL;
    // version 1's row stops after the twelfth column.
    rows << (later
                 ? QStringLiteral(
                       "INSERT INTO UTILISATEUR VALUES (1, 'Technicien', 'Lefèvre', 'Hélène', 'Léna', "
                       "'0102030405', "
                       "'2750175123456', NULL, '3 rue de l''Église', '75011', 'Paris', '1234567A', "
                       "'2008-03-01', "
                       "'Mme', '52,30', 48.75, 'CS-77', 'G-12', 'A-9', 'helene@exemple.fr', 'Nîmes', "
                       "'française', 'France', '0102030406', 'photo.jpg')")
                 : QStringLiteral(
                       "INSERT INTO UTILISATEUR VALUES (1, 'Artiste', 'Lefèvre', 'Hélène', 'Léna', "
                       "'0102030405', "
                       "'2750175123456', '1975-01-17', '3 rue de l''Église', '75011', 'Paris', '1234567A')"));
    // The e-mail column exists only in version 2, so it is appended to each establishment row in
    // that version alone.
    const QString email = later ? QStringLiteral(", 'contact@exemple.fr'") : QString();
    rows << QStringLiteral("INSERT INTO ETABLISSEMENTS VALUES (1, 'Inconnu', '', '', ''") + email + u')'
         << QStringLiteral("INSERT INTO ETABLISSEMENTS VALUES (2, 'Théâtre de l''Œuvre', '55 rue de Clichy', "
                           "'75009', 'Paris'") +
                email + u')'
         << QStringLiteral(
                "INSERT INTO ETABLISSEMENTS VALUES (3, 'Scène « Nationale »', '1 place du Marché', "
                "'91000', 'Évry'") +
                email + u')';
    // The amounts use a comma, a point, nothing at all and a bare integer; the fourth row has an
    // empty category and a NULL date.
    rows << QStringLiteral(
                "INSERT INTO FRAIS VALUES (1, 'Transport', 'Billet dit \"oui\"', '12,50', '2005-02-03')")
         << QStringLiteral("INSERT INTO FRAIS VALUES (2, 'Costumes', 'L''habit', '12.50', '2005-02-04')")
         << QStringLiteral("INSERT INTO FRAIS VALUES (3, 'Transport', 'Taxi', '', '2005-02-05')")
         << QStringLiteral("INSERT INTO FRAIS VALUES (4, '', 'Sans catégorie', '7', NULL)");
    // %6 and %7 are unquoted, so hours and gross go in as numbers, while %8 is quoted for the text
    // column of the net amount; %10 holds version 2's two trailing values or nothing.
    const QString declaration =
        QStringLiteral("INSERT INTO DECLARATIONS VALUES (%1, %2, '%3', '%4', '%5', %6, %7, "
                       "'%8', %9%10)");
    // Declaration 4 names establishment 99, which no row inserts. Declaration 2 runs from
    // 2003-12-30 to 2004-01-02, so its day list '30,31,1,2' holds days of the month and crosses
    // the new year.
    const struct {
        int id, establishment;
        const char *job, *start, *end, *hours, *gross, *net;
        int abatement;
        const char* laterColumns;
    } declarations[] = {
        {1, 2, "Artiste", "2005-01-28", "2005-01-30", "24", "300.00", "250,50", 20, ", 3, '28,29,30'"},
        {2, 3, "Technicien", "2003-12-30", "2004-01-02", "32.5", "400", "320", 15, ", 4, '30,31,1,2'"},
        {3, 1, "Régisseur", "2005-03-07", "2005-03-07", "8", "120", "", 0, ", 1, '7'"},
        {4, 99, "Artiste", "2005-04-01", "2005-04-01", "8", "90", "70", 0, ", 1, '1'"},
    };
    // Each arg fills the lowest placeholder still left: the id, then the establishment, then %3 to
    // %8 in one call, the abatement into %9 and the trailing columns into %10.
    for (const auto& d : declarations)
        rows << declaration.arg(d.id)
                    .arg(d.establishment)
                    .arg(QString::fromUtf8(d.job), QString::fromUtf8(d.start), QString::fromUtf8(d.end),
                         QString::fromUtf8(d.hours), QString::fromUtf8(d.gross), QString::fromUtf8(d.net))
                    .arg(d.abatement)
                    .arg(later ? QString::fromUtf8(d.laterColumns) : QString());
    // Version 2's planned contract lies in 2027, and its second archive has no start date.
    if (later)
        rows << QStringLiteral(
                    "INSERT INTO CACHETS_PLANIFIES VALUES (1, 'Ouvrier', 2, '2027-02-10', '2027-02-11', "
                    "16, 500, '400', 25, 2, '10,11')")
             << QStringLiteral("INSERT INTO ARCHIVES VALUES (1, '2006-01-01', '2006-12-31')")
             << QStringLiteral("INSERT INTO ARCHIVES VALUES (2, NULL, '2007-12-31')");
    return rows;
}

// The rows carry version 2's value counts (25 user values, 6 per establishment, 11 per
// declaration) and fill ARCHIVES, so they fit only version 2's tables.
QStringList generatedLegacyDossier(int years, int contracts) {
    QStringList rows;
    // The first of January of year 2026 - years + 1: years = 1 gives 2026-01-01, and years = 3
    // gives 2024-01-01.
    const QDate first(2026 - years + 1, 1, 1);
    rows << QStringLiteral(
                "INSERT INTO UTILISATEUR VALUES (1, 'Artiste', 'Martin', 'Camille', '', '0102030405', "
                "'2750175123456', '1975-01-17', '1 rue Haute', '75011', 'Paris', '1234567A', %1, 'Mme', "
                "'52,30', 48.75, '', '', '', '', '', '', '', '', '')")
                .arg(isoDate(first));
    // Establishment 1 is the 'Inconnu' row, and ids 2 to 12 follow it.
    const int establishments = 12;
    rows << QStringLiteral("INSERT INTO ETABLISSEMENTS VALUES (1, 'Inconnu', '', '', '', '')");
    for (int id = 2; id <= establishments; ++id)
        rows << QStringLiteral(
                    "INSERT INTO ETABLISSEMENTS VALUES (%1, 'Théâtre n° %1', '%1 rue du Port', '75001', "
                    "'Paris', '')")
                    .arg(id);
    // The days from first to the last day of 2026, which is 364 for one year.
    const int days = int(first.daysTo(QDate(2026, 12, 31)));
    for (int id = 1; id <= contracts; ++id) {
        // The qint64 keeps id times days from overflowing an int. Contract id starts id/contracts
        // of the way through, so the last one starts on 2026-12-31; with 4 contracts over 364
        // days, contract 1 starts 91 days in, on 2026-04-02.
        const QDate start = first.addDays(qint64(id) * days / contracts);
        // id % 3 adds 0 to 2 days, so a contract spans 1 to 3 days and may run past the end of
        // 2026; contract 1 runs from 2026-04-02 to 2026-04-03, with the day list "2,3".
        const QDate end = start.addDays(id % 3);
        QStringList dayList;
        for (QDate day = start; day <= end; day = day.addDays(1))
            dayList << QString::number(day.day());
        // Per day worked: 12 hours, a gross of 180.50 as a number with a point and a net of 140.25
        // as a text with a comma. The establishment cycles through 1 + id % 12, so id 11 goes to
        // 12 and id 12 to 1.
        rows << QStringLiteral(
                    "INSERT INTO DECLARATIONS VALUES (%1, %2, 'Artiste', %3, %4, %5, %6, '%7', 20, %8, "
                    "'%9')")
                    .arg(id)
                    .arg(1 + id % establishments)
                    .arg(isoDate(start), isoDate(end))
                    .arg(12 * dayList.size())
                    .arg(180.5 * dayList.size(), 0, 'f', 2)
                    .arg(QString::number(140.25 * dayList.size(), 'f', 2).replace(u'.', u','))
                    .arg(dayList.size())
                    .arg(dayList.join(u','));
    }
    // Expense ids run on from 1 across all the months.
    int expense = 0;
    // Each month from first to December 2026 gets expenses on its 3rd, 12th and 24th, each worth
    // 10 plus the day as a comma text: '13,00', '22,00' and '34,00'.
    for (QDate month = first; month.year() <= 2026; month = month.addMonths(1))
        for (int day : {3, 12, 24})
            rows << QStringLiteral("INSERT INTO FRAIS VALUES (%1, 'Transport', 'Trajet \"aller\"', '%2', %3)")
                        .arg(++expense)
                        .arg(QString::number(10 + day, 'f', 2).replace(u'.', u','))
                        .arg(isoDate(month.addDays(day - 1)));
    // One archive for each whole year before 2026, its id the year itself; years = 1 gives none.
    for (int year = first.year(); year < 2026; ++year)
        rows << QStringLiteral("INSERT INTO ARCHIVES VALUES (%1, %2, %3)")
                    .arg(year)
                    .arg(isoDate(QDate(year, 1, 1)), isoDate(QDate(year, 12, 31)));
    return rows;
}
