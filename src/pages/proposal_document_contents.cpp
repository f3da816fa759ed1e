/*
 * Turns a proposal as the editor holds it, together with the document person and customer records,
 * into what the report engine prints. The results are the Master rows, the named report variables,
 * and pairs saying which optional components show. The row helpers slice and pad the editor's
 * lines grid. The variable builders format amounts, times and joined name or address parts through
 * reportString. proposalDocumentComponents chooses, by document kind, which optional blocks are
 * listed and whether each has content.
 */
#include "pages/proposal_document_contents.h"

#include "platform/french_format.h"
#include "platform/report_engine.h"
#include "rules/rounding.h"

namespace {

// Copies rows from `from` up to, but not including, `to` as exactly five cells, and blanks each
// cell at or past cellsKept. With cellsKept 4, a row "date, group, service, details, 120" keeps
// its first four cells and loses the amount.
GridTable linesWithCells(const GridTable& lines, qsizetype from, qsizetype to, int cellsKept) {
    GridTable rows;
    for (qsizetype row = from; row < to; ++row) {
        QStringList cells;
        for (int column = 0; column < 5; ++column)
            cells.append(column < cellsKept ? lines[row].value(column) : QString());
        rows.append(cells);
    }
    return rows;
}

// Whitespace-only text counts as empty, so a field holding only blanks neither prints nor shows
// its line.
bool filled(const QString& text) {
    return !text.trimmed().isEmpty();
}

// The filled ones of the parts, one blank apart: no stray blank when a part is missing.
QString joinedParts(const QString& first, const QString& second) {
    QStringList parts;
    for (const QString& part : {first, second})
        if (filled(part)) parts.append(part.trimmed());
    // For example, "" and "Paris" give "Paris", while " Jean " and "Dupont" give "Jean Dupont".
    return parts.join(QLatin1Char(' '));
}

QString hoursMinutes(const std::optional<QTime>& time) {
    // An unticked time or duration prints as an empty value rather than as a zero time.
    return reportString(time ? formatHoursMinutes(*time) : QString());
}

QString money(double value) {
    return reportString(formatMoney(value));
}

// The discount as chosen ("10,00 %", "50,00 €"), its unit with it.
QString discountOf(const ProposalDocument& proposal) {
    // The combo text is printed as it stands, with its unit; an unticked discount reads as zero
    // money.
    return reportString(proposal.discount.value_or(formatMoney(0)));
}

QList<ReportVariable> personVariables(const DocumentPerson& person) {
    return {{QStringLiteral("civilité"), reportString(printedCivility(person.civility))},
            {QStringLiteral("nomPrenom"), reportString(joinedParts(person.firstName, person.lastName))},
            {QStringLiteral("adresse"), reportString(person.address)},
            {QStringLiteral("cpCommune"), reportString(joinedParts(person.postcode, person.town))},
            {QStringLiteral("commune"), reportString(person.town)},
            {QStringLiteral("siretEmetteur"), reportString(person.siret)}};
}

QList<ReportVariable> customerVariables(const QString& name, const DocumentCustomer& customer) {
    return {
        {QStringLiteral("adresseEmployeur"), reportString(customer.address)},
        {QStringLiteral("cpCommuneEmployeur"), reportString(joinedParts(customer.postcode, customer.town))},
        {QStringLiteral("noSiretEmployeur"), reportString(customer.siret)},
        {QStringLiteral("noLicenceSpectacleEmployeur"), reportString(customer.showLicence)},
        {QStringLiteral("raisonSocialeEmployeur"), reportString(name)}};
}

} // namespace

GridTable proposalDocumentRows(const GridTable& lines) {
    // Skips the header row 0 and the trailing empty row: a grid of 5 rows gives rows 1 to 3. The
    // max keeps the range empty rather than reversed when the grid has fewer than two rows (size 0
    // or 1 gives from 1 to 1).
    return linesWithCells(lines, 1, std::max<qsizetype>(1, lines.size() - 1), 4);
}

GridTable invoiceDocumentRows(const GridTable& lines) {
    return linesWithCells(lines, 0, lines.size(), 5);
}

double depositOf(const ProposalDocument& proposal) {
    // 30 % of the discounted total less the charges: 1200 discounted and 200 charges give (1200 -
    // 200) × 30 / 100 = 300, then rounded to the cent.
    return roundToCents((proposal.discountedTotal - proposal.charges) * 30 / 100);
}

