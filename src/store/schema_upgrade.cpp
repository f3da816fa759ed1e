#include "store/schema_upgrade.h"

#include "mainwindow/tform1.h"
#include "platform/sqlite.h"

namespace {

// True when the table exists and lacks the column.
bool columnMissing(SqliteConnection& db, const QString& table, const QString& column) {
    SqlStatement info(db, QStringLiteral("SELECT name FROM pragma_table_info(?);"));
    info.bind(1, table);
    bool tableExists = false;
    while (info.next()) {
        tableExists = true;
        if (info.text(0) == column) return false;
    }
    return tableExists;
}

} // namespace

void metAJourSchema() {
    if (!Form1 || !Form1->DB.isOpen()) return;
    const struct {
        const char* table;
        const char* column;
        const char* declaration;
    } columns[] = {
        {"contrats", "c_aem_fp", "INTEGER DEFAULT 1"},
        {"contrats", "c_pas", "REAL DEFAULT 0"},
        {"utilisateur", "u_pas", "REAL DEFAULT 0"},
        {"utilisateur", "u_rib_iban", "VARCHAR DEFAULT ''"},
        {"contratsmodeles", "cm_salaire_net_a_payer", "REAL DEFAULT 0"},
    };
    for (const auto& added : columns) {
        const QString table = QString::fromLatin1(added.table);
        const QString column = QString::fromLatin1(added.column);
        if (columnMissing(Form1->DB, table, column))
            Form1->DB.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3;")
                               .arg(table, column, QString::fromLatin1(added.declaration)));
    }
}
