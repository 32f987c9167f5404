#pragma once

#include <QObject>
#include <QString>

class QTranslator;

namespace ui {

// Switches the texts of every screen between the module's languages at run
// time: 1 Portuguese (the source texts), 2 Spanish, 3 English. Installs the
// module's translation and Qt's own (standard buttons and dialogs), then makes
// every open screen re-translate before it returns.
class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };
    static constexpr int NumOfLanguages = 3;

    explicit LanguageDispatcher(QObject *parent = nullptr);
    ~LanguageDispatcher() override;

    int activeLanguage() const { return m_language; }
    // A number outside 1..3 selects Portuguese.
    void setActiveLanguage(int language);
    // "Portuguese", "Spanish", "English"; empty for an unknown number.
    static QString languageName(int language);

    // Whether Qt's own translation for the active language was found (they
    // come with the system's Qt translations; without them Qt's standard
    // texts stay in English).
    bool qtTranslationLoaded() const { return m_qtLoaded; }

signals:
    void languageChanged(int language);

private:
    void removeTranslators();

    int m_language = Portuguese;
    QTranslator *m_module;
    QTranslator *m_qt;
    bool m_qtLoaded = false;
    bool m_applied = false;
};

} // namespace ui
