/*
 * Reads and writes proposals, a header row in propositionslibelles with its priced rows in
 * propositions, and computes their totals. A total is built in two steps: addLine folds each
 * joined line row into a ProposalFigures, then proposalTotal turns those figures into an amount;
 * the list reads every proposal's lines in one query and splits them by header id, while
 * montantTotalProposition reads a single proposal. saveProposal inserts a fresh header and its
 * lines, then moves the replaced proposal's invoices to the new id and deletes the old rows, all
 * in one transaction; deleteProposal removes lines and header and detaches invoices the same way.
 * Both refuse a proposal that an event names. Status codes and the Manager page's list items are
 * matched through one fixed table.
 */
#include "store/proposal_records.h"

#include "platform/sqlite.h"
#include "store/proposal_documents_store.h"
#include "store/queries.h"
#include "store/reference_lookups.h"
#include "store/text_helpers.h"
#include "store/work_file_context.h"

#include <QHash>

const QString msgPropositionLieeEvenement =
    QStringLiteral("Cette proposition ne peut pas être supprimée tant qu'elle est liée à un événement.");

namespace {

SqliteConnection& db() {
    return workFileContext().DB;
}

// The lines that count: the inner joins drop a line whose service, group, discount, customer or
// header is gone.
const QString linesQuery = QStringLiteral(
    "SELECT p_libelle_id, p_remise_id, pt_montant, pt_par_personne, propositions.p_nbre_personnes, "
    "r_montant, r_type, pl_charges_montant, pl_charges_flag FROM propositions "
    "JOIN prestationstypes ON p_prestationtype_id = pt_id "
    "JOIN prestations ON pt_prestation_id = prestations.p_id JOIN remises ON p_remise_id = r_id "
    "JOIN employeurs ON p_employeur_id = e_id JOIN propositionslibelles ON p_libelle_id = pl_id ");

// Lines come in their id order. A line's charges are its header's, and its discount's figures those
// of its discount id: both are read only where they may differ from the line before.
void addLine(ProposalFigures& figures, const SqlStatement& line) {
    // A pt_par_personne of 1 prices per person; any other value is a flat price, and 0 persons are
    // passed since the count does not matter then.
    const bool perPerson = line.integer(3) == 1;
    // A unit price of 25 for 4 persons adds 100 when per person, 25 when flat.
    figures.linesSum += proposalLineAmount(line.real(2), perPerson ? line.integer(4) : 0, perPerson);
    const int discountId = line.integer(1);
    // The first line always sets the discount; a later line with another id overwrites it, so the
    // figures end with the discount of the last line in id order.
    if (figures.lineCount == 0 || discountId != figures.discountId) {
        figures.discountId = discountId;
        figures.discountAmount = line.real(5);
        figures.discountKind = line.integer(6);
    }
    // Charges belong to the header, which every line shares, so the first line's copy is enough.
    if (figures.lineCount == 0) {
        figures.charges = line.real(7);
        figures.chargesFlag = line.integer(8);
    }
    ++figures.lineCount;
}

QHash<int, ProposalFigures> figuresOfAllProposals() {
    QHash<int, ProposalFigures> figures;
    // Each proposal's lines in id order, the proposals mixed: the hash sorts them out, and the table's
    // own order needs no sort.
    SqlStatement lines(db(), linesQuery + QStringLiteral("ORDER BY propositions.p_id;"));
    while (lines.next())
        addLine(figures[lines.integer(0)], lines);
    return figures;
}

int countOf(const QString& sql, int id) {
    SqlStatement query(db(), sql);
    query.bind(1, id);
    // COUNT(*) always yields a row; the 0 covers a statement that fails.
    return query.next() ? query.integer(0) : 0;
}

} // namespace

double proposalLineAmount(double unitPrice, int persons, bool perPerson) {
    return perPerson ? persons * unitPrice : unitPrice;
}

