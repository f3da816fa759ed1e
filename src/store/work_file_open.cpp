#include "store/work_file_open.h"

#include "dialogs/profile_window.h"
#include "mainwindow/main_window.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "platform/user_interaction.h"
#include "store/base64.h"
#include "store/legacy_database.h"
#include "store/queries.h"
#include "store/schema_upgrade.h"
#include "store/settings_paths.h"
#include "store/variables.h"
#include "store/work_file_context.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <initializer_list>

namespace {

bool tableLisible(SqliteConnection& connection, const char* sql) {
    return connection.isOpen() && connection.exec(QString::fromLatin1(sql)) == SQLITE_OK;
}

// A file whose pages SQLite cannot all read (a truncated copy, say) is refused before anything
// runs on it.
bool databaseIntact(SqliteConnection& connection) {
    SqlStatement check(connection, QStringLiteral("PRAGMA quick_check;"));
    return check.next() && check.text(0) == QStringLiteral("ok");
}

// A write that never finished (the program or the computer stopped) leaves a hot journal beside the
// file, which SQLite must roll back before anything can be read, and that needs write access.
bool needsRollback(const SqliteConnection& connection) {
    const int code = sqlite3_extended_errcode(connection.handle());
    return code == SQLITE_READONLY_ROLLBACK || code == SQLITE_READONLY_RECOVERY;
}

// The tables every work file has held since the first SQLite release, with the columns its rows are
// found by. A database of another program that merely shares a table name is no work file: opening
// it would upgrade it, that is write into it.
struct CoreTable {
    const char* name;
    std::initializer_list<const char*> keyColumns;
};
const CoreTable coreTables[] = {
    {"utilisateur", {"u_id", "u_nom", "u_prenom"}},
    {"employeurs", {"e_id", "e_raison_sociale"}},
    {"contrats", {"c_id", "c_employeur_id", "c_debut_contrat", "c_fin_contrat", "c_nbre_heures"}},
    {"periodes", {"p_id", "p_date_debut", "p_date_fin"}},
    {"securitesociale", {"ss_id", "ss_debut", "ss_fin"}},
};
const CoreTable proposalsTable = {"propositions", {"p_id", "p_employeur_id"}};

bool holdsTable(SqliteConnection& connection, const CoreTable& table) {
    SqlStatement kind(connection,
                      QStringLiteral("SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE;"));
    kind.bind(1, QString::fromLatin1(table.name));
    if (!kind.next() || kind.text(0) != u"table") return false;
    SqlStatement columns(connection, QStringLiteral("SELECT name FROM pragma_table_info(?);"));
    columns.bind(1, QString::fromLatin1(table.name));
    QStringList names;
    while (columns.next())
        names.append(columns.text(0));
    return std::all_of(table.keyColumns.begin(), table.keyColumns.end(), [&](const char* column) {
        return names.contains(QString::fromLatin1(column), Qt::CaseInsensitive);
    });
}

bool holdsCoreTables(SqliteConnection& connection) {
    return std::all_of(std::begin(coreTables), std::end(coreTables),
                       [&](const CoreTable& table) { return holdsTable(connection, table); });
}

int kindOfIntactDatabase(SqliteConnection& probe) {
    if (!holdsCoreTables(probe)) return typeFichierInconnu;
    if (tablePropositionsLisible(probe) && holdsTable(probe, proposalsTable)) return typeFichierTravail;
    if (tableSecuriteSocialeLisible(probe)) return typeFichierSqliteV3;
    return typeFichierInconnu;
}

// The page on screen shows the file open before: the next activation of any page, that one included,
// fills it again.
void forgetShownPage() {
    Form1->activatedPage = nullptr;
}

// The journal must be rolled back before the file can be read, which writes into the file: that is
// done on a copy of the file and its journal, so that a file refused in the end stays as it was. A
// work file is rolled back when it is opened.
int kindOfRolledBackCopy(const QString& path) {
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("copie.vl4"));
    if (!folder.isValid() || !QFile::copy(path, copy)) return typeFichierInconnu;
    for (const QString& suffix : {QStringLiteral("-journal"), QStringLiteral("-wal")}) {
        if (!QFileInfo(path + suffix).isFile()) continue;
        if (!QFile::copy(path + suffix, copy + suffix)) return typeFichierInconnu;
        QFile::setPermissions(copy + suffix, QFile::ReadOwner | QFile::WriteOwner);
    }
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    SqliteConnection probe;
    if (!probe.open(copy, SQLITE_OPEN_READWRITE) || !databaseIntact(probe)) return typeFichierInconnu;
    return kindOfIntactDatabase(probe);
}

// Read-only, on a connection of its own: recognising a file never writes into it.
int sqliteKind(const QString& path) {
    SqliteConnection probe;
    if (!QFileInfo(path).isFile() || !probe.open(path, SQLITE_OPEN_READONLY)) return typeFichierInconnu;
    if (databaseIntact(probe)) return kindOfIntactDatabase(probe);
    if (!needsRollback(probe)) return typeFichierInconnu;
    probe.close();
    return kindOfRolledBackCopy(path);
}

