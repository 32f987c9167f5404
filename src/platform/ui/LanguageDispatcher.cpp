#include "platform/ui/LanguageDispatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

namespace {

// File suffixes of each language: the module's translation and Qt's.
struct LanguageFiles {
    const char *module;
    const char *qt;
};

LanguageFiles filesFor(int language)
{
    switch (language) {
    case LanguageDispatcher::Spanish: return {"es", "es"};
    case LanguageDispatcher::English: return {"en", "en"};
    default: return {nullptr, "pt_BR"};
    }
}

} // namespace

LanguageDispatcher::LanguageDispatcher(QObject *parent)
    : QObject(parent), m_module(new QTranslator(this)), m_qt(new QTranslator(this))
{
}

LanguageDispatcher::~LanguageDispatcher()
{
    removeTranslators();
}

QString LanguageDispatcher::languageName(int language)
{
    switch (language) {
    case Portuguese: return QStringLiteral("Portuguese");
    case Spanish: return QStringLiteral("Spanish");
    case English: return QStringLiteral("English");
    default: return QString();
    }
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    if (language < 1 || language > NumOfLanguages)
        language = Portuguese;
    if (m_applied && language == m_language)
        return;
    m_applied = true;
    removeTranslators();
    m_language = language;

    const LanguageFiles files = filesFor(language);
    if (files.module) {
        const QString name = QStringLiteral(":/i18n/kavra_%1.qm").arg(QLatin1String(files.module));
        if (!m_module->load(name))
            qWarning("LanguageDispatcher: translation %s not found", qUtf8Printable(name));
        else
            QCoreApplication::installTranslator(m_module);
    }
    m_qtLoaded = m_qt->load(QStringLiteral("qtbase_%1").arg(QLatin1String(files.qt)),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (m_qtLoaded)
        QCoreApplication::installTranslator(m_qt);

    // Installing a translator posts the change to every window; deliver it now
    // so that the screens are translated when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    emit languageChanged(m_language);
}

void LanguageDispatcher::removeTranslators()
{
    if (QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(m_module);
        QCoreApplication::removeTranslator(m_qt);
    }
    m_qtLoaded = false;
}

} // namespace ui
