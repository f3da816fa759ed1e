#pragma once

#include <QString>

class QComboBox;

// Fills of the combo boxes that offer reference rows by their labels. Each fill replaces the combo's
// items with those the store reads from the open work file (store/reference_lists.h) and sets its
// selection as stated, with the combo's signals blocked so that no handler takes it for a user's choice. With
// no work file open a fill leaves the combo untouched (except where stated). "First item" selects index 0, or
// nothing when the combo ends empty; "no selection" leaves the index at -1.

// Service families (prestations), ascending; no selection.
void rempliComboPrestation(QComboBox* combo);
// The services of the family whose label is given, ascending; no selection (empty for an unknown
// family).
void rempliComboPrestationType(QComboBox* combo, const QString& libellePrestation);
// Discounts other than row 1 ("Aucune remise"), percentages first, each as "10,00 %" or "50,00 €";
// no selection.
void rempliComboRemise(QComboBox* combo);
// Employers by company name, ascending; selects the employer whose id is the setting
// CONTRATS/EmployeursTri (1 when missing or 0), nothing when that employer is not listed. Each item
// carries its employer's id (comboId).
void rempliComboEmployeur(QComboBox* combo);
// Payment delays, days before months then by number, each as "15 jours" or "1 mois"; no selection.
void rempliComboDelai(QComboBox* combo);
// Social-security kinds, ascending; first item.
void rempliComboSecuriteSocialeType(QComboBox* combo);
// Expense categories, ascending, with no selection in `combo`. Then, when the table has rows, selects
// in the expenses page's category filter (Form1->cbFraisTypesTri) the category whose id is the setting
// FRAIS/Catégorie (1 when missing), whatever combo was filled.
void rempliComboFraisType(QComboBox* combo);
// Expense categories, ascending; first item.
void rempliComboFraisTypePremierChoisi(QComboBox* combo);
// Contract kinds in table order; first item.
void rempliComboContratType(QComboBox* combo);
// Jobs, ascending; first item.
void rempliComboEmploi(QComboBox* combo);
// Abatement percentages as text ("0", "20", "25"), ascending; no selection.
void rempliComboAbattement(QComboBox* combo);
// Contract templates, ascending; no selection.
void rempliComboContratModele(QComboBox* combo);
// Reference periods, newest first; no selection. Empties the combo even with no work file open.
void rempliComboPeriode(QComboBox* combo);
// Short civilities, ascending; no selection.
void rempliComboCivilite(QComboBox* combo);
// Neighbouring-rights categories, ascending; first item.
void rempliComboDroitsVoisinsType(QComboBox* combo);
// Collecting societies, ascending; first item.
void rempliComboDroitsVoisinsOrganisme(QComboBox* combo);
// Legal forms, ascending; first item.
void rempliComboQualite(QComboBox* combo);
// Structures, ascending; first item.
void rempliComboStructure(QComboBox* combo);
// Proposal titles, ascending; first item.
void rempliComboProposition(QComboBox* combo);
// Micro-enterprise activities in id order; first item.
void rempliComboAutoEntrepreneurActivite(QComboBox* combo);
// The micro-enterprise activities (ae_type) by label, ascending, the first one selected.
void rempliComboAutoEntrepreneurType(QComboBox* combo);
// The two discount units "%" and "€", with no selection; needs no work file.
void rempliComboTypeRemise(QComboBox* combo);

// Selects the item whose text is exactly the label, with the combo's signals blocked; an empty label
// or one that is not among the items leaves the combo without a selection.
void selectComboLabel(QComboBox* combo, const QString& label);
// Selects the item carrying the id, with the combo's signals blocked; none when no item carries it.
void selectComboId(QComboBox* combo, int id);
// Selects the first item (none when the combo is empty), with the combo's signals blocked.
void selectFirstComboItem(QComboBox* combo);
// The id carried by the selected item; 0 when nothing is selected.
int comboId(const QComboBox* combo);

// Widens the box's drop-down list to its widest item plus 8 pixels (plus a scroll bar's width when
// the list scrolls); a box that is already that wide is left alone.
void ajusteLargeurListeCombo(QComboBox* combo);
