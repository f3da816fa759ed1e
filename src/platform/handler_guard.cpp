/*
 * Turns an exception caught at a handler boundary into an error box: a UserError shows its own
 * message, another std::exception adds its what() text, and anything else shows a general message.
 */
#include "platform/handler_guard.h"

#include "platform/errors.h"
#include "platform/user_interaction.h"

void reportHandlerException(std::exception_ptr exception) noexcept {
    const QString title = QStringLiteral("Erreur");
    try {
        try {
            std::rethrow_exception(exception);
        } catch (const UserError& error) {
            interaction().error(error.message(), title);
        } catch (const std::exception& error) {
            // The what() text is read as UTF-8.
            interaction().error(QStringLiteral("Une erreur inattendue est survenue :\r\r") +
                                    QString::fromUtf8(error.what()),
                                title);
        } catch (...) {
            interaction().error(QStringLiteral("Une erreur inattendue est survenue."), title);
        }
    } catch (...) {
        // Showing the box failed too; the handler boundary must still hold.
    }
}
