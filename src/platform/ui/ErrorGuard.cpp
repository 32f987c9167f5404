#include "platform/ui/ErrorGuard.h"

#include "platform/ui/MessageService.h"

#include <QCoreApplication>

namespace ui {

namespace {

ErrorHandler &installed()
{
    static ErrorHandler handler;
    return handler;
}

} // namespace

void setErrorHandler(ErrorHandler handler)
{
    installed() = std::move(handler);
}

QString errorText(const std::exception &error)
{
    if (const auto *dbError = dynamic_cast<const core::Error *>(&error))
        return dbError->message();
    return QString::fromUtf8(error.what());
}

void defaultErrorHandler(const std::exception &error)
{
    MessageService::messageDlg(errorText(error), MessageKind::Error);
}

void reportError(const std::exception &error) noexcept
{
    try {
        if (installed())
            installed()(error);
        else
            defaultErrorHandler(error);
    } catch (const std::exception &e) {
        qWarning("Error handler failed: %s (while reporting: %s)", e.what(), error.what());
    } catch (...) {
        qWarning("Error handler failed while reporting: %s", error.what());
    }
}

void reportUnknownError() noexcept
{
    try {
        const std::runtime_error error(
            QCoreApplication::translate("ErrorGuard", "Erro desconhecido").toStdString());
        reportError(error);
    } catch (...) {
        qWarning("Error guard: could not report an unknown error");
    }
}

} // namespace ui
