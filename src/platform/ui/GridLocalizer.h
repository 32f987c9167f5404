#pragma once

#include <QHash>
#include <QString>

// The grids' own captions (empty-grid text, footer captions and the like),
// which a translations file in the host program's folder may replace.
class GridLocalizer {
public:
    static GridLocalizer &instance();

    // The caption with that identifier: the file's text when one was loaded,
    // else the built-in text.
    QString caption(const QString &id, const QString &builtIn) const;

    // Loads the language at that index (from 0) of the file's list of
    // languages: one [section] per language, in file order, holding id=text
    // lines. False when the file has no such language.
    bool load(const QString &path, int languageIndex);
    bool active() const { return m_active; }
    void clear();

private:
    QHash<QString, QString> m_texts;
    bool m_active = false;
};
