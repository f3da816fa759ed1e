#pragma once

#include <QString>

class QObject;

// The editors that change one row at a time: the side panels of the main window's record pages
// (keys "contrats", "employeurs", "frais", "securitesociale", "droitsvoisins") and the panels and
// popups of the secondary windows ("contratsmodeles", "periodes", "congeshistorique",
// "fiscalitehistorique", "assedichistorique", "droitsvoisinscategoriesgestion"), each named by the
// table it edits. Form1->etatEditionDonnees tells the save handlers whether the open editor adds a
// row ("ajout") or changes one ("modif"); it is empty while no editor is in use.

// Opens the editor of `table` for the control that asks. The key's add button gives the state
// "ajout" and the add look of the editor, the key's list or grid gives "modif" and the modify look;
// any other sender changes neither but the editor is still prepared. The main window's add button
// gets the tag 1 in every case (also for an unknown key, which does nothing more) and, for the main
// window's panels, its "Annuler" look.
void ouvrePanneauEdition(QObject* sender, const QString& table);

// Closes the editor of `table` and puts its fields back to their defaults; the state becomes empty
// and the main window's panels give the add button back its "Nouveau" look. The add button's tag
// becomes 0 in every case; an unknown key does nothing more.
void reinitialisePanneauEdition(const QString& table);

// Offers in the contract panel (cbContratsFraisALier, with its columns Id, Date, Catégorie and Montant,
// and the one-line list ComboBox1) the expenses that no contract links and that are not already in
// its linked-expenses grid, newest first; the drop-down then shows "Notes de frais". Offers nothing
// with no work file open.
void rempliComboFraisALier();
