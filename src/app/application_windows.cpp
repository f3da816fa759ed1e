#include "app/application_windows.h"

#include "dialogs/data_module1.h"
#include "dialogs/dm_sqlite.h"
#include "dialogs/form_assedic_historique.h"
#include "dialogs/form_conges_historique.h"
#include "dialogs/form_contrats_modeles.h"
#include "dialogs/form_dv_categories.h"
#include "dialogs/form_fiscalite_historique.h"
#include "dialogs/form_frais_categories.h"
#include "dialogs/form_progression.h"
#include "dialogs/frm_composants.h"
#include "dialogs/tform10.h"
#include "dialogs/tform12.h"
#include "dialogs/tform13.h"
#include "dialogs/tform14.h"
#include "dialogs/tform15.h"
#include "dialogs/tform16.h"
#include "dialogs/tform17.h"
#include "dialogs/tform18.h"
#include "dialogs/tform19.h"
#include "dialogs/tform20.h"
#include "dialogs/tform24.h"
#include "dialogs/tform5.h"
#include "dialogs/tform7.h"
#include "mainwindow/tform1.h"
#include "mainwindow/tform9.h"

#include <QList>
#include <functional>

namespace {

struct CreatedWindow {
    QObject* object;
    std::function<void()> clearGlobal;
};

QList<CreatedWindow> createdWindows;
bool windowsExist = false;

template <class Window, class Parent = std::nullptr_t> void create(Window*& global, Parent parent = nullptr) {
    global = new Window(parent);
    createdWindows.append({global, [&global] { global = nullptr; }});
}

} // namespace

void createApplicationWindows() {
    if (windowsExist) return;
    create(Form1);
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
    windowsExist = true;
}

void destroyApplicationWindows() {
    windowsExist = false;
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
