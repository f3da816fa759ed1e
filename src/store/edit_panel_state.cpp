#include "store/edit_panel_state.h"

#include "platform/french_format.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "store/queries.h"
#include "store/stored_date_text.h"
#include "store/work_file_context.h"

#include <algorithm>

namespace {

bool employerExists(int id) {
    if (!workFileIsOpen()) return false;
    SqlStatement query(workFileContext().DB, QStringLiteral("SELECT 1 FROM employeurs WHERE e_id = ?;"));
    query.bind(1, id);
    return query.next();
}

} // namespace

int defaultContractHours(const QDate& start, const QDate& end, int hoursPerDay) {
    const qint64 days = std::max<qint64>(start.daysTo(end) + 1, 1);
    return static_cast<int>(days > 4 ? days * 8 : days * hoursPerDay);
}

QDate changedPeriodEnd(const QDate& start, int jobId) {
    if (start < QDate(2016, 8, 1)) return start.addDays(jobId == 1 ? 318 : 303);
    // Twelve months: the day before the anniversary, which for 29 February falls on 1 March.
    QDate anniversary(start.year() + 1, start.month(), start.day());
    if (!anniversary.isValid()) anniversary = QDate(start.year() + 1, 3, 1);
    return anniversary.addDays(-1);
}

// Deleted employers leave gaps in the ids, so the remembered id is looked up itself rather than
// compared with the number of employers.
int defaultContractEmployerId() {
    const SettingsFile* settings = workFileContext().fichierPreferences;
    const QString section = QStringLiteral("CONTRATS");
    if (settings->readInteger(section, QStringLiteral("MemoriserEmployeurParDefaut"), 1) != 1) return 1;
    const int id = settings->readInteger(section, QStringLiteral("EmployeurParDefaut"), 1);
    return employerExists(id) ? id : 1;
}

std::vector<LinkableExpense> linkableExpenses(const QSet<int>& shown) {
    std::vector<LinkableExpense> expenses;
    if (!workFileIsOpen()) return expenses;
    // The category labels come with the rows rather than one lookup per expense.
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT f_id, ft_type, f_montant, f_date FROM frais "
                                      "LEFT JOIN fraistypes ON ft_id = f_categorie "
                                      "WHERE f_id NOT IN (SELECT frais_id FROM contrats_frais) "
                                      "ORDER BY f_date DESC;"));
    while (query.next()) {
        if (shown.contains(query.integer(0))) continue;
        LinkableExpense& expense = expenses.emplace_back();
        expense.id = query.text(0);
        // An unreadable stored date is shown as it stands rather than losing the expense.
        expense.date = storedDateDisplayText(query.utf8(3));
        expense.category = query.text(1);
        expense.amount = formatTwoDecimals(query.real(2));
    }
    return expenses;
}
