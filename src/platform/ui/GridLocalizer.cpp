#include "platform/ui/GridLocalizer.h"

#include <QFile>
#include <QTextStream>

GridLocalizer &GridLocalizer::instance()
{
    static GridLocalizer localizer;
    return localizer;
}

QString GridLocalizer::caption(const QString &id, const QString &builtIn) const
{
    return m_active ? m_texts.value(id, builtIn) : builtIn;
}

void GridLocalizer::clear()
{
    m_texts.clear();
    m_active = false;
}

bool GridLocalizer::load(const QString &path, int languageIndex)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    int section = -1;
    QHash<QString, QString> texts;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            ++section;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (section == languageIndex && eq > 0)
            texts.insert(line.left(eq).trimmed(), line.mid(eq + 1));
    }
    if (section < languageIndex)
        return false;
    m_texts = texts;
    m_active = true;
    return true;
}
