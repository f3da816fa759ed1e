/*
 * Constructs FrmComposants, which only sets its object name; the global pointer starts null.
 */
#include "dialogs/frm_composants.h"

TFrmComposants* FrmComposants = nullptr;

TFrmComposants::TFrmComposants(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("FrmComposants"));
}