double proposalTotal(const ProposalFigures& figures) {
    // Without a whole line the total is 0, whatever the header's charges.
    if (figures.lineCount == 0) return 0;
    // Charges are added only for flag 0; any other flag means they are already included.
    const double base = figures.linesSum + (figures.chargesFlag == 0 ? figures.charges : 0);
    // Discount id 1 ignores any amount or kind stored with it.
    if (figures.discountId == 1) return base;
    // With a base of 200, kind 1 and amount 50 give 150; kind 0 and amount 10 give 200 − 20 = 180.
    // Any other kind leaves the base.
    if (figures.discountKind == 1) return base - figures.discountAmount;
    if (figures.discountKind == 0) return base - base * figures.discountAmount / 100;
    return base;
}

QString proposalStatusPicture(int status) {
    switch (status) {
    case 1:
        return QStringLiteral("ACCEPTEE");
    case 2:
        return QStringLiteral("ENVOYEE");
    case 3:
        return QStringLiteral("FACTUREE");
    case -1:
        return QStringLiteral("REFUSEE");
    default:
        return QStringLiteral("REDIGEE");
    }
}

namespace {
// Index is the list item, value the stored code: item 1 ("Envoyée") stores 2, item 2 ("Acceptée")
// stores 1.
constexpr int statusOfItem[] = {0, 2, 1, -1, 3};
}

int proposalStatusOfItem(int item) {
    // Items outside 0 to 4 store 0, the drafted status.
    return item >= 0 && item < 5 ? statusOfItem[item] : 0;
}

int proposalItemOfStatus(int status) {
    // The codes are distinct, so at most one item matches; a code missing from the table gives -1.
    for (int item = 0; item < 5; ++item)
        if (statusOfItem[item] == status) return item;
    return -1;
}

double montantTotalProposition(int id) {
    ProposalFigures figures;
    SqlStatement lines(db(),
                       linesQuery + QStringLiteral("WHERE p_libelle_id = ? ORDER BY propositions.p_id;"));
    lines.bind(1, id);
    while (lines.next())
        addLine(figures, lines);
    return proposalTotal(figures);
}

std::vector<ProposalListRow> litLignesPropositions() {
    std::vector<ProposalListRow> rows;
    // Without a work file no query runs.
    if (!workFileIsOpen()) return rows;
    const QHash<int, ProposalFigures> figures = figuresOfAllProposals();
    const QHash<int, EmployerLook> employers = employeursParId();
    SqlStatement headers(db(), QStringLiteral("SELECT pl_id, pl_libelle, pl_employeur_id, pl_date, pl_statut "
                                              "FROM propositionslibelles ORDER BY pl_libelle ASC;"));
    while (headers.next()) {
        ProposalListRow row;
        row.id = headers.integer(0);
        row.title = headers.text(1);
        row.employerId = headers.integer(2);
        row.storedDate = headers.text(3);
        row.status = headers.integer(4);
        // An employer id absent from the hash gives a default EmployerLook, hence its default
        // name.
        row.employerName = employers.value(row.employerId).name;
        // A header with no whole line is absent from the hash and gets default figures, so its
        // total is 0.
        row.total = proposalTotal(figures.value(row.id));
        rows.push_back(std::move(row));
    }
    return rows;
}

int compteEvenementsDeProposition(int id) {
    return countOf(QStringLiteral("SELECT COUNT(*) FROM evenements WHERE e_proposition_id = ?;"), id);
}

bool deleteProposalRows(int id) {
    SqlStatement lines(db(), QStringLiteral("DELETE FROM propositions WHERE p_libelle_id = ?;"));
    SqlStatement header(db(), QStringLiteral("DELETE FROM propositionslibelles WHERE pl_id = ?;"));
    // The && chain stops at the first refusal, leaving later steps undone; the caller's
    // transaction must then not be committed. Lines go before their header, and invoices are
    // detached last.
    return lines.bind(1, id).execute() && header.bind(1, id).execute() && detacheFacturesProposition(id);
}

ProposalDeleteResult deleteProposal(int id, QString& failure) {
    // Checked before any transaction opens, so a refusal writes nothing.
    if (compteEvenementsDeProposition(id) > 0) return ProposalDeleteResult::LinkedToEvent;
    SqlTransaction transaction(db());
    if (!transaction.isActive() || !deleteProposalRows(id) || !transaction.commit()) {
        // Read before the rollback replaces the work file's message.
        failure = db().lastError();
        return ProposalDeleteResult::Failed;
    }
    return ProposalDeleteResult::Deleted;
}

