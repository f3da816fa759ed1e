#include "pages/proposal_document_contents.h"

#include "platform/french_format.h"
#include "platform/report_engine.h"
#include "rules/rounding.h"

namespace {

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

QString longTime(const std::optional<QTime>& time) {
    return time ? reportString(time->toString(QStringLiteral("HH:mm:ss"))) : QStringLiteral("''");
}

QList<ReportVariable> personVariables(const DocumentPerson& person) {
    return {
        {QStringLiteral("civilité"), reportString(printedCivility(person.civility))},
        {QStringLiteral("nomPrenom"), reportString(person.lastName + QLatin1Char(' ') + person.firstName)},
        {QStringLiteral("adresse"), reportString(person.address)},
        {QStringLiteral("cpCommune"), reportString(person.postcode + QLatin1Char(' ') + person.town)},
        {QStringLiteral("commune"), reportString(person.town)}};
}

QList<ReportVariable> customerVariables(const QString& name, const DocumentCustomer& customer) {
    return {{QStringLiteral("adresseEmployeur"), reportString(customer.address)},
            {QStringLiteral("cpCommuneEmployeur"),
             reportString(customer.postcode + QLatin1Char(' ') + customer.town)},
            {QStringLiteral("noSiretEmployeur"), reportString(customer.siret)},
            {QStringLiteral("noLicenceSpectacleEmployeur"), reportString(customer.showLicence)},
            {QStringLiteral("raisonSocialeEmployeur"), reportString(name)}};
}

QString discountOf(const ProposalDocument& proposal) {
    return proposal.discount ? reportString(*proposal.discount) : QStringLiteral("'0'");
}

} // namespace

GridTable proposalDocumentRows(const GridTable& lines) {
    return linesWithCells(lines, 1, std::max<qsizetype>(1, lines.size() - 1), 4);
}

GridTable invoiceDocumentRows(const GridTable& lines) {
    return linesWithCells(lines, 0, lines.size(), 5);
}

QString documentAmount(double value) {
    return formatNumber(value);
}

double depositOf(const ProposalDocument& proposal) {
    return roundToCents((proposal.discountedTotal - proposal.charges) * 30 / 100);
}

QList<ReportVariable> proposalDocumentVariables(const ProposalDocument& proposal,
                                                const DocumentPerson& person,
                                                const DocumentCustomer& customer) {
    const auto amount = [](double value) { return reportString(documentAmount(value)); };
    QList<ReportVariable> variables{
        {QStringLiteral("propositionLibelle"), reportString(proposal.title)},
        {QStringLiteral("propositionEmployeur"), reportString(proposal.customer)},
        {QStringLiteral("propositionDate"), reportString(formatDate(proposal.written))},
        {QStringLiteral("propositionDateEvenement"),
         reportString(proposal.lines.size() > 1 ? proposal.lines[1].value(0) : QString())},
        {QStringLiteral("propositionDateValidité"), reportString(proposal.delayText)},
        {QStringLiteral("propositionMontant"), reportString(proposal.totalText)},
        {QStringLiteral("propositionCharges"), reportString(proposal.chargesText)},
        {QStringLiteral("propositionRemise"), discountOf(proposal)},
        {QStringLiteral("propositionMontantRemisé"), reportString(proposal.discountedTotalText)},
        {QStringLiteral("propositionCommune"), reportString(proposal.place)},
        {QStringLiteral("propositionHeure"), longTime(proposal.time)},
        {QStringLiteral("propositionDurée"), longTime(proposal.duration)}};
    variables += personVariables(person);
    variables += customerVariables(proposal.customer, customer);
    variables.append({QStringLiteral("qualiteEmployeur"), reportString(proposal.capacity)});
    variables += {{QStringLiteral("propositionSalaireNet"),
                   amount(proposal.discountedTotal - proposal.charges - proposal.travelCosts)},
                  {QStringLiteral("propositionFraisDéplacements"), amount(proposal.travelCosts)},
                  {QStringLiteral("propositionTotalPrestationsSansDéplacements"),
                   amount(proposal.discountedTotal - proposal.travelCosts)},
                  {QStringLiteral("propositionAccompte"), amount(depositOf(proposal))}};
    return variables;
}

QList<QPair<QString, bool>> invoiceDocumentComponents(const DocumentCustomer& customer) {
    return {{QStringLiteral("SiretClient"), !customer.siret.trimmed().isEmpty()},
            {QStringLiteral("LicenceClient"), !customer.showLicence.trimmed().isEmpty()}};
}

QList<ReportVariable> invoiceDocumentVariables(const ProposalDocument& proposal, const DocumentPerson& person,
                                               const DocumentCustomer& customer, const QDate& today,
                                               const QString& number) {
    QList<ReportVariable> variables{
        {QStringLiteral("date"), reportString(formatDate(today))},
        {QStringLiteral("montant"), reportString(formatMoney(proposal.total))},
        {QStringLiteral("charges"), reportString(formatMoney(proposal.charges))},
        {QStringLiteral("montantRemisé"), reportString(formatMoney(proposal.discountedTotal))},
        // The discount as chosen ("10,00 %", "50,00 €"), its unit with it.
        {QStringLiteral("remise"), reportString(proposal.discount.value_or(formatMoney(0)))}};
    variables += personVariables(person);
    variables += customerVariables(proposal.customer, customer);
    variables.append({QStringLiteral("numéro"), reportString(number)});
    // What a micro-entrepreneur's invoice must carry besides: the issuer's SIRET and the due date.
    variables.append({QStringLiteral("siretEmetteur"), reportString(person.siret)});
    variables.append({QStringLiteral("dateEchéance"), reportString(formatDate(today.addDays(30)))});
    return variables;
}
