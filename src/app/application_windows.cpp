/*
 * Builds the program's windows and modules once and keeps each one with a closure that resets its
 * global pointer, so they can be destroyed in reverse order and created again.
 * createApplicationWindows fills the list in start-up order and only then marks the windows as
 * existing; destroyApplicationWindows empties the list, and applicationWindows reads it.
 */
#include "app/application_windows.h"

#include "dialogs/batch_export_window.h"
#include "dialogs/contract_templates_window.h"
#include "dialogs/discounts_window.h"
#include "dialogs/employers_csv_import.h"
#include "dialogs/expense_categories_window.h"
#include "dialogs/grid_image_lists.h"
#include "dialogs/information_window.h"
#include "dialogs/legacy_import_module.h"
#include "dialogs/new_period_window.h"
#include "dialogs/paid_leave_payments_window.h"
#include "dialogs/periods_window.h"
#include "dialogs/picture_components.h"
#include "dialogs/portal_window.h"
#include "dialogs/preferences_window.h"
#include "dialogs/profile_window.h"
#include "dialogs/progress_window.h"
#include "dialogs/proposal_editor.h"
#include "dialogs/record_popups.h"
#include "dialogs/rights_categories_window.h"
#include "dialogs/services_window.h"
#include "dialogs/startup_wizard.h"
#include "dialogs/tax_payments_window.h"
#include "dialogs/unemployment_payments_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/map_window.h"
#include "pages/window_placement.h"

#include <QList>
#include <functional>

namespace {

// One created object, and the way to set its global pointer back to null once it is deleted.
struct CreatedWindow {
    QObject* object;
    std::function<void()> clearGlobal;
};

QList<CreatedWindow> createdWindows;
bool windowsExist = false;

// The closure holds a reference to the global pointer variable itself, not to its value, so
// clearGlobal nulls Form1, Form5 and the others.
template <class Window, class Parent = std::nullptr_t> void create(Window*& global, Parent parent = nullptr) {
    global = new Window(parent);
    createdWindows.append({global, [&global] { global = nullptr; }});
}

} // namespace

void createApplicationWindows() {
    if (windowsExist) return;
    create(Form1);
    placeSecondaryWindowsOver(Form1);
    create(DataModule1);
    create(Form5, Form1);
    create(Form7, Form1);
    create(dmSQLite);
    create(Form10, Form1);
    create(formFraisCategories, Form1);
    create(formCongesHistorique, Form1);
    create(formFiscaliteHistorique, Form1);
    create(formAssedicHistorique, Form1);
    create(formContratsModeles, Form1);
    create(formProgression, Form1);
    create(Form12, Form1);
    create(Form13, Form1);
    create(Form14, Form1);
    create(Form15, Form1);
    create(Form16, Form1);
    create(Form17, Form1);
    create(Form18, Form1);
    create(Form19, Form1);
    create(Form20, Form1);
    create(Form9, Form1);
    create(formDVCategories, Form1);
    create(Form24, Form1);
    create(FrmComposants);
    // Set only after the last creation: if a constructor throws, the flag stays false while the
    // list keeps what was made, and destroyApplicationWindows still deletes it.
    windowsExist = true;
}

void destroyApplicationWindows() {
    windowsExist = false;
    // The last created goes first, so the dialogs parented to Form1 are deleted before Form1 and
    // Form1 never deletes them a second time. The global is cleared after delete, so a destructor
    // that reaches its object through the global still finds it.
    while (!createdWindows.isEmpty()) {
        const CreatedWindow window = createdWindows.takeLast();
        delete window.object;
        window.clearGlobal();
    }
}

bool applicationWindowsExist() {
    return windowsExist;
}

QList<QObject*> applicationWindows() {
    QList<QObject*> windows;
    for (const CreatedWindow& window : createdWindows)
        windows.append(window.object);
    return windows;
}