ProposalSaveResult saveProposal(const ProposalHeader& header, const std::vector<ProposalLine>& lines,
                                int discountId, int delayId, int replacedId, int* newId) {
    // The loaded proposal kept under its own title is replaced, even where a file written elsewhere
    // holds another proposal of that title; any other title in use is refused.
    const bool keepsTitle = replacedId != 0 && [&] {
        SqlStatement sameTitle(
            db(), QStringLiteral("SELECT 1 FROM propositionslibelles WHERE pl_id = ? AND pl_libelle = ?;"));
        return sameTitle.bind(1, replacedId).bind(2, header.title).next();
    }();
    // When the loaded proposal keeps its title no lookup by title is made, so another header of
    // that title does not block it.
    if (!keepsTitle && idPropositionDepuisLibelle(header.title) != 0) return ProposalSaveResult::TitleTaken;
    // A renamed proposal replaces nothing: saving "Mariage" as "Mariage 2" checks the new title,
    // inserts a new proposal and leaves "Mariage" in place.
    const int holder = keepsTitle ? replacedId : 0;
    // The event check comes before the transaction, so a refusal writes nothing.
    if (holder != 0 && compteEvenementsDeProposition(holder) > 0) return ProposalSaveResult::LinkedToEvent;
    SqlTransaction transaction(db());
    if (!transaction.isActive()) return ProposalSaveResult::Failed;
    SqlStatement insert(
        db(),
        QStringLiteral("INSERT INTO propositionslibelles (pl_libelle, pl_employeur_id, pl_date, pl_commune, "
                       "pl_heure, pl_duree, pl_charges_montant, pl_charges_flag, pl_qualite, pl_heure_flag, "
                       "pl_duree_flag) VALUES (?, ?, ?, ?, time(?), time(?), ?, ?, ?, ?, ?);"));
    insert.bind(1, header.title)
        .bind(2, header.employerId)
        .bind(3, dateVersSql(header.date))
        .bind(4, header.place)
        .bind(5, header.time)
        .bind(6, header.duration)
        .bind(7, header.charges)
        .bind(8, header.chargesFlag)
        .bind(9, header.qualityId)
        .bind(10, header.timeShown ? 1 : 0)
        .bind(11, header.durationShown ? 1 : 0);
    if (!insert.execute()) return ProposalSaveResult::Failed;
    // Read straight after the header's insert, before any line insert changes the connection's
    // last id.
    const int id = static_cast<int>(db().lastInsertRowId());
    SqlStatement line(db(),
                      QStringLiteral("INSERT INTO propositions (p_libelle_id, p_employeur_id, p_remise_id, "
                                     "p_prestationtype_id, p_delai_id, p_date, p_nbre_personnes) VALUES "
                                     "(?, ?, ?, ?, ?, ?, ?);"));
    for (const ProposalLine& l : lines) {
        // One prepared statement serves every line; reset clears the previous run before it is
        // bound again.
        line.reset();
        // Every line receives the same discount and delay, which is why the readers take them from
        // a single line.
        line.bind(1, id)
            .bind(2, header.employerId)
            .bind(3, discountId)
            .bind(4, l.serviceId)
            .bind(5, delayId)
            .bind(6, dateVersSql(l.date))
            .bind(7, l.persons);
        // Returning before commit leaves the transaction uncommitted.
        if (!line.execute()) return ProposalSaveResult::Failed;
    }
    // Deleted after the insertion, so that the new header never takes the replaced one's id.
    // The proposal saved again keeps its invoice number.
    if (holder != 0 && !reporteFacturesProposition(holder, id)) return ProposalSaveResult::Failed;
    if (holder != 0 && !deleteProposalRows(holder)) return ProposalSaveResult::Failed;
    if (!transaction.commit()) return ProposalSaveResult::Failed;
    // newId is optional and is written only after a successful commit.
    if (newId) *newId = id;
    return ProposalSaveResult::Saved;
}

