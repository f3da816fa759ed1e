#pragma once

#include <QString>

class CaptionPanel;
class QDateEdit;
class QObject;
class QWidget;

// Steps shared by the open and reset routines of the editors (edit_panel_state.h).
namespace edit_panel {

// How an editor is opened: by its add button, by its list or grid, or by another control.
enum class EditMode { Other, Add, Modify };

// In add or modify mode: the save button's hint (`addHint` when adding, "Modifier" otherwise) and the
// panel's caption band ("Nouveau" or "Modification" on the mode's colour). Another sender leaves both.
void showEditMode(CaptionPanel* panel, QWidget* saveButton, EditMode mode, const QString& addHint);
// Shows the control in modify mode and hides it in add mode; another sender leaves it.
void showInModifyMode(QWidget* control, EditMode mode);
// The label that a lookup of reference_lookups.h gives for the id.
QString labelOf(void (*lookup)(int, QString&), int id);
void setToday(QDateEdit* picker);

// The contract panel of the main window.
void openContracts(EditMode mode, QObject* sender);
void resetContracts();

} // namespace edit_panel