void refuseFile(const QString& text) {
    interaction().warning(text + QStringLiteral("\r\rIl ne sera pas ouvert par ") + nomLogiciel +
                          QStringLiteral("."));
}

// A caller may have closed the connection before a refused opening: the window must not go on
// naming a file whose connection is gone, nor asking for its password.
void forgetClosedFile() {
    if (workFileContext().DB.isOpen() || workFileContext().db_path == extensionFichierTravail) return;
    leaveNoWorkFileOpen();
}

// The files page lists the opened files only while it shows the local disk; its caption tells, even
// when the stored root number is one it does not know.
bool storageRootIsLocal() {
    return Form1->lblFichiersRoot->text() == QStringLiteral("Disque local");
}

QString ownerName(const QString& path) {
    workFileContext().DB_Preview.open(path, SQLITE_OPEN_READONLY);
    SqlStatement owner(workFileContext().DB_Preview,
                       QStringLiteral("SELECT u_nom, u_prenom FROM utilisateur WHERE u_id = 1;"));
    owner.next();
    const QString surname = owner.text(0);
    const QString firstName = owner.text(1);
    QString name;
    if (!firstName.isEmpty() && !surname.isEmpty())
        name = firstName + u' ' + surname;
    else if (!firstName.isEmpty() || !surname.isEmpty())
        name = firstName + surname;
    else
        name = QStringLiteral("Profil incomplet");
    workFileContext().DB_Preview.close();
    return name;
}

void showPasswordPanel(const QString& path) {
    Form1->pnlTop->hide();
    Form1->pnlTB->hide();
    // The panel lies on the dashboard: that page must show for the panel to be seen.
    Form1->pageControl->setCurrentWidget(Form1->pnlPassword->parentWidget());
    Form1->labelPasswordName->setText(ownerName(path));
    Form1->pnlPassword->show();
    Form1->editPassword->setFocus();
}

} // namespace

bool ouvreFichierTravail(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        refuseFile(QStringLiteral("Le fichier ") + path + QStringLiteral(" n'existe pas."));
        forgetClosedFile();
        return false;
    }
    const int kind = sqliteKind(path);
    if (kind != typeFichierTravail && kind != typeFichierSqliteV3) {
        refuseFile(QStringLiteral("Le fichier ") + name + QStringLiteral(" n'est pas reconnu."));
        forgetClosedFile();
        return false;
    }

    if (connexionUtilisable(workFileContext().DB_Preview)) workFileContext().DB_Preview.close();
    workFileContext().DB.close();
    if (!workFileContext().DB.open(path)) {
        refuseFile(QStringLiteral("Le fichier ") + name + QStringLiteral(" ne peut pas être ouvert : ") +
                   workFileContext().DB.lastError());
        forgetClosedFile();
        return false;
    }
    workFileContext().db_path = path;
    metAJourSchema();
    Form1->OpenDialog.fileName = path;
    Form1->setFileCaption(path);

    SettingsFile& settings = *workFileContext().fichierPreferences;
    if (storageRootIsLocal()) rememberKnownFile(settings, path);
    rememberLastWorkFile(settings, path);

    // The analyses read the job and the postcode from the profile window: never the previous file's.
    chargeFormulaireProfil();
    forgetShownPage();
    Form1->preparePasswordPanel(name);
    if (fichierVerrouille()) {
        showPasswordPanel(path);
    } else {
        Form1->pnlTop->show();
        Form1->pnlTB->show();
        Form1->pnlPassword->hide();
    }
    return true;
}

void leaveNoWorkFileOpen() {
    if (connexionUtilisable(workFileContext().DB)) workFileContext().DB.close();
    forgetShownPage();
    workFileContext().db_path = extensionFichierTravail;
    Form1->OpenDialog.fileName.clear();
    Form1->setFileCaption({});
    Form1->pnlTop->show();
    Form1->pnlTB->show();
    Form1->pnlPassword->hide();
}

int detecteTypeFichier(const QString& path) {
    const int legacyVersion = legacyDatabaseProbe().detectVersion(path);
    if (legacyVersion == typeFichierAncienV1 || legacyVersion == typeFichierAncienV2) return legacyVersion;
    return sqliteKind(path);
}

bool connexionUtilisable(const SqliteConnection& connection) {
    return connection.isOpen();
}

bool tablePropositionsLisible(SqliteConnection& connection) {
    return tableLisible(connection, "SELECT * FROM propositions;");
}

bool tableSecuriteSocialeLisible(SqliteConnection& connection) {
    return tableLisible(connection, "SELECT * FROM securitesociale;");
}

bool fichierVerrouille() {
    if (!Form1) return false;
    SqlStatement locked(workFileContext().DB, QStringLiteral("SELECT f_locked FROM file WHERE f_id = 1;"));
    return locked.next() && locked.integer(0) != 0;
}

QString motDePasseFichier() {
    if (!workFileIsOpen()) return {};
    SqlStatement stored(workFileContext().DB, QStringLiteral("SELECT f_password FROM file WHERE f_id = 1;"));
    stored.next();
    return passwordFromStored(stored.text(0));
}