int compteLignesPropositionDuType(int serviceId) {
    return countOf(QStringLiteral("SELECT COUNT(*) FROM propositions WHERE p_prestationtype_id = ?;"),
                   serviceId);
}

int compteLignesPropositionDeLaRemise(int discountId) {
    return countOf(QStringLiteral("SELECT COUNT(*) FROM propositions WHERE p_remise_id = ?;"), discountId);
}

std::optional<StoredProposal> litProposition(int id) {
    SqlStatement header(
        db(),
        QStringLiteral("SELECT pl_libelle, pl_employeur_id, pl_date, pl_commune, time(pl_heure), "
                       "time(pl_duree), pl_heure_flag, pl_duree_flag, pl_charges_montant, pl_charges_flag, "
                       "pl_qualite FROM propositionslibelles WHERE pl_id = ?;"));
    header.bind(1, id);
    if (!header.next()) return std::nullopt;
    StoredProposal p;
    p.id = id;
    p.title = header.text(0);
    p.employerId = header.integer(1);
    p.storedDate = header.text(2);
    p.place = header.text(3);
    p.time = header.text(4);
    p.duration = header.text(5);
    p.timeShown = header.integer(6) == 1;
    p.durationShown = header.integer(7) == 1;
    p.charges = header.real(8);
    p.chargesFlag = header.integer(9);
    p.qualityId = header.integer(10);

    SqlStatement lines(
        db(),
        QStringLiteral("SELECT p_date, prestations.p_libelle, pt_libelle, pt_note, pt_montant, "
                       "pt_par_personne, propositions.p_nbre_personnes, p_remise_id, r_montant, r_type, "
                       "d_nombre, d_type, d_id FROM propositions JOIN prestationstypes ON "
                       "p_prestationtype_id = pt_id JOIN prestations ON pt_prestation_id = prestations.p_id "
                       "LEFT JOIN remises ON p_remise_id = r_id LEFT JOIN delais ON p_delai_id = d_id "
                       "WHERE p_libelle_id = ? ORDER BY propositions.p_id ASC;"));
    lines.bind(1, id);
    while (lines.next()) {
        // Discount and delay come from the first line only.
        if (p.lines.empty()) {
            p.discountId = lines.integer(7);
            p.discountAmount = lines.real(8);
            // Through the LEFT JOINs a discount or delay id with no row leaves NULLs: a missing
            // discount gives kind -1, a missing delay hasDelay false.
            p.discountKind = lines.isNull(9) ? -1 : lines.integer(9);
            p.hasDelay = !lines.isNull(12);
            p.delayNumber = lines.integer(10);
            p.delayKind = lines.integer(11);
        }
        StoredProposalLine line;
        line.storedDate = lines.text(0);
        line.group = lines.text(1);
        line.service = lines.text(2);
        line.note = lines.text(3);
        line.persons = lines.integer(6);
        // Line amounts follow the same rule as the totals.
        line.amount = proposalLineAmount(lines.real(4), line.persons, lines.integer(5) == 1);
        p.lines.push_back(std::move(line));
    }
    // A header without lines still returns, with no lines and the default discount and delay.
    return p;
}

ServiceFigures litPrestationType(const QString& libelle) {
    SqlStatement query(
        db(), QStringLiteral(
                  "SELECT pt_montant, pt_note, pt_par_personne FROM prestationstypes WHERE pt_libelle = ?;"));
    query.bind(1, libelle);
    // A name absent from the catalogue gives found false and zeroed figures.
    if (!query.next()) return {};
    return {true, query.real(0), query.text(1), query.integer(2) == 1};
}

int idRemiseDepuisTexte(const QString& texte) {
    // The text is split at spaces: "10,00 %" gives the amount "10,00" and the unit "%".
    return idRemiseDepuisMontantEtUnite(extraitChamp(QStringLiteral(" "), texte, 0),
                                        extraitChamp(QStringLiteral(" "), texte, 1));
}

QString noteRemise(int id) {
    SqlStatement note(db(), QStringLiteral("SELECT r_note FROM remises WHERE r_id = ?;"));
    note.bind(1, id);
    // An unknown id gives the empty text.
    return note.next() ? note.text(0) : QString();
}
