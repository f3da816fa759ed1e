/*
 * Gives the module object its name and holds no state of its own.
 */
#include "dialogs/picture_components.h"

TFrmComposants* FrmComposants = nullptr;

TFrmComposants::TFrmComposants(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("FrmComposants"));
}
