#include "platform/ui/EditMask.h"

#include <QStringList>

#include <algorithm>

namespace ui {

namespace {

// Characters Qt's input masks treat specially; literals among them need a "\".
bool isQtMaskSpecial(QChar c)
{
    static const QString special = QStringLiteral("AaNnXx90DdHhBb#<>!\\[]{}");
    return special.contains(c);
}

bool isQtCaseDirective(QChar c)
{
    return c == u'<' || c == u'>' || c == u'!';
}

QChar qtInputChar(QChar platform)
{
    switch (platform.unicode()) {
    case u'0': return u'9';
    case u'9': return u'0';
    case u'#': return u'#';
    case u'L': return u'A';
    case u'l': return u'a';
    case u'A': return u'N';
    case u'a': return u'n';
    case u'C': return u'X';
    case u'c': return u'x';
    default: return QChar();
    }
}

// Splits at the ";" that are not escaped by "\".
QStringList splitFields(const QString &mask)
{
    QStringList fields;
    QString current;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == u'\\' && i + 1 < mask.size()) {
            current += c;
            current += mask.at(++i);
        } else if (c == u';' && fields.size() < 2) {
            fields << current;
            current.clear();
        } else {
            current += c;
        }
    }
    fields << current;
    return fields;
}

void appendLiteral(QString &out, QChar c)
{
    if (isQtMaskSpecial(c))
        out += u'\\';
    out += c;
}

} // namespace

QString EditMask::inputMask() const
{
    return qtMask.isEmpty() ? QString() : qtMask + u';' + blank;
}

EditMask translateEditMask(const QString &platformMask)
{
    EditMask result;
    const QStringList fields = splitFields(platformMask);
    const QString &mask = fields.at(0);
    if (fields.size() > 1)
        result.keepLiterals = fields.at(1) != QStringLiteral("0");
    if (fields.size() > 2 && !fields.at(2).isEmpty())
        result.blank = fields.at(2).at(0);

    QString &out = result.qtMask;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == u'\\') {
            if (i + 1 < mask.size())
                appendLiteral(out, mask.at(++i));
        } else if (c == u'!') {
            continue;
        } else if (c == u'<' && i + 1 < mask.size() && mask.at(i + 1) == u'>') {
            out += u'!';
            ++i;
        } else if (c == u'<' || c == u'>') {
            out += c;
        } else if (c == u'_') {
            out += u' ';
        } else if (const QChar input = qtInputChar(c); !input.isNull()) {
            out += input;
        } else {
            appendLiteral(out, c);
        }
    }
    // A mask of case directives only does not restrict anything.
    if (std::all_of(out.cbegin(), out.cend(), isQtCaseDirective))
        out.clear();
    return result;
}

QString maskedValue(const EditMask &mask, const QString &displayText)
{
    if (mask.isEmpty())
        return displayText;
    QString value;
    bool typed = false;
    qsizetype position = 0;
    const QString &m = mask.qtMask;
    for (qsizetype i = 0; i < m.size(); ++i) {
        QChar c = m.at(i);
        if (isQtCaseDirective(c))
            continue;
        bool literal = !isQtMaskSpecial(c);
        if (c == u'\\') {
            ++i;
            literal = true;
        }
        const QChar shown = position < displayText.size() ? displayText.at(position) : mask.blank;
        ++position;
        if (literal) {
            if (mask.keepLiterals)
                value += shown;
        } else if (shown != mask.blank) {
            value += shown;
            typed = true;
        }
    }
    return typed ? value : QString();
}

} // namespace ui
