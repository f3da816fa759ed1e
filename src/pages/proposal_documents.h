#pragma once

#include <QString>

// The quote, the engagement contract and the invoice of the proposal selected in the Manager page's
// proposals list, printed on the template the caller loaded into Form1->frxReport1 and shown in the
// preview. False when nothing was shown (the user was told why).

// The quote (typeExport "proposition") or the contract ("contratSimple").
bool imprimeDocumentProposition();
// The invoice: numbers the proposal (once), marks it invoiced in the work file and in the list, then
// shows the preview. The caller has checked that the list holds a proposal.
bool imprimeFacture();
// The selected proposal's invoice number, recorded on first use; empty when the work file refused
// (the user was told).
QString numeroFacture();

// Items 0 "Proposition", 1 "Contrat d'engagement" and 3 "Facture" of the proposals sheet's print
// menu.
void imprimePropositionDepuisMenu(int item);