QList<ReportVariable> proposalDocumentVariables(const ProposalDocument& proposal,
                                                const DocumentPerson& person,
                                                const DocumentCustomer& customer) {
    QList<ReportVariable> variables{
        {QStringLiteral("propositionLibelle"), reportString(proposal.title)},
        {QStringLiteral("propositionEmployeur"), reportString(proposal.customer)},
        {QStringLiteral("propositionDate"), reportString(formatDate(proposal.written))},
        {QStringLiteral("propositionDateEvenement"),
         reportString(proposal.lines.size() > 1 ? proposal.lines[1].value(0) : QString())},
        {QStringLiteral("propositionDateValidité"), reportString(proposal.delayText)},
        {QStringLiteral("propositionMontant"), money(proposal.total)},
        {QStringLiteral("propositionCharges"), money(proposal.charges)},
        {QStringLiteral("propositionRemise"), discountOf(proposal)},
        {QStringLiteral("propositionMontantRemisé"), money(proposal.discountedTotal)},
        {QStringLiteral("propositionCommune"), reportString(proposal.place)},
        {QStringLiteral("propositionHeure"), hoursMinutes(proposal.time)},
        {QStringLiteral("propositionDurée"), hoursMinutes(proposal.duration)}};
    variables += personVariables(person);
    // An individual entrepreneur's name carries "EI" on the documents of that activity: a
    // micro-entrepreneur's quote does, an engagement contract as an artist does not.
    variables.append({QStringLiteral("mentionEI"),
                      reportString(person.microEnterprise ? QStringLiteral("EI") : QString())});
    variables += customerVariables(proposal.customer, customer);
    // Net salary is the discounted total minus charges minus travel: 1000 - 200 - 50 gives 750.
    // The total without travel is 1000 - 50 = 950.
    variables += {{QStringLiteral("propositionSalaireNet"),
                   money(proposal.discountedTotal - proposal.charges - proposal.travelCosts)},
                  {QStringLiteral("propositionFraisDéplacements"), money(proposal.travelCosts)},
                  {QStringLiteral("propositionTotalPrestationsSansDéplacements"),
                   money(proposal.discountedTotal - proposal.travelCosts)},
                  {QStringLiteral("propositionAccompte"), money(depositOf(proposal))}};
    return variables;
}

QList<QPair<QString, bool>> proposalDocumentComponents(ProposalDocumentKind kind,
                                                       const ProposalDocument& proposal,
                                                       const DocumentPerson& person,
                                                       const DocumentCustomer& customer) {
    // Each pair names a report component and whether it shows; an address line shows when either
    // its postcode or its town is filled.
    QList<QPair<QString, bool>> components{
        townComponent(person.town),
        {QStringLiteral("Adresse"), filled(person.address)},
        {QStringLiteral("CpCommune"), filled(person.postcode) || filled(person.town)},
        {QStringLiteral("AdresseEmployeur"), filled(customer.address)},
        {QStringLiteral("CpCommuneEmployeur"), filled(customer.postcode) || filled(customer.town)}};
    // The kind only decides which further pairs are added, so a quote's list holds no customer
    // SIRET or licence entry at all.
    if (kind != ProposalDocumentKind::Quote)
        components += {{QStringLiteral("SiretClient"), filled(customer.siret)},
                       {QStringLiteral("LicenceClient"), filled(customer.showLicence)}};
    if (kind != ProposalDocumentKind::Invoice)
        components += {{QStringLiteral("Heure"), proposal.time.has_value()},
                       {QStringLiteral("Duree"), proposal.duration.has_value()}};
    // A micro-entrepreneur's quote is a trader's: it names the SIRET and the VAT exemption. The invoice
    // prints any SIRET the profile gives; the contract engages an artist and prints neither.
    if (kind == ProposalDocumentKind::Quote)
        components += {{QStringLiteral("SiretEmetteur"), person.microEnterprise && filled(person.siret)},
                       {QStringLiteral("MentionTVA"), person.microEnterprise}};
    if (kind == ProposalDocumentKind::Invoice)
        components.append({QStringLiteral("SiretEmetteur"), filled(person.siret)});
    return components;
}

QList<ReportVariable> invoiceDocumentVariables(const ProposalDocument& proposal, const DocumentPerson& person,
                                               const DocumentCustomer& customer, const QDate& today,
                                               const QString& number) {
    QList<ReportVariable> variables{{QStringLiteral("date"), reportString(formatDate(today))},
                                    {QStringLiteral("montant"), money(proposal.total)},
                                    {QStringLiteral("charges"), money(proposal.charges)},
                                    {QStringLiteral("montantRemisé"), money(proposal.discountedTotal)},
                                    {QStringLiteral("remise"), discountOf(proposal)}};
    variables += personVariables(person);
    variables += customerVariables(proposal.customer, customer);
    variables.append({QStringLiteral("numéro"), reportString(number)});
    // What a micro-entrepreneur's invoice must carry besides: the due date.
    variables.append({QStringLiteral("dateEchéance"), reportString(formatDate(today.addDays(30)))});
    return variables;
}
