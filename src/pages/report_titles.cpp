/*
 * Builds the titles and subjects of the exported documents, and from them the PDF file names. Each
 * document kind has its own fixed French title, and its subject follows the page's filter or
 * period choice. documentFileName joins the title and subject and rewrites the result into a name
 * Windows accepts.
 */
#include "pages/report_titles.h"

#include "platform/french_format.h"

QString documentFileName(const DocumentTitle& document) {
    QString name = document.title.trimmed();
    const QString subject = document.subject.trimmed();
    // Title "Facture" with subject "A/B" gives "Facture - A/B", which the loop below turns into
    // "Facture - A-B"; an empty subject adds nothing.
    if (!subject.isEmpty()) name += QStringLiteral(" - ") + subject;
    // What Windows refuses in a name is refused here too, so that the files travel.
    for (QChar& c : name)
        if (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c)) c = QLatin1Char('-');
    // A name may not end with a dot or a blank there either.
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    // A title made only of dots and blanks chops down to nothing and becomes "Document.pdf".
    if (name.isEmpty()) name = QStringLiteral("Document");
    return name + QStringLiteral(".pdf");
}

QString periodSubject(const QString& choice, bool definedPeriod, QDate from, QDate to) {
    // Without a defined period, the choice's own text is the subject; with one, both dates go
    // through formatDate.
    if (!definedPeriod) return choice;
    return QStringLiteral("Du %1 au %2").arg(formatDate(from), formatDate(to));
}

DocumentTitle contractsDocumentTitle(int doneFilter, int periodChoice, const QString& period) {
    QString subject = doneFilter == 1   ? QStringLiteral("Liste des contrats effectués")
                      : doneFilter == 2 ? QStringLiteral("Liste des contrats à réaliser")
                                        : QStringLiteral("Liste des contrats");
    // The period is appended only for a period choice above 0 and a non-empty text: "Liste des
    // contrats effectués - " followed by the period.
    if (periodChoice > 0 && !period.isEmpty()) subject += QStringLiteral(" - ") + period;
    return {QStringLiteral("Contrats"), subject};
}

DocumentTitle socialSecurityDocumentTitle(int periodChoice, int year, QDate from, QDate to) {
    QString subject;
    // Choices 0 to 2 have fixed texts; every other value, 3 included, prints the from and to
    // dates.
    switch (periodChoice) {
    case 0:
        subject = QStringLiteral("Toutes les périodes");
        break;
    case 1:
        subject = QStringLiteral("Périodes durant la période de référence");
        break;
    case 2:
        subject = QStringLiteral("Périodes durant l'année ") + QString::number(year);
        break;
    default:
        subject = QStringLiteral("Périodes du %1 au %2").arg(formatDate(from), formatDate(to));
        break;
    }
    return {QStringLiteral("Sécurité Sociale"), subject};
}

DocumentTitle unemploymentDocumentTitle(int mode, const QString& month) {
    const QString title = QStringLiteral("France Travail");
    // Only mode 0 uses the month; any mode other than 0 and 1 is the simulation.
    switch (mode) {
    case 0:
        return {title, QStringLiteral("Actualisation - ") + month};
    case 1:
        return {title, QStringLiteral("Analyses")};
    default:
        return {title, QStringLiteral("Simulation")};
    }
}

DocumentTitle dashboardDocumentTitle() {
    return {QStringLiteral("Tableau de Bord"), QStringLiteral("Aperçu de situation")};
}

DocumentTitle profileDocumentTitle() {
    return {QStringLiteral("Profil"), QStringLiteral("Informations personnelles")};
}

DocumentTitle employersDocumentTitle() {
    return {QStringLiteral("Employeurs"), QStringLiteral("Liste des employeurs")};
}

DocumentTitle expensesDocumentTitle(const QString& period) {
    return {QStringLiteral("Frais professionnels"), period};
}

DocumentTitle paidLeaveDocumentTitle(const QString& period) {
    return {QStringLiteral("Congés Spectacles"), period};
}

DocumentTitle taxDocumentTitle(const QString& period) {
    return {QStringLiteral("Fiscalité"), period};
}

// An empty society name stands for every society.
DocumentTitle neighbouringRightsDocumentTitle(const QString& society) {
    return {QStringLiteral("Droits voisins"),
            society.isEmpty() ? QStringLiteral("Tous les organismes") : society};
}

DocumentTitle proposalDocumentTitle(bool engagementContract, const QString& proposalTitle) {
    return {engagementContract ? QStringLiteral("Contrat d'engagement") : QStringLiteral("Proposition"),
            proposalTitle};
}

DocumentTitle invoiceDocumentTitle(const QString& number) {
    // The number is repeated in the subject, so the file name reads "Facture - Facture
    // <number>.pdf".
    return {QStringLiteral("Facture"), QStringLiteral("Facture ") + number};
}

DocumentTitle swornStatementDocumentTitle(const QString& month) {
    return {QStringLiteral("Attestation sur l'honneur"), month};
}
